#pragma once
// Test-only (tw_com_testing): a component control on a plain QWidget, without a forms window,
// to try a component library's control on its own. The windows of the program host their
// controls as ComponentControl (com/component_control.h) instead.
//
// The control is created by class id, becomes a child control of the widget with the extender
// members every placed control has (Left, Top, Width, Height in twips, Visible, Enabled,
// ToolTipText, Index, TabIndex), reads the stored design values through a property bag, and
// raises its events to the handlers the host binds.
//
// The host keeps the ControlOnWidget (e.g. as a std::unique_ptr member named like the control)
// and destroys it when it is done; that closes the control's window and releases the object.
#include "com/control.h"
#include "com/control_binding.h"
#include "com/dispatch.h"
#include "com/events.h"
#include "com/guid.h"
#include "com/propertybag.h"
#include "com/unknown.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace com::testing {

// What a window description stores for one placed control.
struct ControlDescription {
    QString name{};                                   // "Volumesl"
    int index = -1;                                   // position in a control array; -1 when not in one
    double left = 0, top = 0, width = 0, height = 0;  // twips, in the container
    bool visible = true;
    bool enabled = true;
    QString toolTipText{};
    int tabIndex = 0;
    PropertyBag properties{};  // the control's own stored design values
    bool newInstance = false;  // true: a newly placed control (InitProperties, no stored values)
};

class ControlOnWidget {
public:
    // Creates the control on `container` (raises 429 when the class cannot be created, and the
    // control's own errors while it reads its values). The control's window is shown at the end
    // when the description says visible. Without `ambient`: UserMode True, the container's font.
    static std::unique_ptr<ControlOnWidget> create(QWidget* container, const Guid& clsid,
                                                   const ControlDescription& description,
                                                   const std::optional<AmbientProperties>& ambient = std::nullopt);
    static std::unique_ptr<ControlOnWidget> create(QWidget* container, const QString& progIdOrClassId,
                                                   const ControlDescription& description,
                                                   const std::optional<AmbientProperties>& ambient = std::nullopt);
    ~ControlOnWidget();
    ControlOnWidget(const ControlOnWidget&) = delete;
    ControlOnWidget& operator=(const ControlOnWidget&) = delete;

    // Extender members. Positions and sizes are twips; the control's window is held in whole
    // pixels, so they read back rounded to a pixel.
    const QString& name() const { return name_; }
    int index() const;  // raises 343 when the control is not in an array
    double left() const;
    double top() const;
    double width() const;
    double height() const;
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    void move(double left, double top, double width, double height);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool enabled() const;
    void setEnabled(bool enabled);
    QString toolTipText() const;
    void setToolTipText(const QString& text);
    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int index) { tabIndex_ = index; }

    // The control's own members, by dispatch id or by name.
    Variant get(DispId id) const;
    Variant get(const QString& name) const;
    void put(DispId id, const Variant& value);
    void put(const QString& name, const Variant& value);
    Variant call(DispId id, std::span<Variant> args = {});
    Variant call(const QString& name, std::span<Variant> args = {});

    // Binds the window's handler of an event of the control (by name or dispatch id); the handler
    // receives the arguments by reference. Raises 459 for an event the control does not have.
    // A run-time error escaping a handler goes back to the host's code when the event was raised
    // inside one of its calls into the control (get, put, call); an event from the control's own
    // input has no such caller, and the error takes the program's fatal path.
    void on(const QString& event, EventHandler handler);
    void on(const QString& event, std::function<void()> handler);
    void on(DispId event, EventHandler handler);

    // The control's current design values (its WriteProperties), e.g. for a designer.
    PropertyBag save();
    // Names the control reported through PropertyChanged, oldest first.
    const QStringList& changedProperties() const;

    void setAmbient(const AmbientProperties& ambient);
    const AmbientProperties& ambient() const;

    IDispatch* dispatch() const;
    IUnknown* object() const;
    QWidget* widget() const;
    const ClassInfo* classInfo() const;

private:
    ControlOnWidget();
    void applyGeometry(int x, int y, int w, int h);

    QString name_;
    int index_ = -1;
    int tabIndex_ = 0;
    bool visible_ = true;
    std::unique_ptr<ControlBinding> binding_;
};

}  // namespace com::testing
