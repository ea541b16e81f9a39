#pragma once
// TextBox: a single-line edit box. Text set by code ends at its first zero character and is cut
// to MaxLength; Change follows every real change of the text, typed or set.
#include "forms/windowed_control.h"

class QLineEdit;

namespace forms {

class TextBox : public WindowedControl {
public:
    TextBox(Container* container, const Rect& place, const QString& text = QString());

    Event Change;

    QString Text() const;
    void setText(const QString& text);
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int length);  // 0 = no limit; cuts the present text
    int Alignment() const { return alignment_; }
    void setAlignment(int alignment);  // AlignLeft, AlignRight, AlignCenter
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);  // 0 none, 1 fixed single
    bool Locked() const { return locked_; }
    void setLocked(bool on);

protected:
    void applyLook() override;

private:
    QLineEdit* edit_;
    int maxLength_ = 0;
    int alignment_ = 0;
    int borderStyle_ = 1;
    bool locked_ = false;
};

}  // namespace forms
