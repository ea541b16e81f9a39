#include "ledprogress/led_drawing.h"

#include "runtime/errors.h"
#include "runtime/numbers.h"

#include <QFontMetrics>
#include <QPainter>
#include <limits>

namespace ledbar {
namespace {

int roundEdge(double v) { return static_cast<int>(rt::roundHalfEven(v)); }

// Value - zone is a 16-bit difference and the level products are 32-bit: out of range they
// overflow, as the arithmetic they stand for does.
int32_t levelDifference(int16_t value, int16_t zone) {
    const int32_t d = int32_t(value) - int32_t(zone);
    if (d < std::numeric_limits<int16_t>::min() || d > std::numeric_limits<int16_t>::max()) rt::raise(rt::ErrOverflow);
    return d;
}

double levelProduct(int32_t level, int extent) {
    const int64_t p = int64_t(level) * int64_t(extent);
    if (p < std::numeric_limits<int32_t>::min() || p > std::numeric_limits<int32_t>::max()) rt::raise(rt::ErrOverflow);
    return double(p) / 100.0;
}

void fill(QPainter& painter, const Edges& e, const QColor& color) {
    if (e.right <= e.left || e.bottom <= e.top) return;  // an empty or inverted rectangle
    painter.fillRect(QRect(e.left, e.top, e.right - e.left, e.bottom - e.top), color);
}

// A one-pixel line from the first point up to, not including, the second (lines are axis-aligned).
void separatorLine(QPainter& painter, QPoint from, QPoint to, const QColor& color) {
    if (from.x() == to.x()) {
        const int step = to.y() > from.y() ? 1 : -1;
        const int first = from.y(), last = to.y() - step;
        painter.fillRect(QRect(from.x(), std::min(first, last), 1, std::abs(last - first) + 1), color);
    } else {
        const int step = to.x() > from.x() ? 1 : -1;
        const int first = from.x(), last = to.x() - step;
        painter.fillRect(QRect(std::min(first, last), from.y(), std::abs(last - first) + 1, 1), color);
    }
}

// The border: a one-pixel outline along the bar's edges whose corners follow a 6 x 6 ellipse,
// set pixel by pixel so that all four corners come out alike (a rasterised rounded rectangle
// does not at this size).
void drawBorder(QPainter& painter, int W, int H) {
    const auto span = [&](int x, int y, int w, int h) {
        if (w > 0 && h > 0) painter.fillRect(QRect(x, y, w, h), BorderColor);
    };
    span(2, 0, W - 4, 1);
    span(2, H - 1, W - 4, 1);
    span(0, 2, 1, H - 4);
    span(W - 1, 2, 1, H - 4);
    for (const QPoint corner : {QPoint(1, 1), QPoint(W - 2, 1), QPoint(1, H - 2), QPoint(W - 2, H - 2)})
        span(corner.x(), corner.y(), 1, 1);
}

void drawHorizontalText(QPainter& painter, const LedLook& look, const QFont& font) {
    painter.setFont(font);
    painter.drawText(QRect(0, 0, look.width, look.height), Qt::AlignCenter | Qt::TextSingleLine, ledText(look.value));
}

// The text is measured as if unrotated (run length and line height), then placed so that, run
// upwards, it sits centred on the bar; without a rotated font it runs from the same point.
void drawVerticalText(QPainter& painter, const LedLook& look, const QFont& font, bool rotated) {
    const QString text = ledText(look.value);
    const QFontMetrics metrics(font);
    const int runLength = metrics.horizontalAdvance(text);
    const int lineHeight = metrics.height();
    const int left = roundEdge(look.width / 2.0 - lineHeight / 2.0);
    const int top = roundEdge(runLength / 2.0 + look.height / 2.0);
    painter.save();
    painter.setFont(font);
    painter.translate(left, top);
    if (rotated) painter.rotate(-90);
    painter.drawText(QRectF(0, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    painter.restore();
}

}  // namespace

LedGeometry ledGeometry(const LedLook& look) {
    const bool horizontal = look.orientation == 0;
    const int W = look.width, H = look.height;
    const int along = horizontal ? W : H;  // the extent the level runs along
    LedGeometry g;
    g.bandDepth = static_cast<float>((horizontal ? H : W) / 2.5);
    g.levelLength = static_cast<float>(levelProduct(look.value, along));
    g.yellowStart =
        static_cast<float>(double(g.levelLength) - levelProduct(levelDifference(look.value, look.zoneYellow), along));
    g.redStart =
        static_cast<float>(double(g.levelLength) - levelProduct(levelDifference(look.value, look.zoneRed), along));
    g.showsYellow = look.value > look.zoneYellow;
    g.showsRed = look.value > look.zoneRed;

    const int A = roundEdge(g.bandDepth);
    if (horizontal) {
        const int B = roundEdge(g.levelLength);
        const int C = roundEdge(g.yellowStart);
        const int D = roundEdge(g.redStart);
        g.level = {0, 0, B, H};
        g.levelHighlight = {0, 2, B, A};
        g.yellow = {C, 0, B, H};
        g.yellowHighlight = {C, 2, B, A};
        g.red = {D, 0, B, H};
        g.redHighlight = {D, 2, B, A};
    } else {
        const int levelTop = roundEdge(H - double(g.levelLength));
        const int yellowBottom = roundEdge(H - double(g.yellowStart));
        const int redBottom = roundEdge(H - double(g.redStart));
        g.level = {0, levelTop, W, H};
        g.levelHighlight = {2, levelTop, A, H};
        g.yellow = {0, levelTop, W, yellowBottom};
        g.yellowHighlight = {2, levelTop, A, yellowBottom};
        g.red = {0, levelTop, W, redBottom};
        g.redHighlight = {2, levelTop, A, redBottom};
    }
    g.lastSeparator = roundEdge(g.levelLength);
    return g;
}

QString ledText(int16_t value) { return QString::number(value) + QStringLiteral(" %"); }

QFont rotatedLedFont() {
    QFont font;  // no face named: the platform's default face
    font.setPixelSize(11);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

void DrawLeds(QPainter& painter, const LedLook& look, const QFont& controlFont,
              const std::optional<QFont>& rotatedFont) {
    const LedGeometry g = ledGeometry(look);  // before touching the picture: it may overflow
    painter.fillRect(QRect(0, 0, painter.device()->width(), painter.device()->height()), look.background);

    fill(painter, g.level, LevelColor);
    fill(painter, g.levelHighlight, LevelHighlight);
    if (g.showsYellow) {
        fill(painter, g.yellow, YellowColor);
        fill(painter, g.yellowHighlight, YellowHighlight);
    }
    if (g.showsRed) {
        fill(painter, g.red, RedColor);
        fill(painter, g.redHighlight, RedHighlight);
    }

    const int W = look.width, H = look.height;
    for (int i = 1; i <= g.lastSeparator; i += 10) {
        if (look.orientation == 0)
            separatorLine(painter, {i, H}, {i, 0}, look.background);
        else
            separatorLine(painter, {0, H - i}, {W, H - i}, look.background);
    }

    if (look.showText) {
        painter.setPen(TextColor);
        if (look.orientation == 0)
            drawHorizontalText(painter, look, controlFont);
        else
            drawVerticalText(painter, look, rotatedFont.value_or(controlFont), rotatedFont.has_value());
    }

    drawBorder(painter, W, H);
}

}  // namespace ledbar
