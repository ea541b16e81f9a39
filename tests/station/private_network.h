#pragma once
// A network of the test's own: the calling thread (and every thread and process it starts
// afterwards) moves into a fresh network namespace with only loopback up. Nothing a test tries
// can leave the machine there, and interfaces that other tests make elsewhere are not seen.
#include <QString>

namespace station_testing {

// False (with the reason) when this process may not make a namespace.
bool enterPrivateNetwork(QString* reason);

// Adds an interface that is up with an address beyond its own link, so that the machine counts
// as connected; it leads nowhere. False when it cannot be made.
bool connectMachine();

}  // namespace station_testing
