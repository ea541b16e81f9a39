#pragma once
// The test library's control: every kind of member a host uses (properties of each variant type,
// a method with out values, events with by-reference arguments), a window that takes keys, and
// persistence through the property bag.
#include "com/control.h"
#include "com/dispatch.h"
#include "com/events.h"
#include "com/object.h"
#include "com/propertybag.h"
#include "counter_info.h"

#include <QPointer>
#include <QWidget>

namespace testlib {

class Counter final : public com::Object<com::IDispatch, com::IEventSource, com::IControl, com::IPersistPropertyBag,
                                         com::IProvideClassInfo> {
public:
    Counter();
    ~Counter() override;

    com::DispId idOfName(const QString& name) override { return dispatcher_.idOfName(name); }
    com::Variant invoke(com::DispId id, com::InvokeKind kind, std::span<com::Variant> args) override {
        return dispatcher_.invoke(id, kind, args);
    }
    com::HRESULT advise(const com::Guid& iid, com::IDispatch* sink, uint32_t* cookie) override {
        return events_.advise(iid, sink, cookie);
    }
    com::HRESULT unadvise(uint32_t cookie) override { return events_.unadvise(cookie); }

    void setSite(com::IControlSite* site) override { site_ = com::Ptr<com::IControlSite>(site); }
    QWidget* createWidget(QWidget* parent) override;
    void ambientChanged(com::DispId) override {}
    void close() override;

    void initNew() override;
    void load(com::IPropertyBag* bag) override;
    void save(com::IPropertyBag* bag) override;

    const com::ClassInfo& classInfo() override;

    // Asks the host through BeforeChange (which may change the new value or cancel), clamps to
    // 0..Limit, stores, raises Change.
    void setValue(int32_t value);
    int32_t value() const { return value_; }
    void resized(int width) {
        lastResizeWidth_ = width;
        if (!loaded_) sizedBeforeLoad_ = true;
    }

protected:
    void* queryOther(const com::Guid& iid) override;

private:
    void bindMembers();

    com::Dispatcher dispatcher_;
    com::ConnectionPoint events_;
    com::Ptr<com::IControlSite> site_;
    QPointer<QWidget> widget_;
    int32_t value_ = DefaultValue;
    int16_t limit_ = DefaultLimit;
    QString caption_;
    uint32_t color_ = DefaultColor;
    bool enabled_ = true;
    int lastResizeWidth_ = -1;
    bool loaded_ = false;           // its stored values read (or it was placed new)
    bool sizedBeforeLoad_ = false;  // a host gave it a size before that
};

}  // namespace testlib
