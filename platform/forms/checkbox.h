#pragma once
// CheckBox: Value 0 unchecked, 1 checked, 2 greyed. Click follows a click by the user and
// every change of Value by code.
#include "forms/windowed_control.h"

class QCheckBox;

namespace forms {

enum CheckValue { Unchecked = 0, Checked = 1, Grayed = 2 };

class CheckBox : public WindowedControl {
public:
    CheckBox(Container* container, const Rect& place, const QString& caption = QString());

    Event Click;

    QString Caption() const;
    void setCaption(const QString& caption);
    int Value() const;
    void setValue(int value);  // error 380 outside 0..2

protected:
    void applyLook() override;

private:
    QCheckBox* box_;
};

}  // namespace forms
