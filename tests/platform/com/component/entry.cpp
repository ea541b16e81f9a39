// The test library's entry points.
#include "com/registration.h"
#include "com/server.h"
#include "counter.h"
#include "counter_info.h"

// Only Counter's class id is served; for any other, the out pointer is cleared when given and
// class-not-available is returned.
COM_EXPORT com::HRESULT DllGetClassObject(const com::Guid& clsid, const com::Guid& iid, void** object) {
    if (clsid == testlib::CounterClsid) return com::ClassFactory<testlib::Counter>::create(iid, object);
    if (object) *object = nullptr;
    return com::CLASS_E_CLASSNOTAVAILABLE;
}

// Unloading follows the module's own count of live objects, so freeUnusedLibraries keeps the
// library while any Counter lives.
COM_EXPORT com::HRESULT DllCanUnloadNow() { return com::module().canUnload() ? com::S_OK : com::S_FALSE; }

COM_EXPORT com::HRESULT DllRegisterServer() {
    return com::registerTypeLibrary(testlib::Library,
                                    com::modulePathOf(reinterpret_cast<const void*>(&DllRegisterServer)));
}

COM_EXPORT com::HRESULT DllUnregisterServer() { return com::unregisterTypeLibrary(testlib::Library); }
