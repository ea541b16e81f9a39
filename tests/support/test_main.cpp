// Shared main of every test binary: a headless QApplication unless a display is asked for.
#include "test_support.h"

int main(int argc, char** argv) { return testing_support::runTests(argc, argv); }
