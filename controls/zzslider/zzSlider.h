#pragma once
// zzSlider: a value between MinValue and MaxValue shown as a coloured fill that grows from the
// left edge of a track (SliderStyle 0) or from its bottom edge (SliderStyle 1). It serves as a
// progress bar and as a slider the user drags with the left button or moves with the arrow and
// page keys; there is no thumb, the fill is the indicator.
//
//     zzSlider Slider1{this, {.left = 600, .top = 4200, .width = 4815, .height = 600}};
//     Slider1.load(storedBag);                         // or initNew() for a new slider
//     Slider1.on("Change", [this] { Slider1_Change(); });
//     Slider1.setValue(42);
//
// Events, in order: Change (every Value assignment, also one that changes nothing), Click,
// SliderScroll (after every mouse event the slider takes, after the Change it caused).
#include "com/usercontrol.h"
#include "forms/custom_control.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "runtime/colors.h"
#include "runtime/handles.h"
#include "zzslider/focus_rectangle.h"

#include <QString>
#include <cstdint>

class zzSlider : public forms::CustomControl, public com::UserControl {
public:
    zzSlider(forms::Container* container, const forms::Rect& place);

    // The track's background.
    rt::OleColor BackColor() const { return picBackGround.BackColor(); }
    void setBackColor(rt::OleColor New_BackColor);
    // The fill's text colour (the fill has no caption, so nothing shows it).
    rt::OleColor ForeColor() const { return lblSlider.ForeColor(); }
    void setForeColor(rt::OleColor New_ForeColor);
    bool Enabled() const { return CustomControl::Enabled(); }
    void setEnabled(bool New_Enabled);
    const forms::Font& Font() const { return lblSlider.Font(); }
    void setFont(const forms::Font& New_Font);
    // The track's border: 0 none, 1 fixed single.
    int32_t BorderStyle() const { return picBackGround.BorderStyle(); }
    void setBorderStyle(int32_t New_BorderStyle);
    rt::Hwnd hwnd() const { return hWnd(); }
    // The platform's pointer codes; the slider, its track and its fill show it.
    int32_t MousePointer() const { return CustomControl::MousePointer(); }
    void setMousePointer(int32_t New_MousePointer);
    // The fill's colour.
    rt::OleColor SliderColor() const { return lblSlider.BackColor(); }
    void setSliderColor(rt::OleColor New_SliderColor);
    // The range; changing it re-clamps and redraws nothing until the next Value assignment.
    float MaxValue() const { return m_MaxValue; }
    void setMaxValue(float New_MaxValue);
    float MinValue() const { return m_MinValue; }
    void setMinValue(float New_MinValue);
    // Clamped to the range (the lower end wins when they are crossed), rounded to RoundValue
    // decimal places (halves to even); lays out the fill, then raises Change.
    float Value() const { return m_Value; }
    void setValue(float New_Value);
    // 0 horizontal, 1 vertical. Only while the host is being designed: at run time error 382.
    int32_t SliderStyle() const { return m_SliderStyle; }
    void setSliderStyle(int32_t New_SliderStyle);
    // Steps of the arrow keys and of the page keys, and the decimal places of Value; a negative
    // one is refused with a message (the step becomes 1, the places 0).
    float SmallChange() const { return m_SmallChange; }
    void setSmallChange(float New_SmallChange);
    float LargeChange() const { return m_LargeChange; }
    void setLargeChange(float New_LargeChange);
    int16_t RoundValue() const { return m_RoundValue; }
    void setRoundValue(int16_t New_RoundValue);
    // The tooltip of the empty track (the fill's tooltip shows the value).
    const QString& ToolTipText() const { return m_ToolTipText; }
    void setToolTipText(const QString& New_ToolTipText);

    // Whether a mouse-driven assignment is under way (mouse input is ignored meanwhile).
    bool isBusy() const { return m_Busy; }
    bool hasFocus() const { return m_HasFocus; }

    // The child controls, topmost first: the track, and inside it the focus rectangle above
    // the fill.
    forms::PictureBox picBackGround;
    FocusRectangle focusFrame;
    forms::Label lblSlider;

protected:
    void InitProperties() override;
    void ReadProperties(const com::PropertyBag& PropBag) override;
    void WriteProperties(com::PropertyBag& PropBag) override;
    void mouseDown(int button, int shift, double x, double y) override;
    void mouseMove(int button, int shift, double x, double y) override;
    void click() override;
    void gotFocus() override;
    void paint(QPainter& painter) override;
    void sizeChanged() override;

private:
    void MouseRoutine(int Button, double X, double Y);
    void LayoutFill(float v);
    void picBackGround_KeyDown(int& KeyCode, int Shift);
    void UserControl_EnterFocus();
    void UserControl_ExitFocus();
    void UserControl_Paint();
    bool reportChange(const QString& name);
    void showRefusedValue();
    void showCaughtError(const QString& text);

    // Fields, in their order.
    QString m_ToolTipText;
    int32_t m_SliderStyle = 0;
    float m_MaxValue = 0;
    float m_MinValue = 0;
    float m_Value = 0;
    float m_SmallChange = 0;
    float m_LargeChange = 0;
    int16_t m_RoundValue = 0;
    bool m_Busy = false;
    bool m_HasFocus = false;
};
