/*
 * Wraps a non-editable QComboBox as a drop-down list control. Item edits run with the widget's
 * signals blocked, so adding, removing or clearing items raises nothing. A choice by the user
 * dispatches Click through activated. setListIndex sets the selection silently, then raises Click
 * itself, also when the index is the same as before.
 */
#include "forms/combobox.h"

#include "forms/dispatch.h"
#include "runtime/errors.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace forms {

ComboBox::ComboBox(Container* container, const Rect& place)
    : WindowedControl(container, place), combo_(new QComboBox()) {
    // Replaces the button colours a Control starts with by the window background and text colours.
    setBackColor(rt::WindowBackground);
    setForeColor(rt::WindowText);
    combo_->setEditable(false);
    // activated fires for a choice by the user only, not for setCurrentIndex called from code.
    QObject::connect(combo_, qOverload<int>(&QComboBox::activated), [this](int) { dispatchHandler(form(), Click); });
    attachWidget(combo_);
}

void ComboBox::AddItem(const QString& item, int index) {
    // An index equal to the count appends, and so does any negative index; only one past the end
    // raises.
    if (index > combo_->count()) rt::raise(rt::ErrInvalidCall);
    const QSignalBlocker quiet(combo_);
    // Read before the insert, because the insert itself may change the selection.
    const int selected = combo_->currentIndex();
    combo_->insertItem(index < 0 ? combo_->count() : index, item);
    // Qt selects the first item put into an empty list; the list keeps having no selection.
    if (selected < 0) combo_->setCurrentIndex(-1);
}

void ComboBox::RemoveItem(int index) {
    if (index < 0 || index >= combo_->count()) rt::raise(rt::ErrInvalidCall);
    const QSignalBlocker quiet(combo_);
    combo_->removeItem(index);
}

void ComboBox::Clear() {
    const QSignalBlocker quiet(combo_);
    combo_->clear();
}

int ComboBox::ListCount() const { return combo_->count(); }

QString ComboBox::List(int index) const {
    if (index < 0 || index >= combo_->count()) rt::raise(rt::ErrInvalidArrayIndex);
    return combo_->itemText(index);
}

int ComboBox::ListIndex() const { return combo_->currentIndex(); }

// -1 is accepted and clears the selection; Click is raised even then.
void ComboBox::setListIndex(int index) {
    if (index < -1 || index >= combo_->count()) rt::raise(rt::ErrInvalidPropertyValue);
    {
        const QSignalBlocker quiet(combo_);
        combo_->setCurrentIndex(index);
    }
    raiseHandler(form(), Click);
}

// With nothing selected the text is empty, whatever currentText would return.
QString ComboBox::Text() const { return combo_->currentIndex() < 0 ? QString() : combo_->currentText(); }

void ComboBox::applyLook() { WindowedControl::applyLook(); }

}  // namespace forms
