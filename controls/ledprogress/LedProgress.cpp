#include "ledprogress/LedProgress.h"

#include "ledprogress/led_drawing.h"
#include "runtime/colors.h"
#include "runtime/numbers.h"
#include "system/regions/regions.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace {
const rt::OleColor BorderGrey = rt::RGB(190, 190, 190);
int wholePixels(double v) { return static_cast<int>(rt::roundHalfEven(v)); }
}  // namespace

LedProgress::LedProgress(forms::Container* container, const forms::Rect& place) : CustomControl(container, place) {
    setBackColor(rt::TitleBarText);  // shows between the segments and beyond the fill
    // Initialize
    m_ZoneYellow = 70;
    m_ZoneRed = 90;
}

LedProgress::~LedProgress() {
    // Terminate: the rotated font is the one drawing object that outlives a drawing.
    m_RotatedFont.reset();
}

void LedProgress::setZoneYellow(int16_t New_ZoneYellow) {
    m_ZoneYellow = New_ZoneYellow;
    PropertyChanged(QStringLiteral("ZoneYellow"));
    DrawLeds();
}

void LedProgress::setZoneRed(int16_t New_ZoneRed) {
    m_ZoneRed = New_ZoneRed;
    PropertyChanged(QStringLiteral("ZoneRed"));
    DrawLeds();
}

void LedProgress::setOrientation(int32_t New_Orientacion) {
    m_Orientation = New_Orientacion;
    PropertyChanged(QStringLiteral("Orientation"));
    // Turning the bar: the old width becomes the height (the resize redraws and reshapes it).
    const double oldWidth = Width(), oldHeight = Height();
    Move(Left(), Top(), oldHeight, oldWidth);
    if (New_Orientacion == 1) makeRotatedFont();
    DrawLeds();
}

void LedProgress::setShowText(bool New_ShowText) {
    m_ShowText = New_ShowText;
    PropertyChanged(QStringLiteral("ShowText"));
    DrawLeds();
}

void LedProgress::setValue(int16_t New_Value) {
    // The mixer panel sets every bar on every tick; the same value drawn again changes no pixel.
    const bool looksTheSame = New_Value == m_Value && m_Drawn && !m_DrawPending;
    m_Value = New_Value;
    PropertyChanged(QStringLiteral("Value"));
    if (!looksTheSame) DrawLeds();
}

void LedProgress::DrawLeds() {
    if (!widget()->isVisible()) {
        m_DrawPending = true;
        return;
    }
    m_DrawPending = false;
    m_Drawn = true;
    ledbar::LedLook look;
    look.width = wholePixels(ScaleWidth());
    look.height = wholePixels(ScaleHeight());
    look.orientation = m_Orientation;
    look.value = m_Value;
    look.zoneYellow = m_ZoneYellow;
    look.zoneRed = m_ZoneRed;
    look.showText = m_ShowText;
    look.background = rt::toQColor(BackColor());
    const QFont controlFont = Font().toQFont();
    drawWith([&](QPainter& painter) { ledbar::DrawLeds(painter, look, controlFont, m_RotatedFont); });
}

void LedProgress::ReadProperties(const com::PropertyBag& PropBag) {
    // Straight into the fields: no swap, no redraw (the Resize and Show that follow draw).
    m_Orientation = PropBag.readProperty(QStringLiteral("Orientation"), int32_t(0)).toInt32();
    m_ShowText = PropBag.readProperty(QStringLiteral("ShowText"), false).toBool();
    m_Value = PropBag.readProperty(QStringLiteral("Value"), int16_t(0)).toInt16();
    m_ZoneYellow = PropBag.readProperty(QStringLiteral("ZoneYellow"), int16_t(70)).toInt16();
    m_ZoneRed = PropBag.readProperty(QStringLiteral("ZoneRed"), int16_t(90)).toInt16();
    if (m_Orientation == 1) makeRotatedFont();
}

void LedProgress::WriteProperties(com::PropertyBag& PropBag) {
    PropBag.writeProperty(QStringLiteral("Orientation"), m_Orientation, int32_t(0));
    PropBag.writeProperty(QStringLiteral("ShowText"), m_ShowText, false);
    PropBag.writeProperty(QStringLiteral("Value"), m_Value, int16_t(0));
    PropBag.writeProperty(QStringLiteral("ZoneYellow"), m_ZoneYellow, int16_t(70));
    PropBag.writeProperty(QStringLiteral("ZoneRed"), m_ZoneRed, int16_t(90));
}

void LedProgress::shown() {
    setForeColor(BorderGrey);
    setScaleMode(forms::ScalePixels);
    UserControl_Resize();
}

void LedProgress::sizeChanged() { UserControl_Resize(); }

bool LedProgress::hostEvent(QEvent* event) {
    const bool handled = CustomControl::hostEvent(event);  // the first Show draws by itself
    if (event->type() == QEvent::Show && m_DrawPending) DrawLeds();
    return handled;
}

void LedProgress::UserControl_Resize() {
    // One pixel beyond the client area on the right and at the bottom: the region's own right
    // and bottom edges are excluded.
    const int right = wholePixels(ScaleWidth() + 1);
    const int bottom = wholePixels(ScaleHeight() + 1);
    sys::SetWindowRgn(hWnd(), sys::CreateRoundRectRgn(0, 0, right, bottom, 5, 5), 0);
    DrawLeds();
}

void LedProgress::makeRotatedFont() {
    m_RotatedFont.reset();  // an earlier one goes first
    m_RotatedFont = ledbar::rotatedLedFont();
}
