#pragma once
// What the About window needs around it in a benchmark. It takes the Tamil window's icon, which
// loads that window with its slider and its ways to the other windows, and opens the mixer (an
// in-memory one here); a message box it may show is answered on the terminal. Made after the
// QApplication, kept for the benchmark's whole run.
#include "navigation_recorder.h"
#include "runtime/msgbox.h"
#include "sylvane_registry.h"
#include "system/mixer/mixer_testing.h"

#include <cstdio>

struct AboutWindowStage {
    // The slider's library is registered before anything is made.
    bool registered = (testing_support::registerSylvaneForTests(), true);
    testing_support::NavigationRecorder windows;
    sys::testing::MemoryMixer card;

    AboutWindowStage() {
        rt::setMsgBoxResponder([](const rt::MsgBoxCall& box) {
            std::fprintf(stderr, "message box: %s\n", qPrintable(box.prompt));
            return int(rt::MsgBoxOk);
        });
    }
};
