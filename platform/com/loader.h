#pragma once
// Creating objects by class id: the class is looked up in the registry store, its library loaded
// with dlopen (only from the absolute path that regsvr registered), asked for the class factory
// through DllGetClassObject, and the object created. Libraries stay loaded until
// freeUnusedLibraries() finds that their DllCanUnloadNow answers yes.
//
// Every failure is run-time error 429 whose description names the class id and, once known, the
// library path and the reason.
#include "com/guid.h"
#include "com/unknown.h"

#include <QString>

namespace com {

// A new object of the class: its interface `iid` with one reference for the caller.
void* createInstance(const Guid& clsid, const Guid& iid);

template <class T = IUnknown>
Ptr<T> createObject(const Guid& clsid) {
    return Ptr<T>::adopt(static_cast<T*>(createInstance(clsid, T::iid)));
}

// The class id of a ProgID ("Sylvane.Slider") or of a braced class id given as text;
// raises 429 when neither is registered.
Guid classIdOf(const QString& progIdOrClassId);

// Unloads every loaded library whose DllCanUnloadNow answers S_OK; returns how many it unloaded.
int freeUnusedLibraries();
// Whether the library at this path is loaded by the store now.
bool isLibraryLoaded(const QString& path);

// What regsvr does. On failure return false with a one-line message in *error.
// Registering loads the library, runs its DllRegisterServer and records the library as
// registered; unregistering runs DllUnregisterServer and drops that record.
bool registerServer(const QString& libraryPath, QString* error);
bool unregisterServer(const QString& libraryPath, QString* error);

// The registry key under which registerServer records the libraries it registered.
inline constexpr const char* RegisteredServersKey = "Tunewell\\Servers";

}  // namespace com
