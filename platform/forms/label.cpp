#include "forms/label.h"

#include "forms/dispatch.h"
#include "runtime/errors.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <climits>

namespace forms {
namespace {

// The text as shown: "&x" shows x underlined, "&&" a single ampersand.
QString withoutMnemonics(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size()) ++i;
        shown.append(text.at(i));
    }
    return shown;
}

// The text with each line break (CR LF as the windows join lines, a bare LF or CR) made the
// break Qt's text layouts honour.
QString withLineBreaks(const QString& text) {
    QString laid = text;
    laid.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    laid.replace(QLatin1Char('\n'), QChar::LineSeparator);
    laid.replace(QLatin1Char('\r'), QChar::LineSeparator);
    return laid;
}

}  // namespace

Label::Label(Container* container, const Rect& place) : LightweightControl(container, place) {}

int Label::textFlags() const {
    int flags = Qt::AlignTop | Qt::TextWordWrap;
    flags |= alignment_ == AlignRight ? Qt::AlignRight : alignment_ == AlignCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    flags |= useMnemonic_ ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
    return flags;
}

void Label::setCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    if (autoSize_) fitToText();
    repaintArea(pixelRect());
    raiseHandler(form(), Change);
}

void Label::setAlignment(int alignment) {
    if (alignment < 0 || alignment > 2) rt::raise(rt::ErrInvalidPropertyValue);
    alignment_ = alignment;
    lookChanged();
}

void Label::setBackStyle(int style) {
    if (style != BackTransparent && style != BackOpaque) rt::raise(rt::ErrInvalidPropertyValue);
    backStyle_ = style;
    lookChanged();
}

void Label::setBorderStyle(int style) {
    if (style != 0 && style != 1) rt::raise(rt::ErrInvalidPropertyValue);
    borderStyle_ = style;
    if (autoSize_) fitToText();
    lookChanged();
}

void Label::setAutoSize(bool on) {
    autoSize_ = on;
    if (autoSize_) fitToText();
}

void Label::setWordWrap(bool on) {
    wordWrap_ = on;
    if (autoSize_) fitToText();
    lookChanged();
}

void Label::setUseMnemonic(bool on) {
    useMnemonic_ = on;
    if (autoSize_) fitToText();
    lookChanged();
}

void Label::lookChanged() {
    if (autoSize_) fitToText();
    LightweightControl::lookChanged();
}

// The size of the text in whole pixels: the widest line and one line height per line, or, with
// WordWrap, the present width and the height of the wrapped text.
void Label::fitToText() {
    const QFontMetrics metrics(qtFont());
    const int border = borderStyle_ == 1 ? 2 : 0;
    const int flags = textFlags();
    QRect bounds;
    if (wordWrap_) {
        const int width = std::max(1, pixelRect().width() - border);
        bounds = metrics.boundingRect(QRect(0, 0, width, INT_MAX / 4), flags, withLineBreaks(caption_));
        bounds.setWidth(width);
    } else {
        // The advance of each line, trailing blanks included ("Jey Fm " is wider than "Jey Fm"),
        // or the ink when a last glyph reaches past its advance (the third dot of "Loading
        // Program..." must not be cut off).
        const QString shown = withLineBreaks(useMnemonic_ ? withoutMnemonics(caption_) : caption_);
        const QStringList lines = shown.split(QChar::LineSeparator);
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max({widest, metrics.horizontalAdvance(line), metrics.boundingRect(line).right() + 1});
        // Lines laid out one under the other take a little more than the font's height each.
        const int tall =
            lines.size() == 1
                ? metrics.height()
                : metrics.boundingRect(QRect(0, 0, INT_MAX / 4, INT_MAX / 4), flags & ~Qt::TextWordWrap, shown)
                      .height();
        bounds = QRect(0, 0, widest, tall);
    }
    const int lineHeight = metrics.height();
    const int height = caption_.isEmpty() ? lineHeight : std::max(lineHeight, bounds.height());
    const int width = caption_.isEmpty() && !wordWrap_ ? 0 : bounds.width();
    Rect place = twipsRect();
    place.width = twipsFromPixels(width + border);
    place.height = twipsFromPixels(height + border);
    setPlaceTwips(place);
}

void Label::paint(QPainter& painter) const {
    const QRect r = pixelRect();
    if (r.isEmpty()) return;
    painter.setClipRect(r, Qt::IntersectClip);
    if (backStyle_ == BackOpaque) painter.fillRect(r, rt::toQColor(BackColor()));
    QRect text = r;
    if (borderStyle_ == 1) {
        painter.setPen(QColor(0, 0, 0));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        text = r.adjusted(1, 1, -1, -1);
    }
    painter.setFont(qtFont());
    // A disabled label (or one in a disabled frame) draws its text greyed.
    painter.setPen(effectiveEnabled() ? rt::toQColor(ForeColor()) : rt::toQColor(rt::GrayText));
    drawCaption(painter, text);
}

void Label::drawCaption(QPainter& painter, const QRect& area) const {
    if (caption_.isEmpty()) return;
    // A label sized to its one-line text never wraps it; every other label wraps at its width.
    const bool wraps = !(autoSize_ && !wordWrap_);
    if (useMnemonic_ && caption_.contains(QLatin1Char('&'))) {
        // The layout cache knows no mnemonics.
        painter.drawText(area, wraps ? textFlags() : (textFlags() & ~Qt::TextWordWrap), withLineBreaks(caption_));
        return;
    }
    const QString key = caption_ + QChar(0) + qtFont().key() + QChar(0) + QString::number(area.width()) + QChar(0) +
                        QString::number(alignment_) + QChar(wraps ? '1' : '0');
    if (key != laidOutKey_) {
        laidOutKey_ = key;
        laidOut_ = QStaticText(withLineBreaks(caption_));
        laidOut_.setTextFormat(Qt::PlainText);
        laidOut_.setTextWidth(wraps ? area.width() : -1);
        QTextOption option(Qt::Alignment(textFlags() & Qt::AlignHorizontal_Mask));
        option.setWrapMode(QTextOption::WordWrap);
        laidOut_.setTextOption(option);
        laidOut_.prepare(QTransform(), qtFont());
    }
    painter.drawStaticText(area.topLeft(), laidOut_);
}

}  // namespace forms
