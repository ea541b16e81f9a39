/*
 * Starts helper programs with fork and execvp, waits for them by polling waitpid, and stops them
 * with SIGTERM and then SIGKILL. forkExec is the only path into a child. startProcess uses it with
 * one descriptor kept open across exec, and runForOutput uses it with a pipe wired to the child's
 * stdout. Each child must later be reaped through hasExited, stopProcess or runForOutput's own
 * wait, because each of these consumes the exit status and a reaped pid must not be signalled
 * again. missingPrograms only checks PATH and starts nothing.
 */
#include "child_process.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tray_test {
namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void execInChild(const std::vector<std::string>& argv, int keepFd, int stdoutFd) {
    // The kernel sends SIGKILL to the child when its parent dies, so a crashed test run leaves no
    // helper running.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int devNull = open("/dev/null", O_RDWR);
    if (devNull >= 0) dup2(devNull, STDIN_FILENO);
    if (stdoutFd >= 0) dup2(stdoutFd, STDOUT_FILENO);
    // Clearing the descriptor flags drops the FD_CLOEXEC that pipe2 set in the caller, which keeps
    // this one descriptor across exec.
    if (keepFd >= 0) fcntl(keepFd, F_SETFD, 0);  // -displayfd and the like write to it after exec
    std::vector<char*> args;
    // execvp takes char* const[] but does not write through the pointers, so the cast only fits
    // the signature; argv stays alive because exec replaces the process or _exit follows.
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    // Reached only when execvp fails. _exit skips the copied parent's atexit handlers and stdio
    // flushing, and 127 makes runForOutput see a nonzero exit.
    _exit(127);
}

pid_t forkExec(const std::vector<std::string>& argv, int keepFd, int stdoutFd) {
    // An empty argv would pass the null terminator as args[0]; -1 matches fork's failure value, so
    // callers handle both cases alike.
    if (argv.empty()) return -1;
    const pid_t pid = fork();
    if (pid == 0) execInChild(argv, keepFd, stdoutFd);
    return pid;
}

}  // namespace

pid_t startProcess(const std::vector<std::string>& argv, int keepFd) { return forkExec(argv, keepFd, -1); }

bool hasExited(pid_t pid) {
    int status = 0;
    const pid_t r = waitpid(pid, &status, WNOHANG);
    // ECHILD means the pid is no longer our child, for example because it was already reaped, and
    // that counts as exited; 0 (still running) and other errors do not.
    return r == pid || (r < 0 && errno == ECHILD);
}

namespace {

// The child's wait status once it exits before `deadline`; nullopt when it is still running.
std::optional<int> exitStatusBy(pid_t pid, Clock::time_point deadline) {
    for (;;) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return status;
        // Even a deadline already past gets one waitpid check first, so a child that exited during
        // the read loop is still reaped.
        if (Clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

void stopProcess(pid_t pid, std::chrono::milliseconds grace) {
    // Rejects -1 from a failed start, and 0, because kill(0, ...) would signal the whole process
    // group.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    const auto deadline = Clock::now() + grace;
    while (Clock::now() < deadline) {
        if (hasExited(pid)) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Reached when the grace ran out, or at once when grace is 0. SIGKILL cannot be caught, so the
    // blocking waitpid returns.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

std::optional<std::string> runForOutput(const std::vector<std::string>& argv, std::chrono::milliseconds limit) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
    const pid_t pid = forkExec(argv, -1, fds[1]);
    // The parent drops its write end at once, so read returns 0 as soon as the child's stdout
    // closes.
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return std::nullopt;
    }
    std::string output;
    const auto deadline = Clock::now() + limit;
    bool open = true;
    while (open && Clock::now() < deadline) {
        pollfd p{fds[0], POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // At least 1 ms, because a deadline under a millisecond away would round to 0 and poll
        // would return at once; a timeout or error only rechecks the deadline.
        if (poll(&p, 1, int(std::max<long>(1, left.count()))) <= 0) continue;
        char buffer[4096];
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n > 0)
            output.append(buffer, size_t(n));
        else if (n == 0 || errno != EINTR)
            open = false;
    }
    close(fds[0]);
    // The child gets whatever time the read loop left; for example, a 5 s limit with EOF after 1 s
    // leaves 4 s for it to exit.
    const std::optional<int> status = exitStatusBy(pid, deadline);
    if (!status) {  // out of time
        stopProcess(pid, std::chrono::milliseconds(0));
        return std::nullopt;
    }
    // A child killed by a signal and a nonzero exit both count as failure, including 127 from a
    // failed exec.
    if (!WIFEXITED(*status) || WEXITSTATUS(*status) != 0) return std::nullopt;
    return output;
}

std::vector<std::string> missingPrograms(const std::vector<std::string>& names) {
    const char* path = std::getenv("PATH");
    const std::string dirs = path ? path : "/usr/bin:/bin";
    std::vector<std::string> missing;
    for (const std::string& name : names) {
        bool found = false;
        size_t start = 0;
        // Using <= lets an empty last entry from a trailing colon still be tried. With PATH
        // "/a:/b", start 0 gives end 2 and tries "/a/name", start 3 gives end 5 (npos clamped) and
        // tries "/b/name", then start 6 ends the loop.
        while (!found && start <= dirs.size()) {
            const size_t end = std::min(dirs.find(':', start), dirs.size());
            found = access((dirs.substr(start, end - start) + "/" + name).c_str(), X_OK) == 0;
            start = end + 1;
        }
        if (!found) missing.push_back(name);
    }
    return missing;
}

}  // namespace tray_test
