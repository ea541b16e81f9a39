/*
 * Keeps a QImage the size of the client area that every drawing method paints into. Each call
 * turns scale-mode coordinates into pixels through toPixel and moves CurrentX/Y. It then passes
 * the touched pixel rectangle to changed, which asks for a repaint unless a Paint handler is
 * running. Cls, resizeImage and setBackgroundPicture rebuild the background from the back colour
 * and picture. paintSurface copies the exposed part of the image to the widget, then adds extra
 * drawing and lightweight children.
 */
#include "forms/surface.h"

#include "forms/dispatch.h"
#include "runtime/errors.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

namespace forms {
namespace {

// An empty string still gives one line, and "a\n" gives two, so TextHeight and Print count a
// trailing newline as a line.
QStringList linesOf(const QString& text) { return text.split(QLatin1Char('\n')); }

}  // namespace

void Surface::setScaleMode(int unit) {
    if (unit != ScaleTwips && unit != ScalePixels) rt::raise(rt::ErrInvalidPropertyValue);
    scaleMode_ = unit;
}

double Surface::ScaleWidth() const { return toUnit(twipsFromPixels(image_.width()), scaleMode_); }
double Surface::ScaleHeight() const { return toUnit(twipsFromPixels(image_.height()), scaleMode_); }

void Surface::setDrawWidth(int pixels) {
    if (pixels < 1) rt::raise(rt::ErrInvalidPropertyValue);
    drawWidth_ = pixels;
}

QPoint Surface::toPixel(double x, double y) const {
    return QPoint(pixelsFromTwips(fromUnit(x, scaleMode_)), pixelsFromTwips(fromUnit(y, scaleMode_)));
}

void Surface::fillBackground(QImage& image) const {
    image.fill(rt::toQColor(surfaceBackColor()));
    if (!picture_.isNull()) {
        QPainter painter(&image);
        painter.drawPixmap(0, 0, picture_.pixmap());
    }
}

void Surface::changed(const QRect& pixels) {
    // Inside a Paint handler the paint under way already shows the drawing; a repaint from here
    // would raise Paint again.
    if (!inPaintHandler_) repaintClient(pixels);
}

void Surface::raisePaint(Form* owner, const std::function<void()>& handler) {
    // The destructor puts back the earlier value on any exit, an exception included, so a nested
    // paint leaves the outer one's flag set.
    struct Restore {
        bool& flag;
        bool outer;
        ~Restore() { flag = outer; }
    } restore{inPaintHandler_, inPaintHandler_};
    inPaintHandler_ = true;
    dispatchEvent(owner, handler);
}

void Surface::resizeImage(QSize clientPixels) {
    // A collapsed client area can report a negative size; it becomes an empty image.
    clientPixels = clientPixels.expandedTo(QSize(0, 0));
    // A size check alone would skip the first call for a zero size, leaving image_ null.
    if (!image_.isNull() && image_.size() == clientPixels) return;
    QImage grown(clientPixels, QImage::Format_RGB32);
    // The new area is filled with the background and the old image is laid at the top-left.
    // Shrinking crops the right and bottom; growing shows background in the new strip.
    fillBackground(grown);
    if (!image_.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, image_);
    }
    image_ = grown;
}

void Surface::setBackgroundPicture(const forms::Picture& picture) {
    picture_ = picture;
    Cls();
}

void Surface::Cls() {
    fillBackground(image_);
    currentX_ = 0;
    currentY_ = 0;
    changed(image_.rect());
}

void Surface::PSet(double x, double y) { PSet(x, y, surfaceForeColor()); }

void Surface::PSet(double x, double y, rt::OleColor color) {
    currentX_ = x;
    currentY_ = y;
    const QPoint p = toPixel(x, y);
    QRect dot(p, QSize(1, 1));
    // The square is centred on the point: width 3 at pixel 10 covers 9 to 11, and width 4 covers 8
    // to 11, so even widths lean up and left.
    if (drawWidth_ > 1) dot = QRect(p.x() - drawWidth_ / 2, p.y() - drawWidth_ / 2, drawWidth_, drawWidth_);
    // The clip keeps setPixel inside the image; a dot wholly outside draws nothing and asks for no
    // repaint.
    dot = dot.intersected(image_.rect());
    if (dot.isEmpty()) return;
    const QRgb rgb = rt::toQColor(color).rgb();
    for (int row = dot.top(); row <= dot.bottom(); ++row)
        for (int col = dot.left(); col <= dot.right(); ++col) image_.setPixel(col, row, rgb);
    changed(dot);
}

int32_t Surface::Point(double x, double y) const {
    const QPoint p = toPixel(x, y);
    if (!image_.rect().contains(p)) return -1;
    return static_cast<int32_t>(rt::fromQColor(QColor(image_.pixel(p))));
}

void Surface::Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, surfaceForeColor()); }

void Surface::Line(double x1, double y1, double x2, double y2, rt::OleColor color) {
    const QPoint from = toPixel(x1, y1);
    const QPoint to = toPixel(x2, y2);
    {
        QPainter painter(&image_);
        // The platform's pens: round ends once wider than a pixel, no smoothing.
        painter.setPen(QPen(rt::toQColor(color), drawWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(from, to);
    }
    currentX_ = x2;
    currentY_ = y2;
    // Round caps reach half the pen width past each end point, so the repaint rectangle grows by a
    // full width plus one.
    const int grow = drawWidth_ + 1;
    changed(QRect(from, to).normalized().adjusted(-grow, -grow, grow, grow));
}

void Surface::LineTo(double x2, double y2) { Line(currentX_, currentY_, x2, y2); }

void Surface::LineTo(double x2, double y2, rt::OleColor color) { Line(currentX_, currentY_, x2, y2, color); }

void Surface::Box(double x1, double y1, double x2, double y2, rt::OleColor color, bool filled) {
    // Normalizing lets the two corners come in any order.
    const QRect box = QRect(toPixel(x1, y1), toPixel(x2, y2)).normalized();
    {
        QPainter painter(&image_);
        if (filled) {
            painter.fillRect(box, rt::toQColor(color));
        } else {
            painter.setPen(QPen(rt::toQColor(color), drawWidth_));
            painter.drawRect(box);
        }
    }
    currentX_ = x2;
    currentY_ = y2;
    // An outline pen straddles the edge, so the repaint area grows by the pen width on each side.
    changed(box.adjusted(-drawWidth_, -drawWidth_, drawWidth_, drawWidth_));
}

void Surface::Print(const QString& text) {
    const QFont font = surfaceFont().toQFont();
    const QFontMetrics metrics(font);
    const QPoint at = toPixel(currentX_, currentY_);
    {
        QPainter painter(&image_);
        painter.setFont(font);
        painter.setPen(rt::toQColor(surfaceForeColor()));
        int y = at.y();
        for (const QString& line : linesOf(text)) {
            painter.drawText(QPoint(at.x(), y + metrics.ascent()), line);
            y += metrics.height();
        }
    }
    const double height = TextHeight(text);
    // The band runs from the start point to the image's right edge rather than measuring each
    // line. One extra pixel covers rounding of the height.
    changed(QRect(at.x(), at.y(), image_.width(), pixelsFromTwips(fromUnit(height, scaleMode_)) + 1));
    currentX_ = 0;
    currentY_ += height;
}

double Surface::TextWidth(const QString& text) const {
    const QFontMetrics metrics(surfaceFont().toQFont());
    int widest = 0;
    for (const QString& line : linesOf(text)) widest = std::max(widest, metrics.horizontalAdvance(line));
    return toUnit(twipsFromPixels(widest), scaleMode_);
}

double Surface::TextHeight(const QString& text) const {
    const QFontMetrics metrics(surfaceFont().toQFont());
    // Two lines at a 16-pixel font height give 32 pixels, turned into twips, then into the scale
    // unit.
    return toUnit(twipsFromPixels(metrics.height() * linesOf(text).size()), scaleMode_);
}

void Surface::drawWith(const std::function<void(QPainter&)>& draw) {
    {
        QPainter painter(&image_);
        draw(painter);
    }
    changed(image_.rect());
}

void Surface::setDots(std::span<const Dot> dots) {
    QRect touched;
    for (const Dot& dot : dots) {
        if (!image_.rect().contains(dot.at)) continue;
        // The image is created as Format_RGB32 in resizeImage, so each scanline holds one QRgb per
        // pixel; writing it directly skips the per-pixel checks of setPixel.
        reinterpret_cast<QRgb*>(image_.scanLine(dot.at.y()))[dot.at.x()] = dot.rgb;
        // The union keeps one bounding rectangle of every dot written.
        touched |= QRect(dot.at, QSize(1, 1));
    }
    // One repaint of the area that holds them all: a region of hundreds of small squares costs
    // the window system more than the one rectangle around them.
    if (!touched.isEmpty()) changed(touched);
}

void Surface::paintSurface(QPainter& painter, const QRect& exposed, const std::function<void(QPainter&)>& extra) const {
    painter.save();
    // The exposed rectangle is in widget coordinates. Translating by the client offset places
    // image pixel (0,0) at the client area's corner.
    painter.translate(clientOffset());
    const QRect clientExposed = exposed.translated(-clientOffset());
    // The clip stops the image and lightweight children from drawing past the image's size.
    painter.setClipRect(QRect(QPoint(0, 0), image_.size()), Qt::IntersectClip);
    painter.drawImage(clientExposed.topLeft(), image_, clientExposed);
    if (extra) {
        painter.save();
        extra(painter);
        painter.restore();
    }
    paintLightweights(painter, clientExposed);
    painter.restore();
}

}  // namespace forms
