/*
 * Keeps the objects in a vector and maps the 1-based positions callers use onto its 0-based
 * indexes.
 */
#include "CInterfaces.h"

#include "runtime/errors.h"

// Returns a second owner of the stored object, so the caller and the list share it.
std::shared_ptr<CInterface> CInterfaces::Add(std::shared_ptr<CInterface>& objInterface) {
    colInterfaces.push_back(std::move(objInterface));
    return colInterfaces.back();
}

std::shared_ptr<CInterface> CInterfaces::Add(std::shared_ptr<CInterface>&& objInterface) { return Add(objInterface); }

std::shared_ptr<CInterface> CInterfaces::Item(int32_t vntIndexKey) const {
    // With 3 objects, Item(3) reads index 2; positions 0 and 4 raise.
    if (vntIndexKey < 1 || vntIndexKey > Count()) rt::raise(rt::ErrSubscript);
    return colInterfaces[static_cast<std::size_t>(vntIndexKey - 1)];
}

int32_t CInterfaces::Count() const { return static_cast<int32_t>(colInterfaces.size()); }
