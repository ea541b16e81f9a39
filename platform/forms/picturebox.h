/*
 * Declares a picture box that is a windowed control and also the drawing surface and container of
 * its children. It answers the container's queries from its own properties and border. Events from
 * the host widget arrive through the own* overrides, and painting arrives through paintHost.
 */
#pragma once
// PictureBox: a windowed drawing surface and container. Its client area lies inside its border
// (2 pixels for the fixed single border).
#include "forms/surface.h"
#include "forms/windowed_control.h"

namespace forms {

class HostWidget;

class PictureBox : public WindowedControl, public Surface {
public:
    PictureBox(Container* container, const Rect& place);
    ~PictureBox() override;

    Event Click;
    Event Resize;
    Event Paint;
    MouseEvent MouseDown;  // X, Y in the picture box's own ScaleMode
    MouseEvent MouseMove;
    MouseEvent MouseUp;

    const forms::Picture& Picture() const { return backgroundPicture(); }
    void setPicture(const forms::Picture& picture);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

    // Container / Surface.
    QWidget* hostWidget() const override;
    forms::Form* containerForm() override;
    bool containerEnabled() const override { return effectiveEnabled(); }
    QPoint clientOffset() const override;
    rt::OleColor surfaceForeColor() const override { return ForeColor(); }
    rt::OleColor surfaceBackColor() const override { return BackColor(); }
    const forms::Font& surfaceFont() const override { return Font(); }

protected:
    void resized() override;
    void lookChanged() override;
    void ownMouseDown(int button, int shift, double x, double y) override;
    void ownMouseMove(int button, int shift, double x, double y) override;
    void ownMouseUp(int button, int shift, double x, double y) override;
    void ownClick() override;
    std::optional<QCursor> ownCursor() const override;
    QString ownToolTip() const override;

private:
    void paintHost(QPainter& painter, const QRect& exposed) override;
    QSize clientSize() const;

    // Created in the constructor and handed to the windowed part, which owns it.
    HostWidget* host_;
    // 1 is the fixed single border and 0 is none; the client offset and the client size follow it.
    int borderStyle_ = 1;
    // The back colour last seen, so that a look change clears the drawing only when the colour
    // really changed.
    rt::OleColor lastBackColor_;
};

}  // namespace forms
