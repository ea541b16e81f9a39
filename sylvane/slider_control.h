#pragma once
// The Slider class as a component object: its dual interface answers the dispatch ids of
// _Slider, its events go to the sinks connected to __Slider, hosts place it through IControl and
// store its design values through IPersistPropertyBag.
#include "com/control.h"
#include "com/dispatch.h"
#include "com/events.h"
#include "com/object.h"
#include "com/propertybag.h"
#include "slider.h"

namespace sylvane {

class SliderControl final : public com::Object<com::IDispatch, com::IControl, com::IProvideClassInfo,
                                               com::IPersistPropertyBag, com::IEventSource>,
                            private SliderEvents {
public:
    SliderControl();

    // IDispatch
    com::DispId idOfName(const QString& name) override;
    com::Variant invoke(com::DispId id, com::InvokeKind kind, std::span<com::Variant> args) override;

    // IControl
    void setSite(com::IControlSite* site) override;
    QWidget* createWidget(QWidget* parent) override;
    void ambientChanged(com::DispId) override {}
    void close() override;

    // IProvideClassInfo
    const com::ClassInfo& classInfo() override;

    // IPersistPropertyBag
    void initNew() override;
    void load(com::IPropertyBag* bag) override;
    void save(com::IPropertyBag* bag) override;

    // IEventSource
    com::HRESULT advise(const com::Guid& sourceIid, com::IDispatch* sink, uint32_t* cookie) override;
    com::HRESULT unadvise(uint32_t cookie) override;

protected:
    // _Slider's own id is answered with the dispatch interface.
    void* queryOther(const com::Guid& iid) override;

private:
    // SliderEvents
    void Change() override;
    void Click() override;
    void MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y) override;

    void bindProperties();

    Slider slider_;
    com::Dispatcher dispatcher_;
    com::ConnectionPoint events_;
    com::Ptr<com::IControlSite> site_;
};

}  // namespace sylvane
