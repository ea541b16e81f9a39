#pragma once
// Fills the navigation entries (player/navigation.h) for a test: every call is recorded by the
// entry's name, in order, and then runs what the test put in `forward` (nothing by default; the
// Tamil icon reads as the empty picture). The entries in force before come back at the end.
#include "navigation.h"

#include <QStringList>

namespace testing_support {

class NavigationRecorder {
public:
    NavigationRecorder();
    ~NavigationRecorder();
    NavigationRecorder(const NavigationRecorder&) = delete;
    NavigationRecorder& operator=(const NavigationRecorder&) = delete;

    // "showRegionChooser", "hideRegionChooser", "showMp3Window", "moveMp3FileList <folder>",
    // "showNetworkMonitor", "showAbout", "tamilWindowIcon".
    QStringList calls;
    navigation::Entries forward;

private:
    navigation::Entries previous_;
};

}  // namespace testing_support
