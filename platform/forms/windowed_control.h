#pragma once
// The base of the controls that own a QWidget. The widget is a child of the container's host
// widget, placed in whole pixels; Visible, Enabled, ToolTipText, MousePointer, Font and the
// colours go to it. A subclass creates its widget in its constructor and hands it over with
// attachWidget().
#include "forms/control.h"
#include "forms/events.h"
#include "runtime/handles.h"

#include <QPointer>

class QWidget;

namespace forms {

class WindowedControl : public Control {
public:
    ~WindowedControl() override;

    Event GotFocus;
    Event LostFocus;
    KeyEvent KeyDown;  // after the window's, when it previews keys
    KeyEvent KeyUp;
    KeyPressEvent KeyPress;

    QWidget* widget() const { return widget_; }
    rt::Hwnd hWnd() const;
    void SetFocus();
    void Refresh();

    // Tab order: each container steps through its windowed controls by TabIndex, a container's
    // own controls coming at its turn.
    int TabIndex() const { return tabIndex_; }
    void setTabIndex(int index);
    bool TabStop() const { return tabStop_; }
    void setTabStop(bool on);

    // The control that owns a widget (or one of its ancestors), if any.
    static WindowedControl* owning(QWidget* widget);

protected:
    WindowedControl(Container* container, const Rect& place);

    // Takes ownership of `widget`, makes it a child of the container and applies the place
    // and the common properties.
    void attachWidget(QWidget* widget);
    void placeChanged(const QRect& oldPixels, bool sizeChanged) override;
    void lookChanged() override;
    void visibilityChanged() override;
    void enabledChanged() override;
    // Subclasses that style their widget further (palette roles, alignment) override this and
    // call the base.
    virtual void applyLook();
    // The size of a windowed control changed (synchronous, after the widget was resized).
    virtual void resized() {}
    // Keys and focus as the window's key routing delivers them (inside the dispatch point).
    virtual void handleKeyDown(int& keyCode, int shift);
    virtual void handleKeyUp(int& keyCode, int shift);
    virtual void handleKeyPress(int& keyAscii);
    virtual void handleFocus(bool in);

private:
    friend class KeyRouter;
    QPointer<QWidget> widget_;
    int tabIndex_;
    bool tabStop_ = true;
    bool tabFocusTaken_ = false;  // TabStop False took the Tab key's focus from the widget
};

}  // namespace forms
