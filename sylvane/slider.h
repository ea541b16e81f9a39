#pragma once
// The skinned slider control: its fields, properties, events, keys, drag, resize and the
// persistence of its design values. It paints into a persistent image that its surface widget
// shows; the widget turns Qt's input into the control's own events.
#include "runtime/colors.h"
#include "slider_mapping.h"
#include "slider_skin.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <cstdint>

namespace sylvane {

// Receives the events the slider raises. MouseUp's arguments are passed by reference, as the
// host may change them.
class SliderEvents {
public:
    virtual ~SliderEvents() = default;
    virtual void Change() = 0;
    virtual void Click() = 0;
    virtual void MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y) = 0;
};

// The design values a host stores, with the creation defaults; a missing key reads as its default.
struct SliderDesignValues {
    int32_t Value = 50;
    int32_t Max = 100;
    int32_t Min = -100;
    rt::OleColor BackColor = 0;
    rt::OleColor ForeColor = rt::RGB(200, 200, 0);
    rt::OleColor ForeColor2 = rt::RGB(200, 0, 0);
    bool Enabled = true;
    bool Snap = false;
    int32_t Style = Horizontal;
};

class Slider {
public:
    explicit Slider(QWidget* parent = nullptr);
    ~Slider();
    Slider(const Slider&) = delete;
    Slider& operator=(const Slider&) = delete;

    // The control's window; the host places and shows it. It is deleted with the slider.
    QWidget* widget() const { return surfaceWidget_; }
    void setEventSink(SliderEvents* sink) { events_ = sink; }

    int32_t Style() const { return position_.Style; }
    void setStyle(int32_t New_Style);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool New_Enabled) { enabled_ = New_Enabled; }
    bool Snap() const { return position_.Snap; }
    void setSnap(bool New_Snap) { position_.Snap = New_Snap; }
    rt::OleColor BackColor() const { return backColor_; }
    void setBackColor(rt::OleColor New_BackColor);
    rt::OleColor ForeColor() const { return foreColor_; }
    void setForeColor(rt::OleColor New_ForeColor);
    rt::OleColor ForeColor2() const { return foreColor2_; }
    void setForeColor2(rt::OleColor New_ForeColor2);
    int32_t Value() const { return position_.Value; }
    void setValue(int32_t New_Value);
    int32_t Max() const { return position_.Max; }
    void setMax(int32_t New_Max);
    int32_t Min() const { return position_.Min; }
    void setMin(int32_t New_Min);

    // The control's own events, as its window delivers them (coordinates in twips, buttons and
    // shift state as the platform numbers them).
    void KeyDown(int16_t KeyCode, int16_t Shift);
    void MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    void Click();
    void Resize();

    // Until its host has had the stored values read, a control keeps the size the host gives
    // as it is: the size rules depend on the stored style. Released by the host's first read,
    // or at the latest when the control first shows.
    void holdLayout() { layoutHeld_ = true; }
    void releaseLayout() { layoutHeld_ = false; }
    bool layoutHeld() const { return layoutHeld_; }

    // Applies stored design values through the setters, in the order the keys are stored.
    void ReadProperties(const SliderDesignValues& stored);
    // The values to store, taken from the getters.
    SliderDesignValues designValues() const;

    // The persistent image the control paints into.
    const QImage& image() const { return image_; }

private:
    void clampValue();
    void afterChange();  // IsDragging := False, redraw, Change
    void resizeTo(int width, int height);
    void redraw();
    void raiseChange();
    int widthPixels() const;
    int heightPixels() const;

    SliderPosition position_;  // Value, Max, Min, DragPos, Snap, IsDragging, Style
    bool enabled_ = true;
    rt::OleColor backColor_ = 0;
    rt::OleColor foreColor_ = 0;
    rt::OleColor foreColor2_ = 0;
    ColourChannels fore_;
    ColourChannels fore2_;

    SliderSkin skin_;
    QImage image_;
    QPointer<QWidget> surfaceWidget_;
    SliderEvents* events_ = nullptr;
    bool layoutHeld_ = false;
};

}  // namespace sylvane
