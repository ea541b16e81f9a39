/*
 * Installs navigation entries that add each call's name to `calls` and then pass it to `forward`'s
 * matching entry, if one is set. The destructor puts back the entries that were in place before.
 */
#include "navigation_recorder.h"

namespace testing_support {

NavigationRecorder::NavigationRecorder() {
    // The entry is read from `forward` at call time, so `forward` can be filled in after
    // construction.
    auto recorded = [this](const char* name, std::function<void()> navigation::Entries::*entry) {
        return [this, name, entry] {
            calls << QString::fromLatin1(name);
            if (forward.*entry) (forward.*entry)();
        };
    };
    previous_ = navigation::install({
        .showRegionChooser = recorded("showRegionChooser", &navigation::Entries::showRegionChooser),
        .hideRegionChooser = recorded("hideRegionChooser", &navigation::Entries::hideRegionChooser),
        .showMp3Window = recorded("showMp3Window", &navigation::Entries::showMp3Window),
        .moveMp3FileList =
            [this](const QString& folder) {
                calls << QStringLiteral("moveMp3FileList ") + folder;
                if (forward.moveMp3FileList) forward.moveMp3FileList(folder);
            },
        .showNetworkMonitor = recorded("showNetworkMonitor", &navigation::Entries::showNetworkMonitor),
        .showAbout = recorded("showAbout", &navigation::Entries::showAbout),
        .tamilWindowIcon =
            [this] {
                calls << QStringLiteral("tamilWindowIcon");
                // Without a forwarded icon, it returns an empty Picture.
                return forward.tamilWindowIcon ? forward.tamilWindowIcon() : forms::Picture();
            },
    });
}

NavigationRecorder::~NavigationRecorder() { navigation::install(std::move(previous_)); }

}  // namespace testing_support
