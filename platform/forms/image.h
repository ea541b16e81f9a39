#pragma once
// Image: a picture painted by its container. Without Stretch the control takes the picture's
// size whenever a picture is assigned; with Stretch the picture fills the control.
#include "forms/lightweight_control.h"

namespace forms {

class Image : public LightweightControl {
public:
    Image(Container* container, const Rect& place);

    const forms::Picture& Picture() const { return picture_; }
    void setPicture(const forms::Picture& picture);
    bool Stretch() const { return stretch_; }
    void setStretch(bool on);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

    void paint(QPainter& painter) const override;

private:
    forms::Picture picture_;
    bool stretch_ = false;
    int borderStyle_ = 0;
};

}  // namespace forms
