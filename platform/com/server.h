#pragma once
// The four entry points every component library exports by name, and their types for the loader.
// A library includes this header and defines them with COM_EXPORT:
//
//   COM_EXPORT com::HRESULT DllGetClassObject(const com::Guid& clsid, const com::Guid& iid,
//                                            void** object);
//   COM_EXPORT com::HRESULT DllCanUnloadNow();
//   COM_EXPORT com::HRESULT DllRegisterServer();
//   COM_EXPORT com::HRESULT DllUnregisterServer();
#include "com/guid.h"
#include "com/hresult.h"

#define COM_EXPORT extern "C" __attribute__((visibility("default")))

COM_EXPORT com::HRESULT DllGetClassObject(const com::Guid& clsid, const com::Guid& iid, void** object);
COM_EXPORT com::HRESULT DllCanUnloadNow();
COM_EXPORT com::HRESULT DllRegisterServer();
COM_EXPORT com::HRESULT DllUnregisterServer();

namespace com {

using DllGetClassObjectFunction = HRESULT (*)(const Guid& clsid, const Guid& iid, void** object);
using DllCanUnloadNowFunction = HRESULT (*)();
using DllRegisterServerFunction = HRESULT (*)();
using DllUnregisterServerFunction = HRESULT (*)();

}  // namespace com
