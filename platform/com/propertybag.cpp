/*
 * Implements the helpers that skip default values, and the in-memory PropertyBag, a vector of
 * name/value pairs kept in first-write order. Every lookup goes through find(), a linear scan that
 * compares names without case. Names that differ only in case therefore share one entry, which
 * keeps the spelling first written.
 */
#include "com/propertybag.h"

#include <algorithm>

namespace com {

// A null bag or a missing key gives the default; read() leaves value untouched in that case.
Variant readProperty(IPropertyBag* bag, const QString& name, const Variant& defaultValue) {
    Variant value;
    if (bag && bag->read(name, value)) return value;
    return defaultValue;
}

void writeProperty(IPropertyBag* bag, const QString& name, const Variant& value, const Variant& defaultValue) {
    if (!bag || value.sameValue(defaultValue)) return;
    bag->write(name, value);
}

// Duplicate names, compared without case, collapse into one entry that holds the last value given.
PropertyBag::PropertyBag(std::initializer_list<std::pair<QString, Variant>> values) {
    for (const auto& [name, value] : values) write(name, value);
}

std::vector<std::pair<QString, Variant>>::const_iterator PropertyBag::find(const QString& name) const {
    return std::find_if(entries_.begin(), entries_.end(),
                        [&](const auto& e) { return e.first.compare(name, Qt::CaseInsensitive) == 0; });
}

Variant PropertyBag::readProperty(const QString& name, const Variant& defaultValue) const {
    const auto it = find(name);
    return it != entries_.end() ? it->second : defaultValue;
}

void PropertyBag::writeProperty(const QString& name, const Variant& value, const Variant& defaultValue) {
    com::writeProperty(this, name, value, defaultValue);
}

bool PropertyBag::contains(const QString& name) const { return find(name) != entries_.end(); }

void PropertyBag::remove(const QString& name) {
    const auto it = find(name);
    if (it != entries_.end()) entries_.erase(it);
}

QStringList PropertyBag::keys() const {
    QStringList names;
    for (const auto& e : entries_) names << e.first;
    return names;
}

bool PropertyBag::read(const QString& name, Variant& value) {
    const auto it = find(name);
    if (it == entries_.end()) return false;
    value = it->second;
    return true;
}

void PropertyBag::write(const QString& name, const Variant& value) {
    const auto it = find(name);
    // find() is const and yields a const_iterator, so the entry is reached by index; its stored
    // name keeps its first spelling.
    if (it != entries_.end())
        entries_[static_cast<size_t>(it - entries_.begin())].second = value;
    else
        entries_.emplace_back(name, value);
}

// IUnknown and IPropertyBag share one pointer, and no reference is added because the bag's count
// does nothing.
HRESULT PropertyBag::QueryInterface(const Guid& requested, void** object) {
    if (!object) return E_POINTER;
    *object =
        (requested == IUnknown::iid || requested == IPropertyBag::iid) ? static_cast<IPropertyBag*>(this) : nullptr;
    return *object ? S_OK : E_NOINTERFACE;
}

// Keys are unique without case within each bag, so equal sizes plus every key of a found in b
// suffice: {A:1, B:2} equals {b:2, a:1}.
bool operator==(const PropertyBag& a, const PropertyBag& b) {
    if (a.entries_.size() != b.entries_.size()) return false;
    for (const auto& [name, value] : a.entries_) {
        const auto it = b.find(name);
        if (it == b.entries_.end() || !it->second.sameValue(value)) return false;
    }
    return true;
}

}  // namespace com
