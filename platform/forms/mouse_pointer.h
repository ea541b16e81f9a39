#pragma once
// Stock mouse pointers by their platform codes, and custom cursor pictures.
#include "forms/picture.h"

#include <QCursor>
#include <optional>

namespace forms {

enum MousePointerCode {
    PointerDefault = 0,  // the container's pointer (a window's default is the arrow)
    PointerArrow = 1,
    PointerCross = 2,
    PointerIBeam = 3,
    PointerIcon = 4,
    PointerSize = 5,
    PointerSizeNESW = 6,
    PointerSizeNS = 7,
    PointerSizeNWSE = 8,
    PointerSizeWE = 9,
    PointerUpArrow = 10,
    PointerHourglass = 11,
    PointerNoDrop = 12,
    PointerArrowHourglass = 13,
    PointerArrowQuestion = 14,
    PointerSizeAll = 15,
    PointerCustom = 99,  // the control's cursor picture (MouseIcon)
};

// The cursor a pointer code shows; nothing for PointerDefault (and for PointerCustom without a
// picture), meaning "inherit". A code the platform does not know raises error 380.
std::optional<QCursor> cursorFor(int code, const CursorPicture& custom);

}  // namespace forms
