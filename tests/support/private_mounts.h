#pragma once
// A mount namespace of the test process's own: what the process mounts from then on is seen by
// it and the processes it starts, and by nobody else on the machine. Only a process with one
// thread may enter it whole (each thread keeps the namespace it had): call it first thing in
// main, before the QApplication or anything else starts a thread.
#include <QString>

namespace testing_support {

// False (with the reason) when this process may not have a mount namespace of its own.
bool usePrivateMounts(QString* reason);

}  // namespace testing_support
