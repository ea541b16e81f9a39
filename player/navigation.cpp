/*
 * Keeps one program-wide set of navigation entries and forwards each call to its entry, after
 * checking that the entry was filled.
 */
#include "navigation.h"

#include "runtime/errors.h"

#include <utility>

namespace navigation {
namespace {

Entries& current() {
    static Entries entries;
    return entries;
}

// An entry nobody wired is an object that was never set: error 91.
template <class F>
const F& wired(const F& entry) {
    if (!entry) rt::raise(rt::ErrObjectNotSet);
    return entry;
}

}  // namespace

// std::exchange puts the new set in place and returns the old one, so a test can put the previous
// set back afterwards.
Entries install(Entries entries) { return std::exchange(current(), std::move(entries)); }
const Entries& entries() { return current(); }

void showRegionChooser() { wired(current().showRegionChooser)(); }
void hideRegionChooser() { wired(current().hideRegionChooser)(); }
void showMp3Window() { wired(current().showMp3Window)(); }
void moveMp3FileList(const QString& folder) { wired(current().moveMp3FileList)(folder); }
void showNetworkMonitor() { wired(current().showNetworkMonitor)(); }
void showAbout() { wired(current().showAbout)(); }
forms::Picture tamilWindowIcon() { return wired(current().tamilWindowIcon)(); }

}  // namespace navigation
