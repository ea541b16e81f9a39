#pragma once
// Numbers in the process's C library are written with a decimal point: libmpv refuses to start
// a player otherwise. QApplication's constructor switches the process to the user's locale, and
// setlocale is not safe while other threads run, so every program that makes players calls this
// once, right after its QApplication exists and before anything starts a thread of its own (a
// player, the connection check); nothing else touches the locale afterwards.
namespace rt {

void useDecimalPointNumbers();

}  // namespace rt
