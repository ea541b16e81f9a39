// The library's four entry points: the class factory of Slider, whether the library may be
// unloaded, and self-registration of the type library, the class and its interfaces.
#include "com/object.h"
#include "com/registration.h"
#include "com/server.h"
#include "slider_control.h"
#include "sylvane_typelib.h"

COM_EXPORT com::HRESULT DllGetClassObject(const com::Guid& clsid, const com::Guid& iid, void** object) {
    if (!object) return com::E_POINTER;
    *object = nullptr;
    if (clsid != sylvane::SliderClass.clsid) return com::CLASS_E_CLASSNOTAVAILABLE;
    return com::ClassFactory<sylvane::SliderControl>::create(iid, object);
}

COM_EXPORT com::HRESULT DllCanUnloadNow() { return com::module().canUnload() ? com::S_OK : com::S_FALSE; }

COM_EXPORT com::HRESULT DllRegisterServer() {
    const QString path = com::modulePathOf(reinterpret_cast<const void*>(&DllRegisterServer));
    if (path.isEmpty()) return com::SELFREG_E_CLASS;
    return com::registerTypeLibrary(sylvane::SylvaneTypeLibrary, path);
}

COM_EXPORT com::HRESULT DllUnregisterServer() { return com::unregisterTypeLibrary(sylvane::SylvaneTypeLibrary); }
