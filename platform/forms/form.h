#pragma once
// A window. Each window class derives from Form, declares its controls as members in stored
// order (topmost first) and binds its handlers in its constructor; the single instance is made
// and loaded by forms::the<Window>() (see registry.h). Never construct a window yourself.
//
//   class frmAbout : public forms::Form {
//   public:
//       forms::Label lblVersion{this, {.left = 5520, .top = 720, .width = 2600, .height = 375}};
//       forms::Timer Timer1{this, 500, false};
//       frmAbout() {
//           setCaption("About");
//           setBorderStyle(forms::BorderFixedSingle);
//           setClientSize(11460, 6210);
//           Load = [this] { Form_Load(); };
//           Timer1.Timer = [this] { Timer1_Timer(); };
//       }
//   };
//
// Width and Height are the outer size in twips: with a fixed single border the frame adds
// 3 pixels left, right and bottom and 24 at the top; without a border there is none. Sizes are
// held in whole pixels. Left/Top/Width/Height are always twips; ScaleMode only changes the unit
// of the client area (children, drawing, mouse coordinates).
#include "forms/events.h"
#include "forms/mouse_pointer.h"
#include "forms/surface.h"
#include "runtime/handles.h"

#include <QMargins>
#include <QString>

class QWidget;

namespace forms {

class HostWidget;
class Menu;

enum BorderStyleCode { BorderNone = 0, BorderFixedSingle = 1, BorderSizable = 2, BorderFixedDialog = 3 };
enum WindowStateCode { StateNormal = 0, StateMinimized = 1, StateMaximized = 2 };
enum StartUpPositionCode { StartManual = 0, StartCenterOwner = 1, StartCenterScreen = 2, StartDefault = 3 };

// Non-client metrics of a bordered window, in pixels.
constexpr int FrameSidePixels = 3;
constexpr int FrameBottomPixels = 3;
constexpr int FrameTopPixels = 24;

class Form : public Surface {
public:
    ~Form() override;

    // Events.
    Event Load;
    CancelEvent Unload;  // Cancel := non-zero keeps the window loaded
    QueryUnloadEvent QueryUnload;
    Event Resize;  // every size or state change, at once, also while hidden
    Event Paint;
    Event Click;  // left press and release on the bare client area
    MouseEvent MouseDown;
    MouseEvent MouseMove;
    MouseEvent MouseUp;
    KeyEvent KeyDown;  // with KeyPreview before the focused control's
    KeyEvent KeyUp;
    KeyPressEvent KeyPress;  // character keys only

    // Showing and hiding (modeless). Show loads nothing by itself: the window exists already.
    void Show();
    void Hide();
    bool Visible() const;
    void setVisible(bool visible);
    void Refresh();
    void SetFocus();
    // Shows a popup menu at the pointer and waits until it closes (timers keep ticking); the
    // chosen item's Click runs before this returns.
    void PopupMenu(forms::Menu& menu);

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& caption);
    // The icon as it is now: a window that draws its icon only when someone looks at it brings
    // it up to date first (iconAboutToBeRead).
    const forms::Picture& Icon() const {
        iconAboutToBeRead();
        return icon_;
    }
    void setIcon(const forms::Picture& icon);
    const forms::Picture& Picture() const { return backgroundPicture(); }
    void setPicture(const forms::Picture& picture);

    rt::OleColor BackColor() const { return backColor_; }
    void setBackColor(rt::OleColor color);  // clears the drawing, as a back colour change does
    rt::OleColor ForeColor() const { return foreColor_; }
    void setForeColor(rt::OleColor color) { foreColor_ = color; }
    const forms::Font& Font() const { return font_; }
    void setFont(const forms::Font& font) { font_ = font; }

    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    bool ControlBox() const { return controlBox_; }
    void setControlBox(bool on);
    bool MinButton() const { return minButton_; }
    void setMinButton(bool on);
    bool MaxButton() const { return maxButton_; }
    void setMaxButton(bool on);
    // Without the Close command the caption bar has no close box and the window ignores
    // close requests from the desktop (what removing the system menu's Close item does).
    bool closeCommandAvailable() const { return closeCommand_; }
    void setCloseCommandAvailable(bool on);

    int WindowState() const { return windowState_; }
    void setWindowState(int state);
    int StartUpPosition() const { return startUpPosition_; }
    void setStartUpPosition(int position) { startUpPosition_ = position; }
    bool KeyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }

    int MousePointer() const { return pointer_; }
    void setMousePointer(int code);
    const CursorPicture& MouseIcon() const { return mouseIcon_; }
    void setMouseIcon(const CursorPicture& picture);

    // Outer place and size in twips. Setting the size of a minimized window raises error 384.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    void Move(double left, double top, std::optional<double> width = {}, std::optional<double> height = {});
    // The client area's size in twips (how window descriptions give it).
    void setClientSize(double widthTwips, double heightTwips);
    QSize clientPixels() const { return client_; }

    // The native window: for window regions, tray icons, the system menu. Its 32-bit handle.
    QWidget* widget() const;
    rt::Hwnd hWnd() const;

    // Raises MouseMove on the window as the event loop would, with the pointer at the given
    // client pixel (converted to the window's unit). The notification-area icons deliver their
    // messages this way: X = the message number in pixels.
    void deliverMouseMove(int button, int shift, int xPixels, int yPixels);

    // Loaded: created and not yet unloaded.
    bool isUnloaded() const { return unloaded_; }

    // Container / Surface.
    QWidget* hostWidget() const override;
    forms::Form* containerForm() override { return this; }
    bool containerEnabled() const override { return true; }
    rt::OleColor surfaceForeColor() const override { return foreColor_; }
    rt::OleColor surfaceBackColor() const override { return backColor_; }
    const forms::Font& surfaceFont() const override { return font_; }

protected:
    Form();

    void ownMouseDown(int button, int shift, double x, double y) override;
    void ownMouseMove(int button, int shift, double x, double y) override;
    void ownMouseUp(int button, int shift, double x, double y) override;
    void ownClick() override;
    std::optional<QCursor> ownCursor() const override;
    bool hostEvent(QEvent* event) override;
    void paintHost(QPainter& painter, const QRect& exposed) override;
    // Runs before every read of Icon(); a window whose icon animates draws the frame it skipped
    // while hidden here.
    virtual void iconAboutToBeRead() const {}

private:
    friend class FormRegistry;
    friend class HandlerScope;
    friend class HostWidget;
    friend int handlerDepth(const Form*);
    friend class Menu;

    QSize outerPixels() const;
    QSize clientFromOuter(QSize outer) const;
    QMargins framePixels() const;
    void applyWindowFlags();
    void applyClientSize(QSize client, bool raiseResize);
    void pushClientSize();
    void pushWindowState();
    void watchForFrame();
    bool awaitingFrame() const;
    void windowExposed();
    void requireSizable() const;
    void placeForFirstShow();
    void stateChangedByDesktop();
    void closeRequested(QEvent* event);
    void pushIcon();

    HostWidget* widget_;
    QString caption_;
    forms::Picture icon_;
    bool iconPending_ = false;  // icon_ not yet handed to the desktop (set while hidden)
    rt::OleColor backColor_ = 0x8000000F;
    rt::OleColor foreColor_ = 0x80000012;
    forms::Font font_;
    int borderStyle_ = BorderSizable;
    bool controlBox_ = true;
    bool minButton_ = true;
    bool maxButton_ = true;
    bool closeCommand_ = true;
    int windowState_ = StateNormal;
    int startUpPosition_ = StartManual;
    bool keyPreview_ = false;
    int pointer_ = PointerDefault;
    CursorPicture mouseIcon_;
    QPoint outerPos_{0, 0};   // pixels
    QSize client_{312, 213};  // pixels: the size of a new window's client area
    bool shownOnce_ = false;
    // The window manager has framed the window since it was last shown, and Qt has seen where it
    // put it. Until then, place and size set by code wait (they are pending), and the desktop's
    // reports of place, size and state are about an earlier life of the window.
    bool framed_ = true;
    bool placePending_ = false;
    bool sizePending_ = false;

    // Life cycle (registry.cpp).
    Form** slot_ = nullptr;
    bool unloaded_ = false;
    bool destroyPending_ = false;
    int handlerDepth_ = 0;
};

}  // namespace forms
