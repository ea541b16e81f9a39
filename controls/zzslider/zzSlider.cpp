/*
 * Implements a value control drawn as a track (a twips-scaled picture box) whose label child is
 * sized as a fill in proportion to Value, with a focus rectangle drawn inside the track. Mouse
 * events from the slider, the track and the fill all go to MouseRoutine, and track key presses go
 * to picBackGround_KeyDown. Both turn input into a target through sliderrules and pass it to
 * setValue, which clamps and rounds it, lays out the fill, sets the fill's tooltip and raises
 * Change. m_Busy is set only by the mouse path and cleared at the end of setValue, so mouse input
 * is ignored while an assignment it started is still running. Properties are loaded and saved
 * through a property bag by writing fields and child controls directly, without the setters'
 * notifications.
 */
#include "zzslider/zzSlider.h"

#include "runtime/errors.h"
#include "runtime/msgbox.h"
#include "runtime/numbers.h"
#include "zzslider/slider_rules.h"

namespace {

// These names match the event list registered with com::UserControl in the constructor, and
// RaiseEvent uses them for that reason.
const QString EventChange = QStringLiteral("Change");
const QString EventClick = QStringLiteral("Click");
const QString EventSliderScroll = QStringLiteral("SliderScroll");

// The stored form of a font is the face as the control draws it; reading one back gives the
// point size that draws at that pixel height (11 px -> 8.25 pt).
QFont storedFont(const forms::Font& font) { return font.toQFont(); }

// A stored pixel size is converted to points at 96 pixels per inch; when no pixel size is set, the
// stored point size is used unchanged.
forms::Font fontFromStored(const QFont& stored) {
    forms::Font font;
    font.name = stored.family();
    font.size = stored.pixelSize() > 0 ? stored.pixelSize() * 72.0 / 96.0 : stored.pointSizeF();
    font.weight = stored.weight();
    // Bold is derived from the weight, so any weight at or above QFont::Bold reads back as bold.
    font.bold = stored.weight() >= QFont::Bold;
    font.italic = stored.italic();
    font.underline = stored.underline();
    font.strikethrough = stored.strikeOut();
    return font;
}

}  // namespace

// The fill label starts at the track's left edge, as wide as 255 twips and as tall as the track;
// sizeChanged then fits the track to the slider.
zzSlider::zzSlider(forms::Container* container, const forms::Rect& place)
    : CustomControl(container, place),
      com::UserControl({EventChange, EventClick, EventSliderScroll}),
      picBackGround(this, {.left = 0, .top = 0, .width = 4815, .height = 615}),
      focusFrame(&picBackGround),
      lblSlider(&picBackGround, {.left = 0, .top = 0, .width = 255, .height = 615}) {
    picBackGround.setBackColor(0xFFFFFF);
    // The track measures in twips, so its mouse coordinates and its size share one unit.
    picBackGround.setScaleMode(forms::ScaleTwips);
    lblSlider.setCaption(QString());
    // An empty caption with an opaque back style makes the label a plain rectangle of SliderColor.
    lblSlider.setBackStyle(forms::BackOpaque);
    // The track takes the focus and the keys for the whole slider.
    setFocusable(false);

    // Fill coordinates are relative to the label, so its top is added to Y to express the point in
    // track coordinates before the value is computed.
    lblSlider.MouseMove = [this](int Button, int, double X, double Y) { MouseRoutine(Button, X, Y + lblSlider.Top()); };
    // Release shares the move handler, so letting go of the button also sets the value at the
    // release point.
    lblSlider.MouseUp = lblSlider.MouseMove;
    lblSlider.Click = [this] { RaiseEvent(EventClick); };
    picBackGround.MouseMove = [this](int Button, int, double X, double Y) { MouseRoutine(Button, X, Y); };
    picBackGround.MouseUp = picBackGround.MouseMove;
    picBackGround.Click = [this] { RaiseEvent(EventClick); };
    picBackGround.KeyDown = [this](int& KeyCode, int Shift) { picBackGround_KeyDown(KeyCode, Shift); };
    picBackGround.GotFocus = [this] { UserControl_EnterFocus(); };
    picBackGround.LostFocus = [this] { UserControl_ExitFocus(); };

    m_HasFocus = false;
    // The track is sized to the slider's initial area and the focus frame is made to cover it.
    sizeChanged();
}

// ---- properties -----------------------------------------------------------------------------

void zzSlider::setBackColor(rt::OleColor New_BackColor) {
    picBackGround.setBackColor(New_BackColor);
    PropertyChanged(QStringLiteral("BackColor"));
}

void zzSlider::setForeColor(rt::OleColor New_ForeColor) {
    lblSlider.setForeColor(New_ForeColor);
    PropertyChanged(QStringLiteral("ForeColor"));
}

void zzSlider::setEnabled(bool New_Enabled) {
    CustomControl::setEnabled(New_Enabled);
    PropertyChanged(QStringLiteral("Enabled"));
}

void zzSlider::setFont(const forms::Font& New_Font) {
    lblSlider.setFont(New_Font);
    PropertyChanged(QStringLiteral("Font"));
}

void zzSlider::setBorderStyle(int32_t New_BorderStyle) {
    picBackGround.setBorderStyle(New_BorderStyle);
    PropertyChanged(QStringLiteral("BorderStyle"));
}

void zzSlider::setMousePointer(int32_t New_MousePointer) {
    CustomControl::setMousePointer(New_MousePointer);
    picBackGround.setMousePointer(New_MousePointer);
    lblSlider.setMousePointer(New_MousePointer);
    PropertyChanged(QStringLiteral("MousePointer"));
}

void zzSlider::setSliderColor(rt::OleColor New_SliderColor) {
    lblSlider.setBackColor(New_SliderColor);
    PropertyChanged(QStringLiteral("SliderColor"));
}

void zzSlider::setMaxValue(float New_MaxValue) {
    m_MaxValue = New_MaxValue;
    // Unlike most setters, a failure raised by the host's change handler is caught and shown here
    // instead of being passed on.
    reportChange(QStringLiteral("MaxValue"));
}

void zzSlider::setMinValue(float New_MinValue) {
    // Any runtime error from the change notification is caught and shows a fixed message; the
    // field is already assigned by then.
    try {
        m_MinValue = New_MinValue;
        PropertyChanged(QStringLiteral("MinValue"));
    } catch (const rt::RuntimeError&) {
        showCaughtError(QStringLiteral("Invalid Property Value."));
    }
}

void zzSlider::setValue(float New_Value) {
    // The stored value is the input clamped to the range and rounded to m_RoundValue places by
    // sliderrules; the change is reported before the fill is laid out.
    m_Value = sliderrules::assignedValue(New_Value, m_MinValue, m_MaxValue, m_RoundValue);
    PropertyChanged(QStringLiteral("Value"));
    LayoutFill(m_Value);
    // The fill's tooltip shows the value as text, while the track's tooltip keeps ToolTipText.
    lblSlider.setToolTipText(rt::CStr(m_Value));
    RaiseEvent(EventChange);
    // Busy is cleared only after Change has been raised, so a mouse event arriving from inside a
    // Change handler of a drag is still ignored.
    m_Busy = false;
}

void zzSlider::setSliderStyle(int32_t New_SliderStyle) {
    // At run time the error is raised before anything changes.
    if (Ambient().userMode) rt::raise(rt::ErrNotSettableAtRunTime);
    const bool differs = New_SliderStyle != m_SliderStyle;
    m_SliderStyle = New_SliderStyle;
    PropertyChanged(QStringLiteral("SliderStyle"));
    // When the style does not change, the notification has still been sent, but nothing is moved.
    if (!differs) return;
    // Turning the slider: the old width becomes the height (the resize fits the track), and
    // the fill starts empty at its new edge.
    const double oldWidth = Width(), oldHeight = Height();
    // Width and height are swapped, so a 4815 by 615 horizontal slider becomes 615 by 4815.
    Move(Left(), Top(), oldHeight, oldWidth);
    if (m_SliderStyle == sliderrules::Horizontal) {
        lblSlider.setHeight(picBackGround.Height());
        lblSlider.setWidth(0);
    } else if (m_SliderStyle == sliderrules::Vertical) {
        lblSlider.setWidth(picBackGround.Width());
        lblSlider.setHeight(0);
        // A vertical fill grows upward, so an empty one sits at the track's bottom edge with zero
        // height.
        lblSlider.setTop(picBackGround.Height() + picBackGround.Top());
    }
}

void zzSlider::setSmallChange(float New_SmallChange) {
    // A negative value is refused: the field takes 1, the change is reported, then the box.
    const bool refused = New_SmallChange < 0;
    m_SmallChange = refused ? 1 : New_SmallChange;
    // The refusal box only follows a successful notification; if the host's handler failed, only
    // that error's message is shown.
    if (reportChange(QStringLiteral("SmallChange")) && refused) showRefusedValue();
}

void zzSlider::setLargeChange(float New_LargeChange) {
    // A negative value is refused: the field takes 1, the change is reported, then the box.
    const bool refused = New_LargeChange < 0;
    m_LargeChange = refused ? 1 : New_LargeChange;
    if (reportChange(QStringLiteral("LargeChange")) && refused) showRefusedValue();
}

void zzSlider::setRoundValue(int16_t New_RoundValue) {
    // A negative value is refused: the field takes 0, the change is reported, then the box.
    const bool refused = New_RoundValue < 0;
    m_RoundValue = refused ? 0 : New_RoundValue;
    if (reportChange(QStringLiteral("RoundValue")) && refused) showRefusedValue();
}

void zzSlider::setToolTipText(const QString& New_ToolTipText) {
    m_ToolTipText = New_ToolTipText;
    picBackGround.setToolTipText(New_ToolTipText);
    PropertyChanged(QStringLiteral("ToolTipText"));
}

// A failure of the host's change handler is shown, not passed on; false when there was one.
bool zzSlider::reportChange(const QString& name) {
    try {
        PropertyChanged(name);
        return true;
    } catch (const rt::RuntimeError& e) {
        // The message shows the runtime error's number, then its description.
        showCaughtError(QStringLiteral("%1 : %2").arg(e.number()).arg(e.description()));
        return false;
    }
}

void zzSlider::showRefusedValue() {
    showCaughtError(QStringLiteral("%1 : %2")
                        .arg(rt::ErrInvalidPropertyValue)
                        .arg(rt::errorDescription(rt::ErrInvalidPropertyValue)));
}

void zzSlider::showCaughtError(const QString& text) { rt::MsgBox(text, rt::MsgBoxOkOnly); }

// ---- fill, mouse and keys ------------------------------------------------------------------

void zzSlider::LayoutFill(float v) {
    const sliderrules::FillRect current{float(lblSlider.Left()), float(lblSlider.Top()), float(lblSlider.Width()),
                                        float(lblSlider.Height())};
    // fillFor computes the fill's rectangle from the value, the range, the style and the track
    // size, and receives the current rectangle as well.
    const auto fill = sliderrules::fillFor(v, m_MinValue, m_MaxValue, m_SliderStyle, float(picBackGround.Width()),
                                           float(picBackGround.Height()), current);
    // When fillFor gives no rectangle, the fill keeps its current place and size.
    if (fill) lblSlider.Move(fill->left, fill->top, fill->width, fill->height);
}

void zzSlider::MouseRoutine(int Button, double X, double Y) {
    // Input from other buttons, input during a mouse-driven assignment, and input when MinValue
    // exceeds MaxValue return before SliderScroll is raised.
    if (Button != forms::LeftButton || m_Busy || m_MinValue > m_MaxValue) return;
    // The fill's cross dimension is restored to the full track before the value is computed.
    if (m_SliderStyle == sliderrules::Horizontal)
        lblSlider.setHeight(picBackGround.Height());
    else if (m_SliderStyle == sliderrules::Vertical)
        lblSlider.setWidth(picBackGround.Width());
    const sliderrules::TrackMetrics track{float(picBackGround.Width()), float(picBackGround.Height()),
                                          float(picBackGround.Top()), float(rt::TwipsPerPixel),
                                          float(rt::TwipsPerPixel)};
    // mouseValue converts the point to a value along the track for the current style; an empty
    // result means no assignment.
    const auto target = sliderrules::mouseValue(m_SliderStyle, float(X), float(Y), track, m_MinValue, m_MaxValue);
    if (target) {
        m_Busy = true;
        setValue(*target);
    }
    // SliderScroll follows every accepted mouse event, even one that produced no value, and comes
    // after the Change of that event.
    RaiseEvent(EventSliderScroll);
}

void zzSlider::mouseDown(int button, int, double x, double y) { MouseRoutine(button, x, y); }
void zzSlider::mouseMove(int button, int, double x, double y) { MouseRoutine(button, x, y); }
void zzSlider::click() { RaiseEvent(EventClick); }

void zzSlider::picBackGround_KeyDown(int& KeyCode, int) {
    // keyValue steps from the current value by SmallChange or LargeChange according to the key; a
    // key it does not handle yields nothing and leaves Value alone.
    const auto target = sliderrules::keyValue(KeyCode, m_Value, m_SmallChange, m_LargeChange);
    if (target) setValue(*target);
}

// ---- focus ------------------------------------------------------------------------------------

// Focus given to the slider itself (by its host's SetFocus) belongs to the track.
void zzSlider::gotFocus() { picBackGround.SetFocus(); }

void zzSlider::UserControl_EnterFocus() {
    m_HasFocus = true;
    UserControl_Paint();
}

void zzSlider::UserControl_ExitFocus() {
    m_HasFocus = false;
    // The slider and the track are cleared and the frame erased; the following paint call then
    // returns at once, because m_HasFocus is now false.
    Cls();
    picBackGround.Cls();
    focusFrame.Erase();
    UserControl_Paint();
}

// The painter is not used; the focus rectangle is drawn through focusFrame.
void zzSlider::paint(QPainter&) { UserControl_Paint(); }

void zzSlider::UserControl_Paint() {
    if (!m_HasFocus) return;
    // Three pixels inside the slider's edges, in pixels of the track.
    const int right = rt::CLng(Width()) / rt::TwipsPerPixel - 3;
    const int bottom = rt::CLng(Height()) / rt::TwipsPerPixel - 3;
    focusFrame.DrawFocusRect(3, 3, right, bottom);
}

void zzSlider::sizeChanged() {
    // The track fills the slider's scale area, and the focus frame then covers the track's own
    // scale area.
    picBackGround.setWidth(ScaleWidth());
    picBackGround.setHeight(ScaleHeight());
    focusFrame.Cover(picBackGround.ScaleWidth(), picBackGround.ScaleHeight());
}

// ---- persistence ----------------------------------------------------------------------------

void zzSlider::InitProperties() {
    // Only the fields are reset; the colours, font, border and pointer of the child controls keep
    // what they have.
    m_SliderStyle = 0;
    m_MaxValue = 0;
    m_MinValue = 0;
    m_Value = 0;
    m_ToolTipText = QString();
    m_SmallChange = 0;
    m_LargeChange = 0;
    m_RoundValue = 0;
}

void zzSlider::ReadProperties(const com::PropertyBag& PropBag) {
    const auto read = [&](const char* key, const com::Variant& defaultValue) {
        return PropBag.readProperty(QString::fromLatin1(key), defaultValue);
    };
    // Each read falls back to the given default when the bag has no entry for the key.
    picBackGround.setBackColor(read("BackColor", com::Variant::fromColor(0xFFFFFF)).toColor());
    lblSlider.setForeColor(read("ForeColor", com::Variant::fromColor(0x80000012)).toColor());
    // The base setter is used so that loading sends no property-change notifications.
    CustomControl::setEnabled(read("Enabled", true).toBool());
    lblSlider.setFont(fontFromStored(read("Font", Ambient().font).toFont()));
    picBackGround.setBorderStyle(read("BorderStyle", int16_t(1)).toInt16());
    CustomControl::setMousePointer(read("MousePointer", int16_t(0)).toInt16());
    lblSlider.setBackColor(read("SliderColor", com::Variant::fromColor(0x8000000F)).toColor());
    m_MaxValue = read("MaxValue", 0.0f).toFloat();
    m_MinValue = read("MinValue", 0.0f).toFloat();
    // Value is stored as read, with no clamping, rounding, layout or Change event.
    m_Value = read("Value", 0.0f).toFloat();
    m_SliderStyle = read("SliderStyle", int32_t(0)).toInt32();
    m_SmallChange = read("SmallChange", 1.0f).toFloat();
    m_LargeChange = read("LargeChange", 1.0f).toFloat();
    m_ToolTipText = read("ToolTipText", "").toString();
    m_RoundValue = read("RoundValue", int16_t(0)).toInt16();

    picBackGround.setToolTipText(m_ToolTipText);
    // The stored Value shows only from the next assignment: the fill starts empty.
    if (m_SliderStyle == sliderrules::Horizontal) {
        lblSlider.setWidth(0);
        // The fill is reset to an empty strip along the track's edge for the loaded style.
        lblSlider.setHeight(picBackGround.Height());
    } else if (m_SliderStyle == sliderrules::Vertical) {
        lblSlider.setHeight(0);
        lblSlider.setWidth(picBackGround.Width());
    }
}

// Each property is written with its default, the same default that ReadProperties uses for it, so
// a value equal to its default round-trips.
void zzSlider::WriteProperties(com::PropertyBag& PropBag) {
    const auto write = [&](const char* key, const com::Variant& value, const com::Variant& defaultValue) {
        PropBag.writeProperty(QString::fromLatin1(key), value, defaultValue);
    };
    write("BackColor", com::Variant::fromColor(picBackGround.BackColor()), com::Variant::fromColor(0xFFFFFF));
    write("ForeColor", com::Variant::fromColor(lblSlider.ForeColor()), com::Variant::fromColor(0x80000012));
    // The base control's Enabled is saved, the same value that setEnabled and ReadProperties set.
    write("Enabled", CustomControl::Enabled(), true);
    // Both sides in the stored form, so that a fill keeping the host's font is not written.
    write("Font", storedFont(lblSlider.Font()), storedFont(fontFromStored(Ambient().font)));
    write("BorderStyle", int16_t(picBackGround.BorderStyle()), int16_t(1));
    write("MousePointer", int16_t(CustomControl::MousePointer()), int16_t(0));
    write("SliderColor", com::Variant::fromColor(lblSlider.BackColor()), com::Variant::fromColor(0x8000000F));
    write("MaxValue", m_MaxValue, 0.0f);
    write("MinValue", m_MinValue, 0.0f);
    write("Value", m_Value, 0.0f);
    write("SliderStyle", m_SliderStyle, int32_t(0));
    write("SmallChange", m_SmallChange, 1.0f);
    write("LargeChange", m_LargeChange, 1.0f);
    write("ToolTipText", m_ToolTipText, "");
    write("RoundValue", m_RoundValue, int16_t(0));
}
