// Main of the mounted-medium tests: the process takes a mount namespace of its own before the
// QApplication starts any thread, so that the medium a test mounts is seen by it alone.
#include "mounted_medium.h"
#include "private_mounts.h"
#include "test_support.h"

int main(int argc, char** argv) {
    QString reason;
    if (!testing_support::usePrivateMounts(&reason)) mp3test::setPrivateMountsProblem(reason);
    return testing_support::runTests(argc, argv);
}
