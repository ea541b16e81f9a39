#pragma once
// The identities and the type description of the library: the type library Sylvane, the control
// class Slider, its dual interface _Slider, its event interface __Slider and the enumeration
// eHorVert. Registration writes what they hold; hosts read them through the control's class info.
#include "com/typeinfo.h"

namespace sylvane {

// Dispatch ids of _Slider's properties.
namespace dispid {
inline constexpr com::DispId Min = 0x68030000;
inline constexpr com::DispId Max = 0x68030001;
inline constexpr com::DispId Value = 0x68030002;
inline constexpr com::DispId ForeColor2 = 0x68030003;
inline constexpr com::DispId ForeColor = 0x68030004;
inline constexpr com::DispId BackColor = 0x68030005;
inline constexpr com::DispId Snap = 0x68030006;
inline constexpr com::DispId Enabled = 0x68030007;
inline constexpr com::DispId Style = 0x68030008;
}  // namespace dispid

// Dispatch ids of __Slider's events.
namespace eventid {
inline constexpr com::DispId Change = 1;
inline constexpr com::DispId Click = 2;
inline constexpr com::DispId MouseUp = 3;
}  // namespace eventid

extern const com::InterfaceInfo SliderInterface;       // _Slider
extern const com::InterfaceInfo SliderEventInterface;  // __Slider
extern const com::EnumInfo HorVertEnum;                // eHorVert
extern const com::ClassInfo SliderClass;               // Slider
extern const com::TypeLibInfo SylvaneTypeLibrary;      // Sylvane

}  // namespace sylvane
