/*
 * Opens libmpv at run time with dlopen and binds every function the players use into one static
 * table; if any symbol is missing, the whole table is withheld and null is returned. opening()
 * starts that work at most once, on a thread of its own, and hands each caller the same shared
 * future. preloadMpv only starts it. loadMpv waits on it, then keeps the answer in an atomic so
 * later calls skip the mutex.
 */
#include "media/mpv_library.h"

#include <dlfcn.h>

#include <atomic>
#include <future>
#include <mutex>

namespace media {
namespace {

template <typename Function>
bool bind(void* library, Function& function, const char* name) {
    // dlsym's untyped result is cast to the exact pointer type of the table field; it is null when
    // the library has no such symbol.
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

const MpvLibrary* open() {
    // Never closed: libmpv's own threads may outlive every player (see mpv_disposal.h).
    void* library = ::dlopen(TUNEWELL_MPV_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    // Static so the table outlives this call; callers keep its address for the rest of the
    // program.
    static MpvLibrary calls;
    // The && chain stops at the first symbol that is missing, and any missing one makes the result
    // null.
    const bool bound = bind(library, calls.create, "mpv_create") &&
                       bind(library, calls.initialize, "mpv_initialize") &&
                       bind(library, calls.set_option, "mpv_set_option") &&
                       bind(library, calls.set_option_string, "mpv_set_option_string") &&
                       bind(library, calls.observe_property, "mpv_observe_property") &&
                       bind(library, calls.set_wakeup_callback, "mpv_set_wakeup_callback") &&
                       bind(library, calls.wait_event, "mpv_wait_event") &&
                       bind(library, calls.command_async, "mpv_command_async") &&
                       bind(library, calls.get_property_async, "mpv_get_property_async") &&
                       bind(library, calls.set_property_async, "mpv_set_property_async") &&
                       bind(library, calls.terminate_destroy, "mpv_terminate_destroy");
    return bound ? &calls : nullptr;
}

std::shared_future<const MpvLibrary*> opening() {
    static std::mutex mutex;
    static std::shared_future<const MpvLibrary*> result;
    std::lock_guard lock(mutex);
    // The future is valid only after the first call, so later calls, on any thread, share the one
    // opening already under way.
    if (!result.valid()) result = std::async(std::launch::async, open).share();
    return result;
}

}  // namespace

void preloadMpv() { opening(); }

const MpvLibrary* loadMpv() {
    // Every call a player makes comes through here: once open, the library is one load away.
    static std::atomic<const MpvLibrary*> opened{nullptr};
    // Only a successful open is worth caching; after a failed one this stays null and each call
    // asks the finished future again, getting null at once.
    if (const MpvLibrary* library = opened.load(std::memory_order_acquire)) return library;
    const MpvLibrary* library = opening().get();
    // The release store pairs with the acquire load above: a thread that reads the pointer also
    // sees the table filled in.
    opened.store(library, std::memory_order_release);
    return library;
}

}  // namespace media
