#pragma once
// A component control on a forms window: the control of a registered component library as a
// member of the window class, in the stored order like every other control. It is created by
// class id when the window is made (its Load), becomes a windowed child control with the common
// members of forms controls (Left, Top, Width, Height in the container's unit, Visible, Enabled,
// ToolTipText, Index, TabIndex...), reads the window's stored design values, and raises its
// events to the window's handlers through the forms dispatch point.
//
//   class Tafm : public forms::Form {
//   public:
//       com::ComponentControl Volumesl{this, {.left = 2400, .top = 4080, .width = 8535, .height = 300},
//           SliderClsid, {{"Value", 80}, {"Min", 0}, {"BackColor", com::Variant::fromColor(0x404040)},
//                         {"ForeColor", com::Variant::fromColor(0)}}, "Volumesl"};
//       Tafm() {
//           Volumesl.setToolTipText("Volume");
//           Volumesl.on("Change", [this] { Volumesl_Change(); });
//       }
//       void Form_Load() { Volumesl.put(SliderValue, int16_t(2000)); }
//   };
//
// The control's window may change its own size (a control that keeps a fixed thickness); the
// place members read and start from the size it really has.
#include "com/control_binding.h"
#include "com/guid.h"
#include "com/propertybag.h"
#include "forms/hosted_control.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <span>

namespace com {

class ComponentControl : public forms::HostedControl {
public:
    // Raises 429 when the class cannot be created, 430 when it is not a control, and the
    // control's own errors while it reads `stored`. Ambient UserMode is True and Font the
    // window's font.
    ComponentControl(forms::Container* container, const forms::Rect& place, const Guid& clsid,
                     const PropertyBag& stored = {}, const QString& name = {});
    ComponentControl(forms::Container* container, const forms::Rect& place, const QString& progIdOrClassId,
                     const PropertyBag& stored = {}, const QString& name = {});
    ~ComponentControl() override;

    const QString& Name() const { return binding_->name(); }

    // The place, read from (and set starting from) the control's window as it is now.
    double Left();
    double Top();
    double Width();
    double Height();
    void setLeft(double value);
    void setTop(double value);
    void setWidth(double value);
    void setHeight(double value);
    void Move(double left, double top, std::optional<double> width = {}, std::optional<double> height = {});

    // The control's own members, by dispatch id or by name.
    Variant get(DispId id) const { return binding_->get(id); }
    Variant get(const QString& name) const { return binding_->get(name); }
    void put(DispId id, const Variant& value) { binding_->put(id, value); }
    void put(const QString& name, const Variant& value) { binding_->put(name, value); }
    Variant call(DispId id, std::span<Variant> args = {}) { return binding_->call(id, args); }
    Variant call(const QString& name, std::span<Variant> args = {}) { return binding_->call(name, args); }

    // Binds a handler of the window to an event of the control (by name or dispatch id), with
    // the arguments by reference; raises 459 for an event the control lacks. An event raised
    // inside one of the window's calls into the control runs like an event raised by code
    // (errors go back to that call); one from the control's own input runs through the dispatch
    // point (an escaping error takes the fatal path).
    void on(const QString& event, EventHandler handler) { binding_->on(event, std::move(handler)); }
    void on(const QString& event, std::function<void()> handler);
    void on(DispId event, EventHandler handler) { binding_->on(event, std::move(handler)); }

    PropertyBag save() { return binding_->save(); }
    const QStringList& changedProperties() const { return binding_->changedProperties(); }
    void setAmbient(const AmbientProperties& ambient) { binding_->setAmbient(ambient); }
    const AmbientProperties& ambient() const { return binding_->ambient(); }

    IDispatch* dispatch() const { return binding_->dispatch(); }
    IUnknown* object() const { return binding_->object(); }
    const ClassInfo* classInfo() const { return binding_->classInfo(); }

protected:
    void resized() override;

private:
    void adoptWidgetSize();
    std::unique_ptr<ControlBinding> binding_;
};

}  // namespace com
