/*
 * Runs each libmpv shutdown on a detached thread and counts the ones still running.
 * terminateInBackground raises the count before starting the thread, and the thread lowers it once
 * terminate_destroy returns, then wakes any waiter. An atexit handler, registered on first use,
 * waits up to three seconds for the count to reach zero.
 */
#include "media/mpv_disposal.h"

#include "media/mpv_library.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace media {
namespace {

struct PendingShutdowns {
    std::mutex mutex;
    std::condition_variable done;
    int count = 0;
};

// Never destroyed: a shutdown thread that outlives the exit wait must still find it.
PendingShutdowns& pending() {
    static PendingShutdowns* shutdowns = [] {
        auto* created = new PendingShutdowns;
        std::atexit([] {
            PendingShutdowns& p = pending();
            std::unique_lock lock(p.mutex);
            p.done.wait_for(lock, std::chrono::seconds(3), [&p] { return p.count == 0; });
        });
        return created;
    }();
    return *shutdowns;
}

}  // namespace

void terminateInBackground(mpv_handle* handle) {
    if (!handle) return;
    PendingShutdowns& p = pending();
    {
        std::lock_guard lock(p.mutex);
        ++p.count;
    }
    // The thread holds only the handle and a reference to the never-freed counter, so it needs
    // nothing from the caller.
    std::thread([handle, &p] {
        mpvCalls().terminate_destroy(handle);
        {
            std::lock_guard lock(p.mutex);
            --p.count;
        }
        p.done.notify_all();
    }).detach();
}

}  // namespace media
