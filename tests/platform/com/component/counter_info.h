/*
 * Describes Counter's type library as constexpr tables: the dispatch ids, the parameter lists, the
 * member lists of the control's dual interface and of its dispatch-only event interface, the class
 * record, and the library record that DllRegisterServer registers. The ids here are the numbers
 * Counter's dispatcher binds and the tests call, so each member's id, name, kind and types must
 * agree with the implementation. The Default constants are shared by Counter's field initialisers,
 * load and save.
 */
#pragma once
// Type description of the test library's one control class, Counter: a bounded counter with a
// caption and a colour, a division method with out values, and a cancellable change event.
#include "com/typeinfo.h"

namespace testlib {

inline constexpr com::Guid LibId = com::guid("{8E0F5C1A-2B3D-4E5F-9A1B-2C3D4E5F6A7B}");
inline constexpr com::Guid CounterClsid = com::guid("{8E0F5C1A-2B3D-4E5F-9A1B-2C3D4E5F6A7C}");
inline constexpr com::Guid CounterIid = com::guid("{8E0F5C1A-2B3D-4E5F-9A1B-2C3D4E5F6A7D}");
inline constexpr com::Guid CounterEventsIid = com::guid("{8E0F5C1A-2B3D-4E5F-9A1B-2C3D4E5F6A7E}");

// Each writable property appears twice in CounterMembers, once as PropertyPut with a one-value
// parameter list and once as PropertyGet, under the same id and name.
enum : com::DispId {
    DispValue = 1,
    DispLimit = 2,
    DispCaption = 3,
    DispColor = 4,
    DispEnabled = 5,
    DispDivide = 6,
    DispUserMode = 7,
    DispAmbientFontName = 8,
    DispLastResizeWidth = 9,
    DispSizedBeforeLoad = 10,
};
// Event ids belong to the event interface, so Change sharing the number 1 with DispValue causes no
// clash.
enum : com::DispId { EvChange = 1, EvBeforeChange = 2 };

inline constexpr com::ParamInfo PutLong[] = {{"value", com::VarType::Long, true}};
inline constexpr com::ParamInfo PutInteger[] = {{"value", com::VarType::Integer, true}};
inline constexpr com::ParamInfo PutString[] = {{"value", com::VarType::String, true}};
inline constexpr com::ParamInfo PutColor[] = {{"value", com::VarType::Color, true}};
inline constexpr com::ParamInfo PutBoolean[] = {{"value", com::VarType::Boolean, true}};
// Counter's Divide reads the first two of these and writes its results into the last two.
inline constexpr com::ParamInfo DivideParams[] = {{"Dividend", com::VarType::Long, false},
                                                  {"Divisor", com::VarType::Long, false},
                                                  {"Quotient", com::VarType::Long, true},
                                                  {"Remainder", com::VarType::Long, true}};
// Both parameters may be changed by a sink; Counter::setValue reads them back after firing the
// event.
inline constexpr com::ParamInfo BeforeChangeParams[] = {{"NewValue", com::VarType::Long, true},
                                                        {"Cancel", com::VarType::Boolean, true}};

using com::MemberKind;
using com::VarType;
// UserMode, AmbientFontName, LastResizeWidth and SizedBeforeLoad have only a get entry, matching
// the getter-only bindings in Counter::bindMembers.
inline constexpr com::MemberInfo CounterMembers[] = {
    {DispValue, "Value", MemberKind::PropertyPut, VarType::Long, PutLong},
    {DispValue, "Value", MemberKind::PropertyGet, VarType::Long},
    {DispLimit, "Limit", MemberKind::PropertyPut, VarType::Integer, PutInteger},
    {DispLimit, "Limit", MemberKind::PropertyGet, VarType::Integer},
    {DispCaption, "Caption", MemberKind::PropertyPut, VarType::String, PutString},
    {DispCaption, "Caption", MemberKind::PropertyGet, VarType::String},
    {DispColor, "Color", MemberKind::PropertyPut, VarType::Color, PutColor},
    {DispColor, "Color", MemberKind::PropertyGet, VarType::Color},
    {DispEnabled, "Enabled", MemberKind::PropertyPut, VarType::Boolean, PutBoolean},
    {DispEnabled, "Enabled", MemberKind::PropertyGet, VarType::Boolean},
    {DispDivide, "Divide", MemberKind::Method, VarType::Boolean, DivideParams},
    {DispUserMode, "UserMode", MemberKind::PropertyGet, VarType::Boolean},
    {DispAmbientFontName, "AmbientFontName", MemberKind::PropertyGet, VarType::String},
    {DispLastResizeWidth, "LastResizeWidth", MemberKind::PropertyGet, VarType::Long},
    {DispSizedBeforeLoad, "SizedBeforeLoad", MemberKind::PropertyGet, VarType::Boolean},
};
inline constexpr com::MemberInfo CounterEvents[] = {
    {EvChange, "Change", MemberKind::Method, VarType::Empty},
    {EvBeforeChange, "BeforeChange", MemberKind::Method, VarType::Empty, BeforeChangeParams},
};

// The control's default interface; Counter::queryOther answers its id, and registration writes an
// Interface entry named _Counter for it.
inline constexpr com::InterfaceInfo ICounter = {
    CounterIid, "_Counter",
    com::InterfaceDual | com::InterfaceHidden | com::InterfaceNonExtensible | com::InterfaceOleAutomation,
    CounterMembers};
// The event interface that sinks are built from, as com::EventSink is in the tests, to bind
// handlers to these events by name.
inline constexpr com::InterfaceInfo ICounterEvents = {
    CounterEventsIid, "__Counter", com::InterfaceHidden | com::InterfaceNonExtensible | com::InterfaceDispatchOnly,
    CounterEvents};

// Registration writes this record's class name, ProgID and version under the class's key, as the
// registry test expects.
inline constexpr com::ClassInfo CounterClass = {
    CounterClsid, "Counter", "TwTest.Counter", {1, 0}, com::ClassControl, &ICounter, &ICounterEvents, 0x20191, 30000};

inline constexpr const com::ClassInfo* Classes[] = {&CounterClass};
inline constexpr const com::InterfaceInfo* Interfaces[] = {&ICounter, &ICounterEvents};
// The 2.0 version and the description become the TypeLib key's name and its value.
inline constexpr com::TypeLibInfo Library = {
    LibId, "TwTest", "Tunewell test components", {2, 0}, 0x0409, com::TypeLibControl, Classes, Interfaces};

// Defaults of the stored values.
inline constexpr int32_t DefaultValue = 0;
inline constexpr int16_t DefaultLimit = 100;
inline constexpr uint32_t DefaultColor = 0x8000000F;

}  // namespace testlib
