/*
 * Hosts the slider on screen: it paints the slider's image at the origin and forwards resize,
 * first show, key and mouse input to the slider's handlers, each run through rt::runHandler. Mouse
 * positions become twips, buttons and modifiers become bit numbers, and keys become the platform's
 * codes. Press, double click and release share clickPending_, which decides whether a release also
 * raises Click.
 */
#include "slider_surface.h"

#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "slider.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace sylvane {
namespace {

// Left, right and middle add 1, 2 and 4, so left and right held together give 3.
int16_t buttonNumber(Qt::MouseButtons buttons) {
    int16_t number = 0;
    if (buttons & Qt::LeftButton) number |= 1;
    if (buttons & Qt::RightButton) number |= 2;
    if (buttons & Qt::MiddleButton) number |= 4;
    return number;
}

int16_t shiftNumber(Qt::KeyboardModifiers modifiers) {
    int16_t number = 0;
    if (modifiers & Qt::ShiftModifier) number |= 1;
    if (modifiers & Qt::ControlModifier) number |= 2;
    if (modifiers & Qt::AltModifier) number |= 4;
    return number;
}

// The platform's key code of a key: arrows 37 to 40, letters and digits their capital character.
int16_t keyCode(int key) {
    switch (key) {
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    default: break;
    }
    // Qt's values for A to Z and 0 to 9 are their capital letter and digit characters, so they
    // pass unchanged; any other key gives 0.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<int16_t>(key);
    return 0;
}

float twipsOf(qreal pixels) { return static_cast<float>(pixels * rt::TwipsPerPixel); }

}  // namespace

SliderSurface::SliderSurface(Slider& slider, QWidget* parent) : QWidget(parent), slider_(slider) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void SliderSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, slider_.image());
}

void SliderSurface::resizeEvent(QResizeEvent*) {
    rt::runHandler([&] { slider_.Resize(); });
}

// A host that shows the control without having had its values read gets the size rules now.
void SliderSurface::showEvent(QShowEvent*) {
    // Acts only while the slider still holds its layout; releasing it first means any later show
    // does nothing here.
    if (!slider_.layoutHeld()) return;
    slider_.releaseLayout();
    rt::runHandler([&] { slider_.Resize(); });
}

void SliderSurface::keyPressEvent(QKeyEvent* event) {
    rt::runHandler([&] { slider_.KeyDown(keyCode(event->key()), shiftNumber(event->modifiers())); });
}

void SliderSurface::mousePressEvent(QMouseEvent*) { clickPending_ = true; }

// The second press of a double click arrives here instead of in mousePressEvent, so clearing the
// flag keeps its release from raising Click.
void SliderSurface::mouseDoubleClickEvent(QMouseEvent*) { clickPending_ = false; }

void SliderSurface::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    rt::runHandler([&] {
        slider_.MouseMove(buttonNumber(event->buttons()), shiftNumber(event->modifiers()), twipsOf(at.x()),
                          twipsOf(at.y()));
    });
}

void SliderSurface::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    // A release outside the widget's rectangle ends the press without a click.
    const bool click = clickPending_ && rect().contains(at.toPoint());
    clickPending_ = false;
    rt::runHandler([&] {
        // MouseUp gets only the button just released, where MouseMove gets every button held;
        // Click follows MouseUp inside the same handler.
        slider_.MouseUp(buttonNumber(event->button()), shiftNumber(event->modifiers()), twipsOf(at.x()),
                        twipsOf(at.y()));
        if (click) slider_.Click();
    });
}

}  // namespace sylvane
