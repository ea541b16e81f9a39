#pragma once
// The slider's window: shows the slider's persistent image and turns Qt's keyboard and mouse
// input into the slider's own events, with the platform's key codes, button and shift numbers
// and coordinates in twips.
#include <QWidget>

namespace sylvane {

class Slider;

class SliderSurface final : public QWidget {
public:
    SliderSurface(Slider& slider, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Slider& slider_;
    // A press on the control that a release over it turns into Click; the second press of a
    // double click is no click.
    bool clickPending_ = false;
};

}  // namespace sylvane
