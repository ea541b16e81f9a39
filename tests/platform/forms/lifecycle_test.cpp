// Single instances, Load on first reference, Unload (with cancel and deferred destruction), the
// end of the program with the last window, and the fatal path of an uncaught error.
#include "forms_fixture.h"

#include <QWidget>
#include <vector>

namespace {

int iconWindowLoads = 0;
bool iconWindowGone = false;

class IconWindow : public forms::Form {
public:
    IconWindow() {
        QPixmap icon(32, 32);
        icon.fill(Qt::yellow);
        setIcon(icon);
        Load = [] { ++iconWindowLoads; };
    }
    ~IconWindow() override { iconWindowGone = true; }
};

class IconReader : public forms::Form {
public:
    IconReader() {
        Load = [this] { setIcon(forms::the<IconWindow>().Icon()); };
    }
};

TEST_F(FormsTest, ReadingAWindowsIconLoadsItOnceAndLeavesItHidden) {
    iconWindowLoads = 0;
    EXPECT_FALSE(forms::isLoaded<IconWindow>());
    forms::the<IconReader>().Show();
    ASSERT_TRUE(forms::isLoaded<IconWindow>());
    EXPECT_EQ(iconWindowLoads, 1);
    EXPECT_FALSE(forms::the<IconWindow>().Visible());
    EXPECT_EQ(forms::the<IconReader>().Icon().image().pixelColor(3, 3), QColor(Qt::yellow));
    // Later references reach the same window without loading it again.
    forms::the<IconWindow>().Show();
    EXPECT_EQ(iconWindowLoads, 1);
}

QPixmap filled(Qt::GlobalColor colour) {
    QPixmap pixmap(32, 32);
    pixmap.fill(colour);
    return pixmap;
}

QColor desktopIconColour(const forms::Form& window) {
    return window.widget()->windowIcon().pixmap(32, 32).toImage().pixelColor(3, 3);
}

TEST_F(FormsTest, AHiddenWindowsIconIsCurrentAtOnceAndReachesTheDesktopWhenItShows) {
    auto& window = forms::the<IconWindow>();
    window.Show();
    EXPECT_EQ(desktopIconColour(window), QColor(Qt::yellow));

    // While hidden, every new icon is the window's at once, but the desktop gets none of them.
    window.Hide();
    window.setIcon(filled(Qt::red));
    window.setIcon(filled(Qt::blue));
    EXPECT_EQ(window.Icon().image().pixelColor(3, 3), QColor(Qt::blue));
    EXPECT_EQ(desktopIconColour(window), QColor(Qt::yellow));

    window.Show();
    EXPECT_EQ(desktopIconColour(window), QColor(Qt::blue));
    // A shown window hands each new icon on at once.
    window.setIcon(filled(Qt::green));
    EXPECT_EQ(desktopIconColour(window), QColor(Qt::green));
}

// An animated icon is a new picture on every tick; what the desktop was handed of one must go
// with it, or a window that animates its icon grows for as long as it runs.
TEST_F(FormsTest, NothingKeepsAnIconHandedToTheDesktopOnceTheWindowHasANewOne) {
    auto& window = forms::the<IconWindow>();
    window.Show();
    std::vector<QPixmap> handedOut;
    for (Qt::GlobalColor frame : {Qt::red, Qt::blue, Qt::red, Qt::blue}) {
        window.setIcon(filled(frame));
        // As the window system takes a window's icon: one pixmap at each size the icon has.
        const QIcon icon = window.widget()->windowIcon();
        for (const QSize& size : icon.availableSizes()) handedOut.push_back(icon.pixmap(size));
    }
    window.setIcon(filled(Qt::green));

    ASSERT_EQ(handedOut.size(), 4u);
    EXPECT_EQ(handedOut.back().toImage().pixelColor(3, 3), QColor(Qt::blue));
    for (const QPixmap& frame : handedOut) EXPECT_TRUE(frame.isDetached());
    EXPECT_EQ(desktopIconColour(window), QColor(Qt::green));
}

// A window whose label unloads it from its own Click, then keeps using its members.
class SelfUnloader : public forms::Form {
public:
    forms::Label closer{this, {.left = 0, .top = 0, .width = 1500, .height = 600}};
    int unloadEvents = 0;
    bool stillReadable = false;
    static inline bool destroyed = false;

    SelfUnloader() {
        closer.setCaption("Close");
        Unload = [this](int&) { ++unloadEvents; };
        closer.Click = [this] {
            forms::Unload(*this);
            // The object outlives the Unload while its handler runs.
            stillReadable = closer.Caption() == "Close" && !destroyed;
        };
    }
    ~SelfUnloader() override { destroyed = true; }
};

TEST_F(FormsTest, AWindowUnloadsItselfInsideItsOwnClick) {
    SelfUnloader::destroyed = false;
    auto& first = forms::the<SelfUnloader>();
    first.Show();
    clickAt(first.widget(), middleOf(first.closer));

    EXPECT_TRUE(first.stillReadable);
    EXPECT_EQ(first.unloadEvents, 1);
    EXPECT_FALSE(forms::isLoaded<SelfUnloader>());
    EXPECT_FALSE(first.Visible());
    first.Show();  // a stale reference brings back no dead window
    EXPECT_FALSE(first.Visible());
    EXPECT_FALSE(SelfUnloader::destroyed);  // not before the event loop is back
    QCoreApplication::processEvents();
    EXPECT_TRUE(SelfUnloader::destroyed);

    // The next reference makes a fresh window.
    SelfUnloader::destroyed = false;
    auto& second = forms::the<SelfUnloader>();
    EXPECT_EQ(second.unloadEvents, 0);
    EXPECT_FALSE(second.Visible());
}

// Each handler rebinds its own event while it runs, then reads what it captured.
class Rebinder : public forms::Form {
public:
    forms::Label hot{this, {.left = 0, .top = 0, .width = 1500, .height = 600}};
    forms::CommandButton button{this, {.left = 0, .top = 900, .width = 1500, .height = 600}, "Go"};
    std::vector<std::string> log;

    Rebinder() {
        setClientSize(3000, 3000);
        hot.Click = [this, word = std::string("label click, a text longer than any small buffer")] {
            hot.Click = [this] { log.push_back("label rebound"); };
            log.push_back(word);
        };
        hot.Change = [this, word = std::string("label change, a text longer than any small buffer")] {
            hot.Change = [this] { log.push_back("change rebound"); };
            log.push_back(word);
        };
        button.Click = [this, word = std::string("button click, a text longer than any small buffer")] {
            button.Click = [this] { log.push_back("button rebound"); };
            log.push_back(word);
        };
        MouseDown = [this, word = std::string("window mouse down, a text longer than any small buffer")](
                        int, int, double, double) {
            MouseDown = [this](int, int, double, double) { log.push_back("window rebound"); };
            log.push_back(word);
        };
    }
};

// A handler may rebind its own event: the running one goes on to its end with what it holds,
// and the new one takes the next event, whether the event loop delivered it or code raised it.
TEST_F(FormsTest, AHandlerThatRebindsItsOwnEventRunsToItsEnd) {
    auto& window = forms::the<Rebinder>();
    window.Show();
    const auto twice = [](const std::function<void()>& act) {
        act();
        act();
    };
    twice([&] { clickAt(window.widget(), middleOf(window.hot)); });
    twice([&] { window.hot.setCaption(window.hot.Caption() + "x"); });
    twice([&] { clickAt(window.button.widget(), {10, 10}); });
    twice([&] { clickAt(window.widget(), {150, 150}); });
    EXPECT_EQ(window.log,
              (std::vector<std::string>{"label click, a text longer than any small buffer", "label rebound",
                                        "label change, a text longer than any small buffer", "change rebound",
                                        "button click, a text longer than any small buffer", "button rebound",
                                        "window mouse down, a text longer than any small buffer", "window rebound"}));
}

class Refuser : public forms::Form {
public:
    int refuse = 1;
    std::vector<std::string> events;
    Refuser() {
        QueryUnload = [this](int& Cancel, int UnloadMode) {
            events.push_back("QueryUnload " + std::to_string(UnloadMode));
            Cancel = refuse;
        };
        Unload = [this](int&) { events.push_back("Unload"); };
    }
};

TEST_F(FormsTest, QueryUnloadMayKeepTheWindowAndTheCloseBoxAsksToo) {
    auto& window = forms::the<Refuser>();
    window.Show();
    EXPECT_FALSE(forms::Unload(window));
    EXPECT_TRUE(forms::isLoaded<Refuser>());
    EXPECT_TRUE(window.Visible());

    window.refuse = 0;
    window.widget()->close();  // the desktop's close request
    EXPECT_FALSE(forms::isLoaded<Refuser>());
    EXPECT_EQ(window.events, (std::vector<std::string>{"QueryUnload 1", "QueryUnload 0", "Unload"}));
}

class NoCloseWindow : public forms::Form {
public:
    NoCloseWindow() { setCloseCommandAvailable(false); }
};

TEST_F(FormsTest, WithoutTheCloseCommandCloseRequestsAreIgnored) {
    auto& window = forms::the<NoCloseWindow>();
    window.Show();
    EXPECT_FALSE(window.widget()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    window.widget()->close();
    EXPECT_TRUE(forms::isLoaded<NoCloseWindow>());
    EXPECT_TRUE(window.Visible());
}

class FirstWindow : public forms::Form {};
class SecondWindow : public forms::Form {};

TEST_F(FormsTest, TheProgramEndsWhenTheLastWindowUnloads) {
    int ends = 0;
    forms::setLastWindowUnloadedHandler([&] { ++ends; });
    forms::the<FirstWindow>().Show();
    forms::Load<SecondWindow>();  // hidden windows count as loaded
    forms::Unload(forms::the<FirstWindow>());
    EXPECT_EQ(ends, 0);
    forms::Unload(forms::the<SecondWindow>());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(forms::loadedWindowCount(), 0);
}

class FailingWindow : public forms::Form {
public:
    forms::Label target{this, {.left = 0, .top = 0, .width = 1500, .height = 600}};
    bool after = false;
    FailingWindow() {
        target.Click = [this] {
            rt::raise(rt::ErrOverflow);
            after = true;
        };
        Resize = [] { rt::raise(rt::ErrInvalidPropertyValue); };
    }
};

TEST_F(FormsTest, AnErrorFromTheEventLoopIsFatalOneFromCodeReachesTheCaller) {
    auto& window = forms::the<FailingWindow>();
    window.Show();
    clickAt(window.widget(), middleOf(window.target));  // must not throw into Qt
    EXPECT_FALSE(window.after);
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].prompt, "Run-time error '6':\n\nOverflow");
    EXPECT_EQ(boxes.calls()[0].caption, "TUNEWELL");
    EXPECT_EQ(end.count(), 1);

    // Resize raised by a size change in code: the caller sees the error.
    try {
        window.setWidth(6000);
        FAIL() << "the Resize handler's error did not reach the caller";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), 380);
    }
    EXPECT_EQ(end.count(), 1);
}

}  // namespace
