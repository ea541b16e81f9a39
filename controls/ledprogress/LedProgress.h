#pragma once
// LedProgress: an LED-style level bar. A green fill that turns yellow and red above two zone
// thresholds, a lighter band along one side, separators every 10 pixels, an optional
// percentage text and a thin rounded border, in a window clipped to a rounded rectangle. It lays
// itself out horizontally (filling from the left) or vertically (filling from the bottom).
//
// Hosts place it like any control and set its properties; the bar redraws at once on every
// assignment:
//     LedProgress Led1{this, {.left = 240, .top = 600, .width = 255, .height = 2415}};
//     Led1.load(storedBag);       // the design values (or initNew() for a new bar)
//     Led1.setValue(75);
// It takes no input, has no methods and raises no events.
#include "com/usercontrol.h"
#include "forms/custom_control.h"

#include <QFont>
#include <cstdint>
#include <optional>

class LedProgress : public forms::CustomControl, public com::UserControl {
public:
    LedProgress(forms::Container* container, const forms::Rect& place);
    ~LedProgress() override;  // Terminate

    int16_t ZoneYellow() const { return m_ZoneYellow; }
    void setZoneYellow(int16_t New_ZoneYellow);
    int16_t ZoneRed() const { return m_ZoneRed; }
    void setZoneRed(int16_t New_ZoneRed);
    // 0 horizontal; any other value lays the bar out vertically. Every assignment swaps the
    // bar's width and height, also when the value does not change.
    int32_t Orientation() const { return m_Orientation; }
    void setOrientation(int32_t New_Orientacion);
    bool ShowText() const { return m_ShowText; }
    void setShowText(bool New_ShowText);
    // The level in percent; not limited (the host keeps it within 0 to 100).
    int16_t Value() const { return m_Value; }
    void setValue(int16_t New_Value);

    // The whole drawing, into the bar's persistent image. A bar that is not on screen (hidden,
    // or in a window that is not shown) draws when it next shows: until then nobody can see it,
    // and hosts assign bars in hidden windows on every timer tick.
    void DrawLeds();
    // Whether a drawing waits for the bar to show.
    bool drawPending() const { return m_DrawPending; }

    // Whether the 90-degree font of the vertical text exists (made by a stored or assigned
    // orientation of 1, kept until the bar ends).
    bool hasRotatedFont() const { return m_RotatedFont.has_value(); }

protected:
    void ReadProperties(const com::PropertyBag& PropBag) override;
    void WriteProperties(com::PropertyBag& PropBag) override;
    void shown() override;        // Show
    void sizeChanged() override;  // Resize
    bool hostEvent(QEvent* event) override;

private:
    void UserControl_Resize();
    void makeRotatedFont();

    int32_t m_Orientation = 0;
    int16_t m_Value = 0;
    bool m_ShowText = false;
    int16_t m_ZoneYellow = 70;
    int16_t m_ZoneRed = 90;
    std::optional<QFont> m_RotatedFont;
    bool m_DrawPending = false;
    bool m_Drawn = false;  // drawn once at least: with nothing pending, the bar shows its state
};
