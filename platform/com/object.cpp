/*
 * One ModuleCounter per binary, created on the first call to module().
 */
#include "com/object.h"

namespace com {

ModuleCounter& module() {
    static ModuleCounter counter;
    return counter;
}

}  // namespace com
