#pragma once
// Frame: a windowed container with a caption on its border. Children are placed from the
// frame's top-left corner, in the window's unit. A disabled frame greys and blocks all it holds;
// a hidden frame hides it.
#include "forms/container.h"
#include "forms/windowed_control.h"

namespace forms {

class HostWidget;

class Frame : public WindowedControl, public Container {
public:
    Frame(Container* container, const Rect& place, const QString& caption = QString());
    ~Frame() override;

    Event Click;
    MouseEvent MouseDown;
    MouseEvent MouseMove;
    MouseEvent MouseUp;

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& caption);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

    // Container.
    QWidget* hostWidget() const override;
    forms::Form* containerForm() override;
    int coordinateUnit() const override;
    bool containerEnabled() const override { return effectiveEnabled(); }

protected:
    void enabledChanged() override;
    void ownMouseDown(int button, int shift, double x, double y) override;
    void ownMouseMove(int button, int shift, double x, double y) override;
    void ownMouseUp(int button, int shift, double x, double y) override;
    void ownClick() override;
    std::optional<QCursor> ownCursor() const override;
    QString ownToolTip() const override;

private:
    void paintHost(QPainter& painter, const QRect& exposed) override;

    HostWidget* host_;
    QString caption_;
    int borderStyle_ = 1;
};

}  // namespace forms
