// A component control hosted on a plain window: created by class id, placed with the extender
// members, given its stored design values and the ambient properties, its events reaching the
// window's handlers, and closed and released with its host.
#include "com/control_on_widget_testing.h"
#include "com/loader.h"
#include "com_test_support.h"
#include "counter_info.h"
#include "runtime/errors.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using com::Variant;
using com::testing::ControlOnWidget;

// sendEvent delivers synchronously, so the control's reaction to the key is complete when this
// returns.
void pressKey(QWidget* widget, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
}

class Hosting : public ::testing::Test {
protected:
    // registry_ is constructed before SetUp, so the test library registers into the temporary
    // registry, and creation by class id or ProgID then finds it.
    void SetUp() override {
        QString error;
        ASSERT_TRUE(com::registerServer(com_testing::TestLibrary, &error)) << error.toStdString();
        window_ = std::make_unique<QWidget>();
        window_->resize(600, 400);
    }
    // The window goes first, taking any control windows still on it, and only then are libraries
    // without live objects unloaded.
    void TearDown() override {
        window_.reset();
        com::freeUnusedLibraries();
    }
    std::unique_ptr<ControlOnWidget> host(com::testing::ControlDescription d) {
        return ControlOnWidget::create(window_.get(), testlib::CounterClsid, d);
    }

    com_testing::TempRegistry registry_;
    std::unique_ptr<QWidget> window_;
};

TEST_F(Hosting, PlacesTheControlWithItsExtenderMembersInTwips) {
    // At 15 twips per pixel, 150, 300 and 450 twips give the 10, 20 and 30 pixels expected below.
    auto counter = host({.name = "Counter1",
                         .left = 150,
                         .top = 300,
                         .width = 1507.5,
                         .height = 450,
                         .toolTipText = "Count",
                         .tabIndex = 3});
    QWidget* w = counter->widget();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->parentWidget(), window_.get());
    EXPECT_EQ(w->geometry(), QRect(10, 20, 100, 30));  // 1507.5 twips: 100.5 px, half to even
    EXPECT_EQ(counter->left(), 150);
    // Reading back takes the 100 whole pixels times 15, giving 1500 and not 1507.5.
    EXPECT_EQ(counter->width(), 1500);  // read back in whole pixels
    EXPECT_EQ(counter->toolTipText(), "Count");
    EXPECT_EQ(w->toolTip(), "Count");
    EXPECT_EQ(counter->tabIndex(), 3);
    EXPECT_TRUE(counter->visible());
    EXPECT_TRUE(w->isVisibleTo(window_.get()));
    EXPECT_TRUE(counter->enabled());

    // The window is hidden, yet the control handles its new size at once.
    counter->setWidth(3000);
    // 3000 twips / 15 = 200 pixels, which the control has already seen as its resize width though
    // the window is hidden.
    EXPECT_EQ(w->width(), 200);
    EXPECT_EQ(counter->get(testlib::DispLastResizeWidth).toInt32(), 200);
    counter->move(0, 15, 600, 300);
    // 0, 15, 600 and 300 twips become 0, 1, 40 and 20 pixels.
    EXPECT_EQ(w->geometry(), QRect(0, 1, 40, 20));

    counter->setVisible(false);
    EXPECT_FALSE(w->isVisibleTo(window_.get()));
    counter->setEnabled(false);
    EXPECT_FALSE(counter->enabled());
    EXPECT_FALSE(w->isEnabled());
    try {
        // A control placed without an index raises 343 here, while the one placed with .index = 2
        // below returns 2.
        counter->index();
        ADD_FAILURE() << "not in an array";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), 343);
    }
    try {
        counter->setHeight(-15);
        ADD_FAILURE() << "negative height";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), rt::ErrInvalidPropertyValue);
    }
    EXPECT_EQ(host({.name = "Counter", .index = 2})->index(), 2);
}

TEST_F(Hosting, TheControlReadsTheWindowsStoredDesignValues) {
    const com::PropertyBag stored{
        {"Value", 80}, {"Limit", 90}, {"Caption", "Volume"}, {"Color", Variant::fromColor(0x404040)}};
    auto counter = host({.name = "Volumesl", .properties = stored});
    EXPECT_EQ(counter->get("Value").toInt32(), 80);
    EXPECT_EQ(counter->get("Limit").toInt32(), 90);
    EXPECT_EQ(counter->get("Caption").toString(), "Volume");
    EXPECT_EQ(counter->get("Color").toColor(), 0x404040u);
    EXPECT_TRUE(counter->get("Enabled").toBool());  // missing: its default
    // Enabled was never stored and keeps its default, so save writes back exactly the four stored
    // values.
    EXPECT_TRUE(counter->save() == stored);         // and only what differs is written back

    // newInstance makes the control take its own defaults instead of reading a property bag, hence
    // the caption "New counter".
    auto placed = host({.name = "Fresh", .width = 3000, .newInstance = true});
    EXPECT_EQ(placed->get("Caption").toString(), "New counter");

    // Both read their values before the host gave them their size.
    for (ControlOnWidget* c : {counter.get(), placed.get()})
        EXPECT_FALSE(c->get("SizedBeforeLoad").toBool()) << c->name().toStdString();
    // The 3000-twip width reaches the control as 200 pixels after its values were read.
    EXPECT_EQ(placed->get("LastResizeWidth").toInt32(), 200);
}

TEST_F(Hosting, TheControlSeesTheAmbientProperties) {
    QFont font(QStringLiteral("Liberation Serif"));
    window_->setFont(font);
    auto counter = host({.name = "Counter1"});
    EXPECT_TRUE(counter->get("UserMode").toBool());
    EXPECT_EQ(counter->get("AmbientFontName").toString(), window_->font().family());
    // The first value turns user mode off, and the control reports both new ambient values on its
    // next get.
    counter->setAmbient({false, QFont(QStringLiteral("Liberation Mono"))});
    EXPECT_FALSE(counter->get("UserMode").toBool());
    EXPECT_EQ(counter->get("AmbientFontName").toString(), QFont(QStringLiteral("Liberation Mono")).family());
}

TEST_F(Hosting, EventsFromInputAndFromCodeReachTheWindowsHandlers) {
    auto counter = host({.name = "Counter1", .properties = {{"Value", 10}}});
    QStringList seen;
    counter->on("Change", [&] { seen << "Change " + counter->get("Value").toString(); });
    counter->on(testlib::EvBeforeChange, [&](std::span<Variant> a) {
        seen << "BeforeChange " + a[0].toString();
        if (a[0].toInt32() == 12) a[0] = 50;  // the control takes the host's value
    });

    // Up raises Value from 10 to 11, firing BeforeChange then Change with 11.
    pressKey(counter->widget(), Qt::Key_Up);  // input inside the control's window
    // The put of 12 fires BeforeChange with 12, which the handler replaces with 50, so Change and
    // the final Value both show 50.
    counter->put("Value", 12);                // code
    EXPECT_EQ(seen, QStringList({"BeforeChange 11", "Change 11", "BeforeChange 12", "Change 50"}));
    EXPECT_EQ(counter->get("Value").toInt32(), 50);

    try {
        counter->on("Clicked", [] {});
        ADD_FAILURE() << "bound an event the control lacks";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), 459);
    }
}

TEST_F(Hosting, AHandlersErrorGoesToTheCallerOrTheFatalPath) {
    testing_support::MsgBoxRecorder boxes;
    testing_support::EndCatcher end;
    auto counter = host({.name = "Counter1"});
    // The handler raises the overflow error, which the message box prompt below shows as number 6.
    counter->on("Change", [] { rt::raise(rt::ErrOverflow); });

    try {  // raised inside the host's own put: the put fails
        // The error passes back through the put to this caller, so no message box is shown.
        counter->put("Value", 5);
        ADD_FAILURE() << "no error";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), rt::ErrOverflow);
    }
    EXPECT_TRUE(boxes.calls().empty());

    // With no caller above the event loop, the error is shown in one message box and ends the
    // program once.
    pressKey(counter->widget(), Qt::Key_Up);  // from input: nothing above but the event loop
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_TRUE(boxes.calls()[0].prompt.startsWith("Run-time error '6':"));
    EXPECT_EQ(end.count(), 1);
}

TEST_F(Hosting, PropertyChangesTheControlReportsAreRecorded) {
    auto counter = host({.name = "Counter1"});
    counter->put("Caption", "A");
    // changedProperties lists only what the control reported, and save clears the list.
    counter->put("Value", 3);  // the counter reports only its caption
    EXPECT_EQ(counter->changedProperties(), QStringList({"Caption"}));
    counter->save();
    EXPECT_TRUE(counter->changedProperties().isEmpty());
}

TEST_F(Hosting, ClosingTheHostDeletesTheControlsWindowAndFreesTheLibrary) {
    auto counter = host({.name = "Counter1"});
    const QPointer<QWidget> w = counter->widget();
    // While counter holds the control, no library can be freed; after the reset, one library is.
    EXPECT_EQ(com::freeUnusedLibraries(), 0);
    counter.reset();
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(com::freeUnusedLibraries(), 1);

    // The window may go first: its child (the control's window) goes with it, the control stays
    // safe to close.
    auto second = host({.name = "Counter2"});
    // Deleting the window first deletes the control's child window, and closing the control
    // afterwards still frees the library.
    window_.reset();
    second.reset();
    EXPECT_EQ(com::freeUnusedLibraries(), 1);
}

TEST_F(Hosting, AClassThatCannotBeCreatedLeavesNothingOnTheWindow) {
    try {
        // An unregistered class id raises 429, and no widget is left on the window.
        ControlOnWidget::create(window_.get(), com::guid("{DEADBEEF-0000-4000-8000-000000000002}"), {.name = "X"});
        ADD_FAILURE() << "created";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), 429);
    }
    EXPECT_TRUE(window_->findChildren<QWidget*>().isEmpty());
    // Creating by ProgID reaches the same Counter class, whose Limit defaults to 100.
    EXPECT_EQ(ControlOnWidget::create(window_.get(), QStringLiteral("TwTest.Counter"), {.name = "ByProgId"})
                  ->get("Limit")
                  .toInt32(),
              100);
}

}  // namespace
