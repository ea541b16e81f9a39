/*
 * Describes the type library Sylvane as constant tables: the properties of _Slider, the events of
 * __Slider, the eHorVert values, the Slider class and the library that lists them. Parameter
 * arrays feed member entries, members feed interfaces, and the class and library point at
 * interfaces and the enumeration by address. Each table is therefore defined above the one that
 * names it. DllRegisterServer passes SylvaneTypeLibrary to registration, which reaches every other
 * table through it.
 */
#include "sylvane_typelib.h"

namespace sylvane {
namespace {

using com::MemberInfo;
using com::MemberKind;
using com::ParamInfo;
using com::VarType;

// Each put's single parameter is named New_ plus the property and has the property's type; the
// third field is true, the by-reference passing that the member table's comment describes.
constexpr ParamInfo StylePut[] = {{"New_Style", VarType::Long, true}};
constexpr ParamInfo EnabledPut[] = {{"New_Enabled", VarType::Boolean, true}};
constexpr ParamInfo SnapPut[] = {{"New_Snap", VarType::Boolean, true}};
constexpr ParamInfo BackColorPut[] = {{"New_BackColor", VarType::Color, true}};
constexpr ParamInfo ForeColorPut[] = {{"New_ForeColor", VarType::Color, true}};
constexpr ParamInfo ForeColor2Put[] = {{"New_ForeColor2", VarType::Color, true}};
constexpr ParamInfo ValuePut[] = {{"New_Value", VarType::Long, true}};
constexpr ParamInfo MaxPut[] = {{"New_Max", VarType::Long, true}};
// Min's put and get close the member table, which runs from Style at 0x68030008 down to Min at
// 0x68030000, the reverse of the dispatch ids' order.
constexpr ParamInfo MinPut[] = {{"New_Min", VarType::Long, true}};

// One put and one get per property, put first; a put takes its value by reference, a get hands
// it back as its result.
const MemberInfo SliderMembers[] = {
    {dispid::Style, "Style", MemberKind::PropertyPut, VarType::Long, StylePut},
    {dispid::Style, "Style", MemberKind::PropertyGet, VarType::Long},
    {dispid::Enabled, "Enabled", MemberKind::PropertyPut, VarType::Boolean, EnabledPut},
    {dispid::Enabled, "Enabled", MemberKind::PropertyGet, VarType::Boolean},
    {dispid::Snap, "Snap", MemberKind::PropertyPut, VarType::Boolean, SnapPut},
    {dispid::Snap, "Snap", MemberKind::PropertyGet, VarType::Boolean},
    {dispid::BackColor, "BackColor", MemberKind::PropertyPut, VarType::Color, BackColorPut},
    {dispid::BackColor, "BackColor", MemberKind::PropertyGet, VarType::Color},
    {dispid::ForeColor, "ForeColor", MemberKind::PropertyPut, VarType::Color, ForeColorPut},
    {dispid::ForeColor, "ForeColor", MemberKind::PropertyGet, VarType::Color},
    {dispid::ForeColor2, "ForeColor2", MemberKind::PropertyPut, VarType::Color, ForeColor2Put},
    {dispid::ForeColor2, "ForeColor2", MemberKind::PropertyGet, VarType::Color},
    {dispid::Value, "Value", MemberKind::PropertyPut, VarType::Long, ValuePut},
    {dispid::Value, "Value", MemberKind::PropertyGet, VarType::Long},
    {dispid::Max, "Max", MemberKind::PropertyPut, VarType::Long, MaxPut},
    {dispid::Max, "Max", MemberKind::PropertyGet, VarType::Long},
    {dispid::Min, "Min", MemberKind::PropertyPut, VarType::Long, MinPut},
    {dispid::Min, "Min", MemberKind::PropertyGet, VarType::Long},
};

// MouseUp carries what SliderSurface hands to Slider::MouseUp: the button and shift bit numbers as
// Integer, and the position as Single twips.
constexpr ParamInfo MouseUpParams[] = {
    {"Button", VarType::Integer, true},
    {"Shift", VarType::Integer, true},
    {"X", VarType::Single, true},
    {"Y", VarType::Single, true},
};

// Change and Click take no parameters, and none of the three events returns a value.
const MemberInfo SliderEventMembers[] = {
    {eventid::Change, "Change", MemberKind::Method, VarType::Empty},
    {eventid::Click, "Click", MemberKind::Method, VarType::Empty},
    {eventid::MouseUp, "MouseUp", MemberKind::Method, VarType::Empty, MouseUpParams},
};

// Horizontal is 0 and vertical 1, each name spelt as it stands.
constexpr com::EnumValue HorVertValues[] = {{"Horizontal", 0}, {"vertical", 1}};

}  // namespace

const com::InterfaceInfo SliderInterface{
    com::guid("{CD2AD7FB-D6A4-474E-BC7C-384E5CB8D5A6}"), "_Slider",
    com::InterfaceHidden | com::InterfaceDual | com::InterfaceNonExtensible | com::InterfaceOleAutomation,
    SliderMembers};

// Marked dispatch-only rather than dual, so hosts receive these events through IDispatch by the
// ids in eventid.
const com::InterfaceInfo SliderEventInterface{
    com::guid("{7D389017-25AE-4042-8B7D-D0219A1C53D8}"), "__Slider",
    com::InterfaceHidden | com::InterfaceDispatchOnly | com::InterfaceNonExtensible, SliderEventMembers};

const com::EnumInfo HorVertEnum{com::guid("{125DC877-E55C-4AA9-B745-7258225901AF}"), "eHorVert", HorVertValues};

// The control class ties _Slider as its default interface to __Slider as its default source of
// events.
const com::ClassInfo SliderClass{
    .clsid = com::guid("{30CABCC3-2162-48FA-BE41-5948E962CB69}"),
    .name = "Slider",
    .progId = "Sylvane.Slider",
    .version = {1, 0},
    .flags = com::ClassControl,
    .defaultInterface = &SliderInterface,
    .defaultSource = &SliderEventInterface,
    // Recompose on resize, can't link inside, inside-out, activate when visible, set client
    // site first.
    .miscStatus = 0x20191,
    .toolboxBitmap = 30000,
    .threadingModel = "Apartment",
};

namespace {
// Each list holds every table of its kind, one class, two interfaces and one enumeration, for the
// library below.
const com::ClassInfo* const LibraryClasses[] = {&SliderClass};
const com::InterfaceInfo* const LibraryInterfaces[] = {&SliderInterface, &SliderEventInterface};
const com::EnumInfo* const LibraryEnums[] = {&HorVertEnum};
}  // namespace

// The library carries version 2.0 while the class carries 1.0; 0x0409 is the US English locale.
const com::TypeLibInfo SylvaneTypeLibrary{
    .libid = com::guid("{EC1FEC7B-4F06-4F47-9E69-35F280A40D4A}"),
    .name = "Sylvane",
    .helpString = "Sylvane",
    .version = {2, 0},
    .lcid = 0x0409,
    .flags = com::TypeLibControl,
    .classes = LibraryClasses,
    .interfaces = LibraryInterfaces,
    .enums = LibraryEnums,
};

}  // namespace sylvane
