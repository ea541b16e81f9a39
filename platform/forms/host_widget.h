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
    // The container is going away: from now on the widget only does what a plain QWidget does
    // (Qt may still send it events, a hide for one, while it is deleted).
    void detach() { owner_ = nullptr; }

protected:
    bool event(QEvent* event) override;
    // A window's container watches its native window (installed by the container): exposures
    // reach the container's hostEvent too.
    bool eventFilter(QObject* watched, QEvent* event) override;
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
