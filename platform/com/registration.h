#pragma once
// Self-registration: what a component library's DllRegisterServer and DllUnregisterServer write
// into the registry store for its type library, classes and interfaces.
//
// Layout written for a type library L with class C and interfaces I (all ids braced):
//   TypeLib\{L}\<major>.<minor>            @ = help string
//   TypeLib\{L}\<major>.<minor>\FLAGS      @ = flags (decimal)
//   TypeLib\{L}\<major>.<minor>\<lcid hex>\linux   @ = library path
//   TypeLib\{L}\<major>.<minor>\HELPDIR    @ = the library's folder
//   CLSID\{C}                              @ = class name
//   CLSID\{C}\InprocServer32               @ = library path, ThreadingModel = threading model
//   CLSID\{C}\ProgID                       @ = ProgID
//   CLSID\{C}\Control                      (controls only)
//   CLSID\{C}\MiscStatus                   @ = "0";  ...\MiscStatus\1  @ = status (decimal)
//   CLSID\{C}\ToolboxBitmap32              @ = "<library path>, <resource id>"
//   CLSID\{C}\TypeLib                      @ = {L}
//   CLSID\{C}\Version                      @ = "<major>.<minor>"
//   <ProgID>                               @ = class name;  <ProgID>\CLSID  @ = {C}
//   Interface\{I}                          @ = interface name;  ...\TypeLib  @ = {L},
//                                          Version = "<major>.<minor>"
#include "com/hresult.h"
#include "com/registry.h"
#include "com/typeinfo.h"

#include <QString>

namespace com {

// The absolute path of the binary (program or library) that holds `address`; pass the address
// of a function of the library itself, e.g. `com::modulePathOf(reinterpret_cast<const void*>(
// &DllRegisterServer))`. Empty when it cannot be found.
QString modulePathOf(const void* address);

// Write or remove the keys above. Idempotent: registering again replaces the same keys, removing
// what is not registered is no failure. SELFREG_E_CLASS when the store cannot be written.
HRESULT registerTypeLibrary(const TypeLibInfo& library, const QString& modulePath);
HRESULT unregisterTypeLibrary(const TypeLibInfo& library);

// The same into an open editor, for a library that writes more keys in the same change.
void writeTypeLibraryKeys(RegistryData& data, const TypeLibInfo& library, const QString& modulePath);
void removeTypeLibraryKeys(RegistryData& data, const TypeLibInfo& library);

}  // namespace com
