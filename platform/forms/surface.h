#pragma once
// A container with a persistent image that code draws on: windows, picture boxes and custom
// controls. The image is the size of the client area and holds the back colour, the background
// picture (drawn from the top-left corner) and everything drawn since the last Cls; the widget
// repaints from it, so drawings survive repaints whether or not AutoRedraw is set (AutoRedraw is
// kept as a stored property). Lightweight children are painted above the image.
//
// Coordinates are in the surface's own ScaleMode (twips or pixels); pixel positions are the
// coordinates rounded half to even.
#include "forms/container.h"
#include "forms/font.h"
#include "forms/picture.h"
#include "runtime/colors.h"

#include <QImage>
#include <cstdint>
#include <functional>
#include <span>

class QPainter;

namespace forms {

class Surface : public Container {
public:
    int ScaleMode() const { return scaleMode_; }
    void setScaleMode(int unit);  // ScaleTwips or ScalePixels; error 380 otherwise
    double ScaleWidth() const;    // client area in the own unit
    double ScaleHeight() const;

    bool AutoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool on) { autoRedraw_ = on; }

    int DrawWidth() const { return drawWidth_; }
    void setDrawWidth(int pixels);  // at least 1; error 380 below
    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }

    // Clears the image to the back colour and the background picture; CurrentX/Y := 0.
    void Cls();
    // One pixel in the given colour (the fore colour when omitted); CurrentX/Y := the point.
    void PSet(double x, double y);
    void PSet(double x, double y, rt::OleColor color);
    // The colour of a pixel (&H00BBGGRR), or -1 for a point outside the client area.
    int32_t Point(double x, double y) const;
    // A line of DrawWidth pixels; CurrentX/Y := the end point.
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, rt::OleColor color);
    // A line from CurrentX/Y.
    void LineTo(double x2, double y2);
    void LineTo(double x2, double y2, rt::OleColor color);
    // A rectangle with the two points as corners, outlined or filled.
    void Box(double x1, double y1, double x2, double y2, rt::OleColor color, bool filled);
    // Writes text at CurrentX/Y in the surface's font and fore colour (transparent behind);
    // then CurrentX := 0 and CurrentY moves down by the text height.
    void Print(const QString& text);
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;

    // Draws on the image with Qt directly (pixel coordinates of the client area), then
    // repaints. For controls that draw their own looks.
    void drawWith(const std::function<void(QPainter&)>& draw);

    // One pixel to set straight in the image: where (pixel coordinates of the client area), and
    // its colour as the image holds it.
    struct Dot {
        QPoint at;
        QRgb rgb;
    };
    // Sets the pixels (those outside the client area are left out) with one repaint of the area
    // that holds them: for drawings of hundreds of scattered dots a frame (falling snow), which
    // set one by one through a painter would convert each colour and paint each dot alone.
    void setDots(std::span<const Dot> dots);
    const QImage& image() const { return image_; }

    // The surface's own colours and font (a window's or a control's properties).
    virtual rt::OleColor surfaceForeColor() const = 0;
    virtual rt::OleColor surfaceBackColor() const = 0;
    virtual const forms::Font& surfaceFont() const = 0;
    const forms::Picture& backgroundPicture() const { return picture_; }

    int coordinateUnit() const override { return scaleMode_; }

protected:
    Surface() = default;

    void setBackgroundPicture(const forms::Picture& picture);
    // Client size changed: the image grows or shrinks, keeping what it holds.
    void resizeImage(QSize clientPixels);
    // Runs a Paint handler from inside the widget's paint. What it draws is shown by that very
    // paint, so its drawing asks for no repaint of its own (which would raise Paint again, and
    // again, for as long as the window is open).
    void raisePaint(Form* owner, const std::function<void()>& handler);
    // Paints image and lightweight children; `extra` runs in between (a custom control's look).
    void paintSurface(QPainter& painter, const QRect& exposed, const std::function<void(QPainter&)>& extra = {}) const;

private:
    QPoint toPixel(double x, double y) const;
    void fillBackground(QImage& image) const;
    void changed(const QRect& pixels);

    QImage image_;
    forms::Picture picture_;
    int scaleMode_ = ScaleTwips;
    bool autoRedraw_ = false;
    int drawWidth_ = 1;
    bool inPaintHandler_ = false;
    double currentX_ = 0;
    double currentY_ = 0;
};

}  // namespace forms
