#pragma once
// Reads the machine's links from the kernel (rtnetlink RTM_GETLINK dump, in the kernel's order)
// and turns each into an interface row; the speed comes from sysfs. dwLastChange is left 0.
#include "system/network/iftable.h"

#include <vector>

namespace sys {

struct LinkRows {
    uint32_t result = NO_ERROR;  // ERROR_NOT_SUPPORTED without rtnetlink, ERROR_GEN_FAILURE else
    std::vector<MIB_IFROW> rows;
};

LinkRows readLinkRows();

}  // namespace sys
