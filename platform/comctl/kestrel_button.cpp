/*
 * Implements the owner-drawn button on the forms custom-control base. load copies the known
 * property-bag keys into the caption, font, colours and enabled state, keeps every other key
 * untouched in the look settings, and redraws. The mouse handlers track two flags: pressed_ for
 * the look of a left press, and pointerInside_ so that MouseLeave is raised once per stay, whether
 * the pointer is dragged out or the host reports a Leave. paint turns the current state into a
 * ButtonFace and hands it to paintButtonFace. Click is raised only while the control is
 * effectively enabled.
 */
#include "comctl/kestrel_button.h"

#include "comctl/button_face.h"
#include "forms/dispatch.h"
#include "forms/font.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace comctl {
namespace {

const QString KeyCaption = QStringLiteral("tx");
const QString KeyFont = QStringLiteral("font");
const QString KeyFace = QStringLiteral("bcol");
const QString KeyCaptionColor = QStringLiteral("fcol");
const QString KeyHoverCaptionColor = QStringLiteral("fcolo");
const QString KeyEnabled = QStringLiteral("enab");

// Keys match case-insensitively, so a bag holding "TX" or "Font" counts them as read, and they are
// not copied into the look settings.
bool isReadKey(const QString& key) {
    for (const QString* known : {&KeyCaption, &KeyFont, &KeyFace, &KeyCaptionColor, &KeyHoverCaptionColor, &KeyEnabled})
        if (key.compare(*known, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The stored font as the forms layer describes fonts (its point size drawn at 96 dpi).
forms::Font formsFont(const QFont& stored) {
    forms::Font font;
    font.name = stored.family();
    // A pixel-sized font reports a point size of -1, so it keeps the forms font's own size.
    if (stored.pointSizeF() > 0) font.size = stored.pointSizeF();
    font.bold = stored.bold();
    font.italic = stored.italic();
    // Normal and Bold are already carried by the bold flag, so they store 0; any other Qt weight
    // is passed through as it stands.
    font.weight = stored.weight() == QFont::Normal || stored.weight() == QFont::Bold ? 0 : stored.weight();
    font.underline = stored.underline();
    font.strikethrough = stored.strikeOut();
    return font;
}

}  // namespace

KestrelButton::KestrelButton(forms::Container* container, const forms::Rect& place)
    : CustomControl(container, place), hoverForeColor_(rt::ButtonText) {
    // These defaults give a button that is never loaded the system's colours.
    setBackColor(rt::ButtonFace);
    setForeColor(rt::ButtonText);
    setFocusable(false);
}

void KestrelButton::load(const com::PropertyBag& bag) {
    caption_ = bag.readProperty(KeyCaption, QString()).toString();
    // Only a stored font replaces the control's font; without the key the current font stays.
    if (bag.contains(KeyFont)) setFont(formsFont(bag.readProperty(KeyFont, {}).toFont()));
    setBackColor(bag.readProperty(KeyFace, com::Variant::fromColor(rt::ButtonFace)).toColor());
    setForeColor(bag.readProperty(KeyCaptionColor, com::Variant::fromColor(rt::ButtonText)).toColor());
    hoverForeColor_ = bag.readProperty(KeyHoverCaptionColor, com::Variant::fromColor(rt::ButtonText)).toColor();
    setEnabled(bag.readProperty(KeyEnabled, true).toBool());
    // The look settings are emptied first, so a second load keeps only the extra keys of the new
    // bag.
    lookSettings_ = com::PropertyBag();
    for (const QString& key : bag.keys())
        if (!isReadKey(key)) lookSettings_.write(key, bag.readProperty(key, {}));
    redraw();
}

void KestrelButton::setHoverHighlight(int32_t value) {
    hoverHighlight_ = value;
    redraw();
}

void KestrelButton::paint(QPainter& painter) {
    ButtonFace look;
    look.caption = caption_;
    look.font = Font().toQFont();
    look.face = rt::toQColor(BackColor());
    // Only exactly 1 highlights; a value of 2 or -1 draws the button normally.
    look.highlighted = hoverHighlight_ == 1;
    look.text = rt::toQColor(look.highlighted ? hoverForeColor_ : ForeColor());
    look.pressed = pressed_;
    look.enabled = effectiveEnabled();
    paintButtonFace(painter, QRect(QPoint(0, 0), pixelRect().size()), look);
}

void KestrelButton::mouseDown(int button, int, double, double) {
    if (button != forms::LeftButton) return;
    pressed_ = true;
    redraw();
}

void KestrelButton::mouseMove(int button, int shift, double x, double y) {
    if (!isInside(x, y)) {
        // Dragged out with a button held: the pointer has left although the mouse stays ours.
        if (pointerInside_) pointerLeft();
        return;
    }
    // MouseOver is raised for every move inside, not just on entry.
    pointerInside_ = true;
    forms::callHandler(MouseOver, button, shift, x, y);
}

void KestrelButton::mouseUp(int button, int, double, double) {
    // A release with no press of ours, such as one begun outside the button, changes nothing.
    if (button != forms::LeftButton || !pressed_) return;
    pressed_ = false;
    redraw();
}

void KestrelButton::click() {
    if (!effectiveEnabled()) return;
    forms::callHandler(Click);
}

bool KestrelButton::hostEvent(QEvent* event) {
    // Only a Leave that arrives while the pointer is marked inside is passed to the form's
    // dispatcher to run pointerLeft. Every event still goes on to the base class.
    if (event->type() == QEvent::Leave && pointerInside_) forms::dispatchEvent(form(), [this] { pointerLeft(); });
    return CustomControl::hostEvent(event);
}

void KestrelButton::enabledChanged() {
    CustomControl::enabledChanged();
    // A disabled widget gets no mouse: forget a press or a pointer it will not see leave.
    if (!Enabled()) {
        pressed_ = false;
        pointerInside_ = false;
    }
    redraw();
}

bool KestrelButton::isInside(double x, double y) const {
    // The right and bottom edges are outside: with a scale width of 1335, x = 1335 no longer
    // counts.
    return x >= 0 && y >= 0 && x < ScaleWidth() && y < ScaleHeight();
}

void KestrelButton::pointerLeft() {
    pointerInside_ = false;
    forms::callHandler(MouseLeave);
}

void KestrelButton::redraw() {
    if (QWidget* w = widget()) w->update();
}

}  // namespace comctl
