#pragma once
// CustomControl: the base for controls that draw themselves and take the mouse, the keys and the
// focus (user controls, the common controls, the animated activity picture). It owns a widget
// that is a drawing surface (persistent image, ScaleMode, PSet/Line/Print...) and a container of
// child controls. A subclass overrides the hooks below; each runs through the window's dispatch
// point (errors of hooks that the event loop calls take the fatal path).
//
//   class LedBar : public forms::CustomControl {
//   public:
//       LedBar(forms::Container* c, const forms::Rect& r) : CustomControl(c, r) {}
//   protected:
//       void paint(QPainter& p) override { ... }                 // over the surface image
//       void mouseDown(int b, int s, double x, double y) override { ... }
//       void resized() override { ... }
//   };
//
// Mouse coordinates are in the control's own ScaleMode; a press on a lightweight child goes to
// that child, as in a window. Unlike a window, each press of a double click is a press with its
// click, as buttons have it.
#include "forms/surface.h"
#include "forms/windowed_control.h"

namespace forms {

class HostWidget;

class CustomControl : public WindowedControl, public Surface {
public:
    CustomControl(Container* container, const Rect& place);
    ~CustomControl() override;

    // Container / Surface.
    QWidget* hostWidget() const override;
    forms::Form* containerForm() override;
    bool containerEnabled() const override { return effectiveEnabled(); }
    rt::OleColor surfaceForeColor() const override { return ForeColor(); }
    rt::OleColor surfaceBackColor() const override { return BackColor(); }
    const forms::Font& surfaceFont() const override { return Font(); }

    // Whether the control takes the keyboard focus (by Tab and by a click).
    void setFocusable(bool on);

protected:
    // The look, painted over the surface image and beneath lightweight children, in pixels of
    // the control's client area.
    virtual void paint(QPainter& painter);
    virtual void mouseDown(int button, int shift, double x, double y);
    virtual void mouseMove(int button, int shift, double x, double y);
    virtual void mouseUp(int button, int shift, double x, double y);
    virtual void click();
    virtual void keyDown(int& keyCode, int shift);
    virtual void keyUp(int& keyCode, int shift);
    virtual void keyPress(int& keyAscii);
    virtual void gotFocus();
    virtual void lostFocus();
    // The first time the control becomes visible on screen; for a control made on a window that
    // is already shown, once the event loop is back after its construction.
    virtual void shown();
    // The size changed (synchronous on a size set by code; the surface image is resized first).
    void resized() override;
    virtual void sizeChanged();

    void ownMouseDown(int button, int shift, double x, double y) override;
    void ownMouseMove(int button, int shift, double x, double y) override;
    void ownMouseUp(int button, int shift, double x, double y) override;
    void ownClick() override;
    std::optional<QCursor> ownCursor() const override;
    QString ownToolTip() const override;
    bool hostEvent(QEvent* event) override;
    void lookChanged() override;
    void handleKeyDown(int& keyCode, int shift) override;
    void handleKeyUp(int& keyCode, int shift) override;
    void handleKeyPress(int& keyAscii) override;
    void handleFocus(bool in) override;

private:
    friend class HostWidget;
    friend class KeyRouter;
    void paintHost(QPainter& painter, const QRect& exposed) override;

    HostWidget* host_;
    bool shownOnce_ = false;
    bool constructing_ = false;
    rt::OleColor lastBackColor_;
};

}  // namespace forms
