#pragma once
// Test host of the Slider control: a registry store of its own with the real Sylvane.ocx
// registered in it, and a window that places the control as the player windows do (by class
// id, with a description and a property bag), records its events and drives it with Qt input.
#include "com/control_on_widget_testing.h"
#include "com/variant.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

namespace sylvane_test {

// The library under test, as the build placed it in the program's folder.
QString libraryPath();

// Dispatch ids of _Slider, as a host hard-codes them.
namespace dispid {
constexpr com::DispId Min = 0x68030000, Max = 0x68030001, Value = 0x68030002, ForeColor2 = 0x68030003,
                      ForeColor = 0x68030004, BackColor = 0x68030005, Snap = 0x68030006, Enabled = 0x68030007,
                      Style = 0x68030008;
}

inline constexpr const char* SliderClassId = "{30CABCC3-2162-48FA-BE41-5948E962CB69}";

// Relocates the registry store into a temporary folder and registers the library there, once
// for the whole test program.
void useTestRegistry();

class SliderHost {
public:
    // A slider of `widthTwips` x `heightTwips` with these stored design values, placed on a
    // shown window.
    explicit SliderHost(double widthTwips = 3000, double heightTwips = 300, com::PropertyBag stored = {});
    ~SliderHost();

    com::testing::ControlOnWidget& control() { return *control_; }
    QWidget* widget() const { return control_->widget(); }

    int32_t get(com::DispId id) const { return control_->get(id).toInt32(); }
    void put(com::DispId id, const com::Variant& value) { control_->put(id, value); }

    // Events in the order raised: "Change", "Click", "MouseUp 1 0 1455 150" (button, shift, X, Y).
    QStringList events;
    QStringList takeEvents();

    // Mouse input in pixels of the control.
    void press(QPointF at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {});
    void moveTo(QPointF at, Qt::MouseButtons held = Qt::LeftButton, Qt::KeyboardModifiers mods = {});
    void release(QPointF at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {});
    // Press at the point, move to it with the left button held, release there.
    void dragTo(QPointF at);
    void key(Qt::Key key);

    // The control as it shows on the screen now.
    QImage picture() const;

private:
    std::unique_ptr<QWidget> window_;
    std::unique_ptr<com::testing::ControlOnWidget> control_;
};

// The library's own skin picture (its resources are registered once the library is loaded).
QImage skinPicture(const char* name);

// Whether the rectangle of `image` at `topLeft` holds exactly the pixels of `part`.
bool holdsPicture(const QImage& image, QPoint topLeft, const QImage& part);

}  // namespace sylvane_test
