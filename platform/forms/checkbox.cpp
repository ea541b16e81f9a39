/*
 * Wraps a QCheckBox as a form control whose Value 0, 1, 2 maps onto Qt's unchecked, checked and
 * partially checked states. A user click switches tristate off and dispatches Click. setValue
 * changes the state with the widget's signals blocked, then raises Click itself, so code reaches
 * the handler once and only when the value really changes.
 */
#include "forms/checkbox.h"

#include "forms/dispatch.h"
#include "runtime/errors.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace forms {
namespace {

// Any value other than Checked or Grayed maps to Qt::Unchecked; setValue has already refused
// values outside 0..2.
Qt::CheckState stateOf(int value) {
    return value == Checked ? Qt::Checked : value == Grayed ? Qt::PartiallyChecked : Qt::Unchecked;
}

}  // namespace

CheckBox::CheckBox(Container* container, const Rect& place, const QString& caption)
    : WindowedControl(container, place), box_(new QCheckBox(caption)) {
    QObject::connect(box_, &QCheckBox::clicked, [this] {
        // A click by the user: the greyed state is left for checked or unchecked.
        box_->setTristate(false);
        dispatchHandler(form(), Click);
    });
    attachWidget(box_);
}

QString CheckBox::Caption() const { return box_->text(); }
void CheckBox::setCaption(const QString& caption) { box_->setText(caption); }

int CheckBox::Value() const {
    switch (box_->checkState()) {
    case Qt::Checked: return Checked;
    case Qt::PartiallyChecked: return Grayed;
    default: return Unchecked;
    }
}

void CheckBox::setValue(int value) {
    if (value < Unchecked || value > Grayed) rt::raise(rt::ErrInvalidPropertyValue);
    // Setting the current value again raises no Click.
    if (value == Value()) return;
    {
        // Blocks the widget's signals while its state is set, so only the raiseHandler below
        // reports the change.
        const QSignalBlocker quiet(box_);
        // Tristate stays on only while the value is Grayed, so after 0 or 1 a user click moves
        // between checked and unchecked only.
        box_->setTristate(value == Grayed);
        box_->setCheckState(stateOf(value));
    }
    raiseHandler(form(), Click);
}

void CheckBox::applyLook() {
    WindowedControl::applyLook();
    box_->setAutoFillBackground(true);
}

}  // namespace forms
