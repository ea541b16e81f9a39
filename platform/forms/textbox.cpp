#include "forms/textbox.h"

#include "forms/dispatch.h"
#include "runtime/errors.h"

#include <QLineEdit>

namespace forms {
namespace {
constexpr int Unlimited = 32767;

// The platform's text box holds a C string: text given to it ends at its first zero character,
// so a tag field padded with zero bytes shows, counts and gives back only what comes before.
QString upToFirstZero(const QString& text) {
    const qsizetype zero = text.indexOf(QChar(u'\0'));
    return zero < 0 ? text : text.left(zero);
}
}  // namespace

TextBox::TextBox(Container* container, const Rect& place, const QString& text)
    : WindowedControl(container, place), edit_(new QLineEdit()) {
    setBackColor(rt::WindowBackground);
    setForeColor(rt::WindowText);
    edit_->setMaxLength(Unlimited);
    edit_->setText(upToFirstZero(text));
    // Typing, pasting and deleting by the user: Change from the event loop.
    QObject::connect(edit_, &QLineEdit::textEdited, [this] { dispatchHandler(form(), Change); });
    attachWidget(edit_);
}

QString TextBox::Text() const { return edit_->text(); }

void TextBox::setText(const QString& text) {
    const QString ended = upToFirstZero(text);
    const QString cut = maxLength_ > 0 ? ended.left(maxLength_) : ended;
    if (cut == edit_->text()) return;
    edit_->setText(cut);
    raiseHandler(form(), Change);
}

void TextBox::setMaxLength(int length) {
    if (length < 0) rt::raise(rt::ErrInvalidPropertyValue);
    maxLength_ = length;
    const QString before = edit_->text();
    edit_->setMaxLength(length > 0 ? length : Unlimited);
    if (edit_->text() != before) {
        raiseHandler(form(), Change);
    }
}

void TextBox::setAlignment(int alignment) {
    if (alignment < 0 || alignment > 2) rt::raise(rt::ErrInvalidPropertyValue);
    alignment_ = alignment;
    applyLook();
}

void TextBox::setBorderStyle(int style) {
    if (style != 0 && style != 1) rt::raise(rt::ErrInvalidPropertyValue);
    borderStyle_ = style;
    applyLook();
}

void TextBox::setLocked(bool on) {
    locked_ = on;
    edit_->setReadOnly(on);
}

void TextBox::applyLook() {
    WindowedControl::applyLook();
    if (!edit_) return;
    const Qt::Alignment horizontal = alignment_ == 1   ? Qt::AlignRight
                                     : alignment_ == 2 ? Qt::AlignHCenter
                                                       : Qt::AlignLeft;
    edit_->setAlignment(horizontal | Qt::AlignVCenter);
    edit_->setFrame(borderStyle_ == 1);
    // Without a frame the text sits at the box's edge, as on the platform.
    edit_->setTextMargins(0, 0, 0, 0);
    edit_->setAutoFillBackground(true);
}

}  // namespace forms
