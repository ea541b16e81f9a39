/*
 * Wraps a QPushButton subclass as a command button that dispatches Click whenever the button's
 * clicked signal fires: a mouse click, Space, or Enter handled in keyPressEvent. In standard style
 * the widget paints as an ordinary push button. In graphical style paintEvent reads the owner's
 * style, colours and pictures through friendship and draws the face itself. Each setter stores its
 * value and calls update, so the next paint picks it up. setValue(true) raises Click with no
 * widget involved.
 */
#include "forms/commandbutton.h"

#include "forms/dispatch.h"
#include "runtime/errors.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>

namespace forms {

// A push button that, in the graphical style, draws its own face: the back colour, a raised or
// sunken edge, the picture of its state centred, and the caption along the bottom.
class GraphicalButtonWidget : public QPushButton {
public:
    explicit GraphicalButtonWidget(CommandButton* owner) : owner_(owner) {}

protected:
    // Enter on the focused button clicks it, as Space does (Qt leaves Enter to dialogs' default
    // buttons).
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            // click() emits clicked as a mouse click does, so Enter goes through the same Click
            // dispatch.
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent* event) override {
        if (owner_->style_ != ButtonGraphical) {
            QPushButton::paintEvent(event);
            return;
        }
        QPainter painter(this);
        const QRect r = rect();
        // isDown is true while the button is held pressed; it switches the edge colours, the
        // picture and the one-pixel shift below.
        const bool down = isDown();
        painter.fillRect(r, rt::toQColor(owner_->BackColor()));
        const QColor light = rt::toQColor(rt::ButtonHighlight);
        const QColor shadow = rt::toQColor(rt::ButtonShadow);
        const QColor dark = rt::toQColor(rt::ThreeDDarkShadow);
        // Raised look: light top and left edges, dark bottom and right; when pressed they swap, so
        // the face looks sunken.
        painter.setPen(down ? dark : light);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(down ? light : dark);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        painter.setPen(shadow);
        // The inner shadow line just inside the bottom and right edges deepens the raised look and
        // is left out when pressed.
        if (!down) {
            painter.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
            painter.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
        }
        const int shift = down ? 1 : 0;
        const forms::Picture& picture =
            down && !owner_->downPicture_.isNull() ? owner_->downPicture_ : owner_->picture_;
        QFontMetrics metrics(font());
        // Room for the caption is kept at the bottom only when there is a caption, so with no text
        // the picture is centred in the whole face.
        const int captionHeight = text().isEmpty() ? 0 : metrics.height();
        if (!picture.isNull()) {
            const QPixmap& pixmap = picture.pixmap();
            const int x = (r.width() - pixmap.width()) / 2 + shift;
            // Example: a 40-pixel face, a 16-pixel caption and a 16-pixel picture give y = (40 -
            // 16 - 16) / 2 = 4, or 5 when pressed.
            const int y = (r.height() - captionHeight - pixmap.height()) / 2 + shift;
            painter.drawPixmap(x, y, pixmap);
        }
        if (!text().isEmpty()) {
            painter.setPen(isEnabled() ? rt::toQColor(owner_->ForeColor()) : rt::toQColor(rt::GrayText));
            // The caption band ends 2 pixels above the bottom edge and shifts with the face when
            // pressed.
            const QRect caption(r.left() + shift, r.bottom() - captionHeight - 2 + shift, r.width(), captionHeight);
            painter.drawText(caption, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextShowMnemonic, text());
        }
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            // Inset 3 pixels, so the focus frame lies inside the drawn edges.
            focus.rect = r.adjusted(3, 3, -3, -3);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }

private:
    CommandButton* owner_;
};

CommandButton::CommandButton(Container* container, const Rect& place, const QString& caption)
    : WindowedControl(container, place), button_(new GraphicalButtonWidget(this)), caption_(caption) {
    button_->setText(caption);
    // Without auto default, a focused button does not become a dialog's default button.
    button_->setAutoDefault(false);
    QObject::connect(button_, &QPushButton::clicked, [this] { dispatchHandler(form(), Click); });
    attachWidget(button_);
}

void CommandButton::setCaption(const QString& caption) {
    caption_ = caption;
    button_->setText(caption);
}

void CommandButton::setStyle(int style) {
    // Only 0 and 1 are accepted; anything else raises before style_ changes.
    if (style != ButtonStandard && style != ButtonGraphical) rt::raise(rt::ErrInvalidPropertyValue);
    style_ = style;
    button_->update();
}

void CommandButton::setPicture(const forms::Picture& picture) {
    picture_ = picture;
    button_->update();
}

void CommandButton::setDownPicture(const forms::Picture& picture) {
    downPicture_ = picture;
    button_->update();
}

void CommandButton::setValue(bool value) {
    // False does nothing; True raises Click even though nothing was clicked.
    if (!value) return;
    raiseHandler(form(), Click);
}

void CommandButton::applyLook() { WindowedControl::applyLook(); }

}  // namespace forms
