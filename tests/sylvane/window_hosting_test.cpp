// The slider as a player window hosts its volume slider: a member of a forms window created by
// class id when the window loads, with the window's stored values, its Value set by dispatch id
// in Load, and its Change handled by the window, then driven by the user on the shown window.
#include "com/component_control.h"
#include "com/loader.h"
#include "forms/forms.h"
#include "sylvane_host.h"
#include "test_support.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <gtest/gtest.h>

using namespace sylvane_test;
using com::Variant;

namespace {

class VolumeWindow : public forms::Form {
public:
    com::ComponentControl Volumesl{
        this,
        {.left = 2400, .top = 4080, .width = 8535, .height = 300},
        com::guid("{30CABCC3-2162-48FA-BE41-5948E962CB69}"),
        {{"Value", 80}, {"Min", 0}, {"BackColor", Variant::fromColor(0x404040)}, {"ForeColor", Variant::fromColor(0)}},
        "Volumesl"};
    QStringList seen;

    VolumeWindow() {
        setClientSize(13620, 4800);
        setKeyPreview(true);
        Volumesl.setToolTipText("Volume");
        Volumesl.on("Change", [this] {
            seen << QStringLiteral("Change %1 %2")
                        .arg(Volumesl.get(dispid::Value).toInt32())
                        .arg(Volumesl.get(dispid::ForeColor2).toColor(), 0, 16);
        });
        Volumesl.on("Click", [this] { seen << "Click"; });
        KeyDown = [this](int& KeyCode, int) { seen << QStringLiteral("KeyDown %1").arg(KeyCode); };
        Load = [this] { Volumesl.put(dispid::Value, int16_t(2000)); };
    }
};

class SliderOnWindow : public ::testing::Test {
protected:
    void SetUp() override { useTestRegistry(); }
    void TearDown() override {
        forms::destroyAllWindows();
        QApplication::processEvents();
        com::freeUnusedLibraries();
    }

    testing_support::MsgBoxRecorder boxes_;
    testing_support::EndCatcher end_;
};

void sendMouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

TEST_F(SliderOnWindow, LoadsWithTheStoredValuesAndTheWindowsSizeAndTakesLoadsValue) {
    auto& window = forms::the<VolumeWindow>();
    // Load's 2000 is held at Max and its Change reached the window's handler inside Load.
    EXPECT_EQ(window.seen, QStringList{"Change 100 c8"});
    EXPECT_EQ(window.Volumesl.get(dispid::Min).toInt32(), 0);
    EXPECT_EQ(window.Volumesl.get(dispid::BackColor).toColor(), 0x404040u);
    EXPECT_EQ(window.Volumesl.Left(), 2400);
    EXPECT_EQ(window.Volumesl.Top(), 4080);
    EXPECT_EQ(window.Volumesl.Width(), 8535);
    EXPECT_EQ(window.Volumesl.Height(), 300);
    // The slider tells its host of no change to its stored design state.
    EXPECT_TRUE(window.Volumesl.changedProperties().isEmpty());

    window.Show();
    QApplication::processEvents();
    QWidget* surface = window.Volumesl.widget();
    ASSERT_TRUE(surface->isVisible());
    EXPECT_EQ(surface->size(), QSize(569, 20));
    EXPECT_EQ(surface->toolTip(), "Volume");
    // At 100 of 0..100 the handle sits at the end of its travel: 10.5 + (569 - 44), to even 536.
    const QImage shown = surface->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(holdsPicture(shown, QPoint(536, 4), skinPicture("PicHandle")));
    EXPECT_TRUE(holdsPicture(shown, QPoint(555, 0), skinPicture("PicRight")));
}

TEST_F(SliderOnWindow, UserDragsAndKeysReachTheWindowsHandlers) {
    auto& window = forms::the<VolumeWindow>();
    window.Show();
    QApplication::processEvents();
    QWidget* surface = window.Volumesl.widget();
    window.seen.clear();

    // The pointer at pixel 282 of 569: (282 - 19) / 525 of the range is 50.1, so 50.
    sendMouse(surface, QEvent::MouseButtonPress, {282, 10}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(surface, QEvent::MouseMove, {282, 10}, Qt::NoButton, Qt::LeftButton);
    sendMouse(surface, QEvent::MouseButtonRelease, {282, 10}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(window.seen, (QStringList{"Change 50 c8", "Click"}));
    window.seen.clear();

    // The window previews the key first; the slider then moves and raises Change.
    surface->setFocus();
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(surface, &left);
    EXPECT_EQ(window.seen, (QStringList{"KeyDown 37", "Change 49 c8"}));
    EXPECT_EQ(window.Volumesl.get(dispid::Value).toInt32(), 49);
}

TEST_F(SliderOnWindow, UnloadingTheWindowReleasesTheSliderAndItsLibrary) {
    auto& window = forms::the<VolumeWindow>();
    window.Show();
    const QPointer<QWidget> surface = window.Volumesl.widget();
    EXPECT_EQ(com::freeUnusedLibraries(), 0);
    forms::Unload(window);
    QApplication::processEvents();
    EXPECT_TRUE(surface.isNull());
    EXPECT_EQ(com::freeUnusedLibraries(), 1);
    EXPECT_FALSE(com::isLibraryLoaded(libraryPath()));
}

}  // namespace
