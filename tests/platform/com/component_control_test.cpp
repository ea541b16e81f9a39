// A component control as a member of a forms window: created by class id when the window is
// made, placed like any windowed control, reading the window's stored values, its events reaching
// the window's handlers through the dispatch point, closed when the window unloads.
#include "com/component_control.h"
#include "com/loader.h"
#include "com_test_support.h"
#include "counter_info.h"
#include "forms/forms.h"
#include "runtime/errors.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <functional>
#include <gtest/gtest.h>

namespace {

using com::Variant;

class CounterWindow : public forms::Form {
public:
    forms::Label above{this, {.left = 0, .top = 0, .width = 600, .height = 300}};
    com::ComponentControl Counter1{this,
                                   {.left = 150, .top = 300, .width = 1500, .height = 450},
                                   testlib::CounterClsid,
                                   {{"Value", 80}, {"Caption", "Stored"}},
                                   "Counter1"};
    com::ComponentControl Counter2{
        this, {.left = 150, .top = 900, .width = 1500, .height = 450}, QStringLiteral("TwTest.Counter")};
    QStringList seen;
    bool failInChange = false;

    CounterWindow() {
        Counter1.setToolTipText("Count");
        Counter1.on("Change", [this] {
            seen << "Change " + Counter1.get("Value").toString();
            if (failInChange) rt::raise(rt::ErrOverflow);
        });
        Load = [this] { Counter1.put(testlib::DispValue, int16_t(2000)); };
    }
};

class Unregistered : public forms::Form {
public:
    com::ComponentControl Missing{
        this, {.left = 0, .top = 0, .width = 300, .height = 300}, com::guid("{DEADBEEF-0000-4000-8000-000000000003}")};
};

class ComponentOnWindow : public ::testing::Test {
protected:
    void SetUp() override {
        QString error;
        ASSERT_TRUE(com::registerServer(com_testing::TestLibrary, &error)) << error.toStdString();
    }
    void TearDown() override {
        forms::destroyAllWindows();
        QCoreApplication::processEvents();
        com::freeUnusedLibraries();
    }

    com_testing::TempRegistry registry_;
    testing_support::MsgBoxRecorder boxes_;
    testing_support::EndCatcher end_;
};

TEST_F(ComponentOnWindow, IsCreatedWithTheWindowAndReadsItsStoredValues) {
    auto& window = forms::the<CounterWindow>();
    // Load set 2000; the control kept it within its limit and raised Change inside the call.
    EXPECT_EQ(window.Counter1.get("Value").toInt32(), 100);
    EXPECT_EQ(window.seen, QStringList({"Change 100"}));
    EXPECT_EQ(window.Counter1.get("Caption").toString(), "Stored");
    EXPECT_FALSE(window.Counter1.get("SizedBeforeLoad").toBool());  // values first, then the place
    EXPECT_EQ(window.Counter1.get("LastResizeWidth").toInt32(), 100);
    EXPECT_EQ(window.Counter2.get("Value").toInt32(), 0);
    EXPECT_EQ(window.Counter1.Name(), "Counter1");
    EXPECT_TRUE(window.Counter1.get("UserMode").toBool());
    EXPECT_EQ(window.Counter1.get("AmbientFontName").toString(), window.Font().toQFont().family());
}

TEST_F(ComponentOnWindow, IsPlacedAsAWindowedControlOfTheWindow) {
    auto& window = forms::the<CounterWindow>();
    QWidget* w = window.Counter1.widget();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->parentWidget(), window.hostWidget());
    EXPECT_EQ(w->geometry(), QRect(10, 20, 100, 30));
    EXPECT_EQ(window.Counter1.Left(), 150);
    EXPECT_EQ(window.Counter1.Height(), 450);
    EXPECT_EQ(w->toolTip(), "Count");
    EXPECT_EQ(window.Counter1.Index(), -1);
    // Counter1 was stored before Counter2, so it lies above it.
    const auto children = window.hostWidget()->children();
    EXPECT_GT(children.indexOf(window.Counter1.widget()), children.indexOf(window.Counter2.widget()));

    window.Counter1.setWidth(3000);  // the control learns its size at once, the window hidden
    EXPECT_EQ(window.Counter1.get("LastResizeWidth").toInt32(), 200);
    window.Counter1.setVisible(false);
    EXPECT_FALSE(w->isVisibleTo(window.hostWidget()));
    window.Counter1.setEnabled(false);
    EXPECT_FALSE(w->isEnabled());

    // A control that sizes its own window is read back at the size it took.
    w->resize(40, 20);
    EXPECT_EQ(window.Counter1.Width(), 600);
    EXPECT_EQ(window.Counter1.Height(), 300);
    window.Counter1.setLeft(300);
    EXPECT_EQ(w->geometry(), QRect(20, 20, 40, 20));
}

TEST_F(ComponentOnWindow, InputEventsRunThroughTheDispatchPoint) {
    auto& window = forms::the<CounterWindow>();
    window.Show();
    window.seen.clear();
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QCoreApplication::sendEvent(window.Counter2.widget(), &up);  // no handler bound: nothing
    window.Counter1.put("Value", 10);
    QCoreApplication::sendEvent(window.Counter1.widget(), &up);
    EXPECT_EQ(window.seen, QStringList({"Change 10", "Change 11"}));

    window.failInChange = true;
    try {  // inside the window's own call: the call fails
        window.Counter1.put("Value", 20);
        ADD_FAILURE() << "no error";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), rt::ErrOverflow);
    }
    EXPECT_TRUE(boxes_.calls().empty());
    QCoreApplication::sendEvent(window.Counter1.widget(), &up);  // from input: the fatal path
    ASSERT_EQ(boxes_.calls().size(), 1u);
    EXPECT_TRUE(boxes_.calls()[0].prompt.startsWith("Run-time error '6':"));
    EXPECT_EQ(end_.count(), 1);
}

TEST_F(ComponentOnWindow, UnloadingTheWindowClosesTheControlAndFreesTheLibrary) {
    auto& window = forms::the<CounterWindow>();
    const QPointer<QWidget> w = window.Counter1.widget();
    EXPECT_EQ(com::freeUnusedLibraries(), 0);
    forms::Unload(window);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(com::freeUnusedLibraries(), 1);
    EXPECT_FALSE(com::isLibraryLoaded(com_testing::TestLibrary));
}

// The control is in the middle of raising the event when the handler unloads the window: the
// window, and with it the control, must outlive the handler.
TEST_F(ComponentOnWindow, AHandlerMayUnloadTheWindowThatHostsTheControl) {
    const struct {
        const char* what;
        std::function<void(CounterWindow&)> raise;
    } cases[] = {
        {"inside the window's call", [](CounterWindow& w) { w.Counter1.put("Value", 5); }},
        {"from the control's input",
         [](CounterWindow& w) {
             QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
             QCoreApplication::sendEvent(w.Counter1.widget(), &up);
         }},
    };
    for (const auto& c : cases) {
        auto& window = forms::the<CounterWindow>();
        window.Show();
        const QPointer<QWidget> w = window.Counter1.widget();
        window.Counter1.on("Change", [&window] { forms::Unload(window); });
        c.raise(window);
        EXPECT_FALSE(forms::isLoaded<CounterWindow>()) << c.what;
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.isNull()) << c.what;
        EXPECT_EQ(com::freeUnusedLibraries(), 1) << c.what;
    }
    EXPECT_TRUE(boxes_.calls().empty());
}

TEST_F(ComponentOnWindow, AWindowWithAnUnregisteredClassFailsWithError429) {
    try {
        forms::the<Unregistered>();
        ADD_FAILURE() << "the window was made";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), 429);
        EXPECT_TRUE(e.description().contains("{DEADBEEF-0000-4000-8000-000000000003}"));
    }
    EXPECT_FALSE(forms::isLoaded<Unregistered>());
}

}  // namespace
