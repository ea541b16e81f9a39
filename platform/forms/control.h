#pragma once
// The common part of every control placed in a window: its place in its container, visibility,
// enabled state, tooltip, mouse pointer, font and colours, and its index in a control array.
//
// Two kinds exist, as on the original platform:
//  - lightweight controls (Label, Image) have no window of their own: their container paints
//    them and hit-tests them. They keep their place in exact twips.
//  - windowed controls (PictureBox, Frame, TextBox, ComboBox, CheckBox, OptionButton,
//    CommandButton, CustomControl, HostedControl) own a QWidget. They are held in whole pixels
//    and read back rounded.
// Within a container every windowed control lies above every lightweight one; within each
// group a control created earlier lies above one created later and takes the mouse where they
// overlap. Creation order is the order of the members in the window class, so declare controls
// in the window description's stored order (topmost first), containers before their contents.
#include "forms/font.h"
#include "forms/mouse_pointer.h"
#include "forms/picture.h"
#include "forms/units.h"
#include "runtime/colors.h"

#include <QCursor>
#include <QRect>
#include <QString>
#include <optional>

namespace forms {

class Container;
class Form;

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    forms::Container* container() const { return container_; }
    forms::Form* form() const;
    bool isWindowed() const { return windowed_; }

    // Index within a control array; -1 for a control that is not in one.
    int Index() const { return index_; }
    void setIndex(int index) { index_ = index; }

    // Place and size in the container's unit. A negative width or height raises error 380.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double value);
    void setTop(double value);
    void setWidth(double value);
    void setHeight(double value);
    void Move(double left, double top, std::optional<double> width = {}, std::optional<double> height = {});

    bool Visible() const { return visible_; }
    void setVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, and every container up to the window enabled too.
    bool effectiveEnabled() const;
    // Visible, and every container up to the window visible too (the window itself aside).
    bool effectiveVisible() const;

    const QString& ToolTipText() const { return toolTip_; }
    void setToolTipText(const QString& text);

    int MousePointer() const { return pointer_; }
    void setMousePointer(int code);  // error 380 for an unknown code
    const CursorPicture& MouseIcon() const { return mouseIcon_; }
    void setMouseIcon(const CursorPicture& picture);

    const forms::Font& Font() const { return font_; }
    void setFont(const forms::Font& font);
    // The font as Qt draws it (made once per font change: text is drawn on every tick).
    const QFont& qtFont() const { return qtFont_; }
    rt::OleColor ForeColor() const { return foreColor_; }
    void setForeColor(rt::OleColor color);
    rt::OleColor BackColor() const { return backColor_; }
    void setBackColor(rt::OleColor color);

    // 0 brings the control to the top of its group (windowed or lightweight), 1 sends it to
    // the bottom.
    void ZOrder(int position = 0);
    // Places the control directly above or below a sibling of the same group.
    void stackAbove(const Control& sibling);
    void stackBelow(const Control& sibling);

    // The cursor this control shows, or nothing to show its container's.
    std::optional<QCursor> cursor() const;

    // Exact place in twips inside the container's client area, and in whole pixels.
    Rect twipsRect() const;
    QRect pixelRect() const;

protected:
    Control(forms::Container* container, const Rect& place, bool windowed);

    // Hooks for the kinds: the place, the look or the visibility changed.
    virtual void placeChanged(const QRect& oldPixels, bool sizeChanged);
    virtual void lookChanged();
    virtual void visibilityChanged();
    virtual void enabledChanged();

    // Sets the place in twips of the container's client area (windowed controls round it to
    // whole pixels); error 380 for a negative size.
    void setPlaceTwips(const Rect& twips);

    // Repaints the control's area in its container (lightweight controls).
    void repaintArea(const QRect& pixels) const;

private:
    friend class Container;
    int unit() const;

    forms::Container* container_;
    bool windowed_;
    Rect twips_;  // lightweight controls: exact; windowed ones: whole pixels x 15
    int index_ = -1;
    bool visible_ = true;
    bool enabled_ = true;
    QString toolTip_;
    int pointer_ = PointerDefault;
    CursorPicture mouseIcon_;
    forms::Font font_;
    QFont qtFont_ = font_.toQFont();
    rt::OleColor foreColor_ = 0x80000012;  // button text
    rt::OleColor backColor_ = 0x8000000F;  // button face
};

}  // namespace forms
