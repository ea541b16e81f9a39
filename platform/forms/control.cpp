/*
 * Holds a control's place as a twips rectangle and converts it to and from the container's
 * coordinate unit on each read and write. Each place change after construction goes through
 * setPlaceTwips, which checks the size, rounds windowed controls to whole pixels, and calls
 * placeChanged with the old pixel rectangle only when something differs. The other setters store
 * their value and call a virtual hook that the control kinds override. Stacking and repainting are
 * handed to the container, which the control joins in its constructor and leaves in its
 * destructor.
 */
#include "forms/control.h"

#include "forms/container.h"
#include "forms/mouse_pointer.h"
#include "runtime/errors.h"

namespace forms {

Control::Control(forms::Container* container, const Rect& place, bool windowed)
    : container_(container), windowed_(windowed) {
    // Joining here puts the control at the bottom of its group in the container's order.
    container_->adopt(this);
    // The first place is stored directly and no placeChanged runs; a virtual call here could not
    // reach the derived kind, which is not built yet.
    Rect twips{fromUnit(place.left, unit()), fromUnit(place.top, unit()), fromUnit(place.width, unit()),
               fromUnit(place.height, unit())};
    if (windowed_) {
        twips = {twipsFromPixels(pixelsFromTwips(twips.left)), twipsFromPixels(pixelsFromTwips(twips.top)),
                 twipsFromPixels(pixelsFromTwips(twips.width)), twipsFromPixels(pixelsFromTwips(twips.height))};
    }
    twips_ = twips;
}

// Leaving the container also drops a capture that still points at this control.
Control::~Control() { container_->forget(this); }

forms::Form* Control::form() const { return container_->containerForm(); }

int Control::unit() const { return container_->coordinateUnit(); }

// Reads convert the stored twips with the container's current unit, so a change of unit changes
// what these return but not the place itself.
double Control::Left() const { return toUnit(twips_.left, unit()); }
double Control::Top() const { return toUnit(twips_.top, unit()); }
double Control::Width() const { return toUnit(twips_.width, unit()); }
double Control::Height() const { return toUnit(twips_.height, unit()); }

void Control::setLeft(double value) {
    // Each single-edge setter changes one field of a copy and goes through setPlaceTwips, so all
    // share its check, rounding and hook.
    Rect r = twips_;
    r.left = fromUnit(value, unit());
    setPlaceTwips(r);
}

void Control::setTop(double value) {
    Rect r = twips_;
    r.top = fromUnit(value, unit());
    setPlaceTwips(r);
}

void Control::setWidth(double value) {
    Rect r = twips_;
    r.width = fromUnit(value, unit());
    setPlaceTwips(r);
}

void Control::setHeight(double value) {
    Rect r = twips_;
    r.height = fromUnit(value, unit());
    setPlaceTwips(r);
}

void Control::Move(double left, double top, std::optional<double> width, std::optional<double> height) {
    Rect r = twips_;
    r.left = fromUnit(left, unit());
    r.top = fromUnit(top, unit());
    // A width or height left out keeps the current one.
    if (width) r.width = fromUnit(*width, unit());
    if (height) r.height = fromUnit(*height, unit());
    setPlaceTwips(r);
}

void Control::setPlaceTwips(const Rect& requested) {
    // Only a negative size raises; a zero width or height is accepted.
    if (requested.width < 0 || requested.height < 0) rt::raise(rt::ErrInvalidPropertyValue);
    Rect r = requested;
    if (windowed_) {
        // Windows live in whole pixels: what is stored is what reads back.
        r = {twipsFromPixels(pixelsFromTwips(r.left)), twipsFromPixels(pixelsFromTwips(r.top)),
             twipsFromPixels(pixelsFromTwips(r.width)), twipsFromPixels(pixelsFromTwips(r.height))};
    }
    // Compared after rounding, so a place that rounds to the same pixels calls no hook.
    if (r.left == twips_.left && r.top == twips_.top && r.width == twips_.width && r.height == twips_.height) return;
    // Taken before twips_ changes, so the hook receives the area the control covered before the
    // move.
    const QRect oldPixels = pixelRect();
    const bool sizeChanged = r.width != twips_.width || r.height != twips_.height;
    twips_ = r;
    placeChanged(oldPixels, sizeChanged);
}

Rect Control::twipsRect() const { return twips_; }

QRect Control::pixelRect() const {
    return QRect(pixelsFromTwips(twips_.left), pixelsFromTwips(twips_.top), pixelsFromTwips(twips_.width),
                 pixelsFromTwips(twips_.height));
}

void Control::setVisible(bool visible) {
    // Setting the same visibility again calls no hook; setEnabled below works the same way.
    if (visible == visible_) return;
    visible_ = visible;
    visibilityChanged();
}

void Control::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    enabledChanged();
}

bool Control::effectiveEnabled() const { return enabled_ && container_->containerEnabled(); }

bool Control::effectiveVisible() const {
    if (!visible_) return false;
    // A container that is itself a control passes the question upward; any other container counts
    // as visible.
    const auto* parent = dynamic_cast<const Control*>(container_);
    return parent ? parent->effectiveVisible() : true;
}

void Control::setToolTipText(const QString& text) {
    toolTip_ = text;
    lookChanged();
}

void Control::setMousePointer(int code) {
    // The cursor it returns is dropped; the call comes first so pointer_ keeps its old code when
    // the code is refused.
    cursorFor(code, mouseIcon_);  // refuses codes the platform does not know
    pointer_ = code;
    lookChanged();
}

void Control::setMouseIcon(const CursorPicture& picture) {
    mouseIcon_ = picture;
    lookChanged();
}

void Control::setFont(const forms::Font& font) {
    font_ = font;
    qtFont_ = font.toQFont();
    lookChanged();
}

void Control::setForeColor(rt::OleColor color) {
    foreColor_ = color;
    lookChanged();
}

void Control::setBackColor(rt::OleColor color) {
    backColor_ = color;
    lookChanged();
}

// The container reorders its list, then raises the widgets or repaints the control's area.
void Control::ZOrder(int position) { container_->restack(this, position); }
void Control::stackAbove(const Control& sibling) { container_->restackNextTo(this, &sibling, true); }
void Control::stackBelow(const Control& sibling) { container_->restackNextTo(this, &sibling, false); }

// The cursor is built from the pointer code and icon on each call.
std::optional<QCursor> Control::cursor() const { return cursorFor(pointer_, mouseIcon_); }

void Control::repaintArea(const QRect& pixels) const { container_->repaintClient(pixels); }

// The default hooks do nothing; each kind overrides those it needs.
void Control::placeChanged(const QRect&, bool) {}
void Control::lookChanged() {}
void Control::visibilityChanged() {}
void Control::enabledChanged() {}

}  // namespace forms
