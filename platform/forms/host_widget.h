#pragma once
// The QWidget behind every container (windows, frames, picture boxes, custom controls): it
// paints through its container and hands the mouse to the container's routing.
#include <QWidget>

namespace forms {

class Container;

class HostWidget : public QWidget {
public:
    HostWidget(Container* owner, QWidget* parent);
    Container* owner() const { return owner_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Container* owner_;
};

}  // namespace forms
