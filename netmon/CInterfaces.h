#pragma once
// An ordered list of CInterface objects, addressed by 1-based position. The list shares its
// objects: one handed out by Item stays valid while anybody holds it.
#include "CInterface.h"

#include <cstdint>
#include <memory>
#include <vector>

class CInterfaces {
public:
    using const_iterator = std::vector<std::shared_ptr<CInterface>>::const_iterator;

    // Appends the object and returns it; the caller's variable is empty afterwards.
    std::shared_ptr<CInterface> Add(std::shared_ptr<CInterface>& objInterface);
    std::shared_ptr<CInterface> Add(std::shared_ptr<CInterface>&& objInterface);

    // The object at position vntIndexKey (1 to Count); any other position is run-time error 9.
    std::shared_ptr<CInterface> Item(int32_t vntIndexKey) const;

    int32_t Count() const;

    // The enumeration of a for-each loop: the objects in list order.
    const_iterator begin() const { return colInterfaces.begin(); }
    const_iterator end() const { return colInterfaces.end(); }

private:
    std::vector<std::shared_ptr<CInterface>> colInterfaces;
};
