#pragma once
// A hosts file of the test process's own: every name given resolves to 127.0.0.1 for this
// process and every process it starts (the players' own resolvers, the streaming server's), and
// for nobody else. It lives in a private mount namespace, which only a process with one thread
// may enter: call it first thing in main, before the QApplication or anything else starts a
// thread.
#include <QString>
#include <QStringList>

namespace testing_support {

// False (with the reason) when this process may not have a mount namespace of its own; the
// names then resolve as the machine's own hosts file says (under ".invalid": not at all).
bool usePrivateHosts(const QStringList& names, QString* reason);

}  // namespace testing_support
