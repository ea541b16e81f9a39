#pragma once
// Helper programs the tray tests run (an X server, a tray, X tools), started and stopped by
// process id. Plain fork/exec rather than QProcess: the X server must be up before the
// QApplication exists.
#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace tray_test {

// Starts argv[0] (looked up in PATH) with stdin from /dev/null. The child is told to die with
// this process, so a crashed test run leaves no server behind. keepFd stays open in the child.
// -1 when the program could not be started.
pid_t startProcess(const std::vector<std::string>& argv, int keepFd = -1);

// SIGTERM, up to `grace` for it to go, then SIGKILL; always reaps the child.
void stopProcess(pid_t pid, std::chrono::milliseconds grace = std::chrono::milliseconds(3000));

// True once the child has exited (it is then reaped).
bool hasExited(pid_t pid);

// Runs a program to its end and returns its standard output; nullopt when it cannot start,
// fails, or does not finish within `limit` (it is then killed).
std::optional<std::string> runForOutput(const std::vector<std::string>& argv, std::chrono::milliseconds limit);

// Which of `names` cannot be found in PATH.
std::vector<std::string> missingPrograms(const std::vector<std::string>& names);

}  // namespace tray_test
