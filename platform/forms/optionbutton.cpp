/*
 * Keeps the option buttons of one container exclusive by hand. Selecting one sets its value and
 * clears every other selected option among the container's windowed controls, with each Qt
 * button's signals blocked while its check is set.
 */
#include "forms/optionbutton.h"

#include "forms/container.h"
#include "forms/dispatch.h"

#include <QRadioButton>
#include <QSignalBlocker>

namespace forms {

OptionButton::OptionButton(Container* container, const Rect& place, const QString& caption)
    : WindowedControl(container, place), button_(new QRadioButton(caption)) {
    // The group is kept here: one per container, and code may clear an option too.
    button_->setAutoExclusive(false);
    // A user click always reports Click, even on the option that is already selected;
    // select(false) keeps select from raising it a second time.
    QObject::connect(button_, &QRadioButton::clicked, [this] {
        select(false);
        dispatchHandler(form(), Click);
    });
    attachWidget(button_);
}

QString OptionButton::Caption() const { return button_->text(); }
void OptionButton::setCaption(const QString& caption) { button_->setText(caption); }

void OptionButton::select(bool raiseClick) {
    const bool wasSelected = value_;
    value_ = true;
    {
        const QSignalBlocker quiet(button_);
        button_->setChecked(true);
    }
    for (Control* sibling : container()->windowedControls()) {
        auto* option = dynamic_cast<OptionButton*>(sibling);
        if (!option || option == this || !option->value_) continue;
        option->value_ = false;
        const QSignalBlocker quiet(option->button_);
        option->button_->setChecked(false);
    }
    // Code that sets Value to True on an option that is already selected raises no Click.
    if (raiseClick && !wasSelected) {
        raiseHandler(form(), Click);
    }
}

void OptionButton::setValue(bool value) {
    if (value) {
        select(true);
        return;
    }
    // Clearing touches only this option, so the group may be left with none selected.
    value_ = false;
    const QSignalBlocker quiet(button_);
    button_->setChecked(false);
}

void OptionButton::applyLook() {
    WindowedControl::applyLook();
    button_->setAutoFillBackground(true);
}

}  // namespace forms
