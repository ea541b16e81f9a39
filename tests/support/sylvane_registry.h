#pragma once
// The player windows create their volume slider through the registry: a test that makes one
// first relocates the registry store into a temporary folder and registers the real
// Sylvane.ocx there with the real regsvr (once per test program).
namespace testing_support {

void registerSylvaneForTests();

}  // namespace testing_support
