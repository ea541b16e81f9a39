#pragma once
// OptionButton: the option buttons of one container form one group; selecting one clears the
// others. Click follows every click by the user and a Value set to True by code that selects it.
#include "forms/windowed_control.h"

class QRadioButton;

namespace forms {

class OptionButton : public WindowedControl {
public:
    OptionButton(Container* container, const Rect& place, const QString& caption = QString());

    Event Click;

    QString Caption() const;
    void setCaption(const QString& caption);
    bool Value() const { return value_; }
    void setValue(bool value);

protected:
    void applyLook() override;

private:
    void select(bool raiseClick);
    QRadioButton* button_;
    bool value_ = false;
};

}  // namespace forms
