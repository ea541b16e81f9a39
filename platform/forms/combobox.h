#pragma once
// ComboBox as a drop-down list (no typing): items, the selected index and Click, which follows
// a choice by the user and every ListIndex set by code.
#include "forms/windowed_control.h"

class QComboBox;

namespace forms {

class ComboBox : public WindowedControl {
public:
    ComboBox(Container* container, const Rect& place);

    Event Click;

    // Adds an item at the end, or before position `index`.
    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    QString List(int index) const;  // error 381 outside the list
    int ListIndex() const;          // -1 when nothing is selected
    void setListIndex(int index);   // -1 clears; error 380 outside -1..count-1
    QString Text() const;           // the selected item's text

protected:
    void applyLook() override;

private:
    QComboBox* combo_;
};

}  // namespace forms
