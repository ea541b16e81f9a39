#pragma once
// KestrelButton: the owner-drawn button of the outside button library. The windows place it like
// any of their controls and hand it the design values their descriptions store, under the
// library's own property-bag keys:
//
//   comctl::KestrelButton KestrelButton1{this, {.left = 2280, .top = 0, .width = 1335, .height = 375}};
//   KestrelButton1.load({{"tx", "MP3"}, {"font", timesNewRoman}, {"bcol", com::Variant::fromColor(0xFFFFFF)},
//                        {"fcol", com::Variant::fromColor(0)}, {"fcolo", com::Variant::fromColor(0)},
//                        {"enab", true}, {"btype", 8}});
//   KestrelButton1.Click = [this] { KestrelButton1_Click(); };
//   s1.MouseOver = [this](int, int, double, double) { s1.setHoverHighlight(1); };
//   s1.MouseLeave = [this] { s1.setHoverHighlight(0); };
//
// Keys read: "tx" caption, "font" caption font, "bcol" face colour, "fcol" caption colour,
// "fcolo" caption colour while highlighted, "enab" enabled. Every other key (the library's own
// look settings: "btype", "bstyle", "coltype", "align", ...) is kept as stored and changes
// nothing in the drawing. A missing key reads as its default (empty caption, the control's font,
// the system's button face and button text colours, enabled).
//
// The button paints itself flat with the caption centred; the hover-highlight property draws it
// lighter with a light outline in the highlight caption colour. It takes no keyboard focus.
// Disabled (Enabled False, or "enab" False) it draws its caption greyed and raises no event.
#include "com/propertybag.h"
#include "forms/custom_control.h"
#include "forms/events.h"

#include <cstdint>

namespace comctl {

class KestrelButton : public forms::CustomControl {
public:
    KestrelButton(forms::Container* container, const forms::Rect& place);

    // The button's own events, in the order the library declares them: Click first.
    forms::Event Click;           // a left press and release on the enabled button
    forms::MouseEvent MouseOver;  // every pointer move over the button (in twips)
    forms::Event MouseLeave;      // the pointer left the button

    // Reads the stored design values; a value of the wrong kind raises error 13 (type mismatch)
    // and leaves the values read before it in place.
    void load(const com::PropertyBag& bag);

    const QString& Caption() const { return caption_; }
    rt::OleColor HoverForeColor() const { return hoverForeColor_; }
    // 1 draws the button highlighted, 0 (or any other value) normal.
    int32_t HoverHighlight() const { return hoverHighlight_; }
    void setHoverHighlight(int32_t value);
    // The stored look settings, as read.
    const com::PropertyBag& lookSettings() const { return lookSettings_; }

protected:
    void paint(QPainter& painter) override;
    void mouseDown(int button, int shift, double x, double y) override;
    void mouseMove(int button, int shift, double x, double y) override;
    void mouseUp(int button, int shift, double x, double y) override;
    void click() override;
    bool hostEvent(QEvent* event) override;
    void enabledChanged() override;

private:
    bool isInside(double x, double y) const;
    void pointerLeft();
    void redraw();

    QString caption_;
    rt::OleColor hoverForeColor_;
    int32_t hoverHighlight_ = 0;
    bool pressed_ = false;
    bool pointerInside_ = false;
    com::PropertyBag lookSettings_;
};

}  // namespace comctl
