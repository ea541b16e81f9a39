#pragma once
// CommandButton: standard, or graphical (Style 1) with a picture for the normal state and one
// for the pressed state, the caption over them. Click follows a click, Space or Enter on the
// focused button, and setValue(true) by code.
#include "forms/windowed_control.h"

class QPushButton;

namespace forms {

enum ButtonStyleCode { ButtonStandard = 0, ButtonGraphical = 1 };

class CommandButton : public WindowedControl {
public:
    CommandButton(Container* container, const Rect& place, const QString& caption = QString());

    Event Click;

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& caption);
    int Style() const { return style_; }
    void setStyle(int style);
    const forms::Picture& Picture() const { return picture_; }
    void setPicture(const forms::Picture& picture);
    const forms::Picture& DownPicture() const { return downPicture_; }
    void setDownPicture(const forms::Picture& picture);
    // Value = True runs Click (a hidden button used as a procedure).
    void setValue(bool value);

protected:
    void applyLook() override;

private:
    friend class GraphicalButtonWidget;
    QPushButton* button_;
    QString caption_;
    int style_ = ButtonStandard;
    forms::Picture picture_;
    forms::Picture downPicture_;
};

}  // namespace forms
