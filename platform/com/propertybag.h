#pragma once
// Property bags: a control's design values stored by the host under the properties' names.
// A control writes a value only when it differs from its default and reads a missing key as the
// default, so a bag holds exactly the values that differ from the control's defaults.
#include "com/unknown.h"
#include "com/variant.h"

#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

namespace com {

// The host's side: keys by name (case-insensitive), values as variants.
struct IPropertyBag : IUnknown {
    static constexpr Guid iid = guid("{55272A00-42CB-11CE-8135-00AA004BB851}");
    using Base = IUnknown;

    // False (value untouched) when the key is missing.
    virtual bool read(const QString& name, Variant& value) = 0;
    virtual void write(const QString& name, const Variant& value) = 0;
};

// The control's side: a new instance (no stored values), reading and writing the stored values.
struct IPersistPropertyBag : IUnknown {
    static constexpr Guid iid = guid("{37D84F60-42CB-11CE-8135-00AA004BB851}");
    using Base = IUnknown;

    virtual void initNew() = 0;
    // The bag is lent for the call only; run-time errors go to the caller.
    virtual void load(IPropertyBag* bag) = 0;
    virtual void save(IPropertyBag* bag) = 0;
};

// The stored value, or `defaultValue` when the key is missing.
Variant readProperty(IPropertyBag* bag, const QString& name, const Variant& defaultValue);
// Writes the value unless it equals `defaultValue` (Variant::sameValue).
void writeProperty(IPropertyBag* bag, const QString& name, const Variant& value, const Variant& defaultValue);

// A bag in memory, keeping its keys in the order they were first written. It is a plain value
// (copy it freely); as an IPropertyBag it is only lent for the duration of a call, so its
// reference count does nothing.
class PropertyBag final : public IPropertyBag {
public:
    PropertyBag() = default;
    PropertyBag(std::initializer_list<std::pair<QString, Variant>> values);
    PropertyBag(const PropertyBag&) = default;
    PropertyBag& operator=(const PropertyBag&) = default;
    ~PropertyBag() = default;

    Variant readProperty(const QString& name, const Variant& defaultValue) const;
    void writeProperty(const QString& name, const Variant& value, const Variant& defaultValue);

    bool contains(const QString& name) const;
    void remove(const QString& name);
    QStringList keys() const;  // in order
    int size() const { return static_cast<int>(entries_.size()); }
    bool isEmpty() const { return entries_.empty(); }

    bool read(const QString& name, Variant& value) override;
    void write(const QString& name, const Variant& value) override;
    HRESULT QueryInterface(const Guid& iid, void** object) override;
    uint32_t AddRef() override { return 1; }
    uint32_t Release() override { return 1; }

    // The same keys with the same values (Variant::sameValue), in any order.
    friend bool operator==(const PropertyBag& a, const PropertyBag& b);

private:
    std::vector<std::pair<QString, Variant>>::const_iterator find(const QString& name) const;
    std::vector<std::pair<QString, Variant>> entries_;
};

}  // namespace com
