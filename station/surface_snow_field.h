#pragma once
// A window's drawing surface as the field the snow falls on, in the surface's pixels.
//
// A frame sets 802 pixels before it reads any. Set one by one, each would ask the window for a
// repaint of its own pixel, and the window's bookkeeping of hundreds of tiny dirty areas costs
// more than everything else the snow does. So the pixels set are kept and set in one go, with
// one repaint, before the next pixel is read (and at the end of the frame): what a reader sees,
// and in what order the pixels were set, stays the same.
#include "forms/surface.h"
#include "snow_rules.h"

#include <QPoint>
#include <utility>
#include <vector>

class SurfaceSnowField : public SnowField {
public:
    // The surface must have switched its unit to pixels.
    explicit SurfaceSnowField(forms::Surface& surface) : surface_(surface) {}
    ~SurfaceSnowField() override { flush(); }

    int16_t fieldWidth() const override;
    int16_t fieldHeight() const override;
    int32_t Point(int x, int y) const override;
    void PSet(int x, int y, rt::OleColor color) override;

    // Draws the pixels set so far.
    void flush() const;

private:
    QRgb imageColour(rt::OleColor color) const;

    forms::Surface& surface_;
    mutable std::vector<forms::Surface::Dot> pending_;
    QPoint lastSet_;
    mutable std::vector<std::pair<rt::OleColor, QRgb>> colours_;
};
