#pragma once
// What a player window knows of the skinned slider it hosts as `Volumesl`: the class id by which
// the registry finds the library, and the dispatch ids of the members the window calls. The
// library itself is never linked; it is loaded through the registry when a window is made.
#include "com/dispatch.h"
#include "com/guid.h"

namespace sylvane_slider {

inline constexpr com::Guid ClassId = com::guid("{30CABCC3-2162-48FA-BE41-5948E962CB69}");

inline constexpr com::DispId Min = 0x68030000;
inline constexpr com::DispId Max = 0x68030001;
inline constexpr com::DispId Value = 0x68030002;
inline constexpr com::DispId ForeColor2 = 0x68030003;

}  // namespace sylvane_slider
