// Main of the station window tests: the private hosts file must be in place before the
// QApplication starts any thread.
#include "station_hosts.h"
#include "test_support.h"

int main(int argc, char** argv) {
    station_testing::usePrivateStationHosts();
    return testing_support::runTests(argc, argv);
}
