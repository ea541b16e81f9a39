#pragma once
// A network of the test's own, so that the interfaces a test makes and the traffic it sends stay
// there: this thread (and whatever it starts afterwards) moves into a fresh network namespace
// with loopback up.
#include <QString>
#include <QStringList>

namespace netmon_test {

// False (with the reason) when this process may not make a namespace.
bool enterOwnNetwork(QString* reason);

// Runs `ip` with these arguments in the test's network; true when it succeeds.
bool ip(const QStringList& arguments);

}  // namespace netmon_test
