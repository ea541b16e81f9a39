/*
 * Maps a pointer code to a Qt stock cursor, to the control's cursor picture, or to nothing, which
 * means "inherit".
 */
#include "forms/mouse_pointer.h"

#include "runtime/errors.h"

namespace forms {

std::optional<QCursor> cursorFor(int code, const CursorPicture& custom) {
    switch (code) {
    case PointerDefault: return std::nullopt;
    case PointerArrow: return QCursor(Qt::ArrowCursor);
    case PointerCross: return QCursor(Qt::CrossCursor);
    case PointerIBeam: return QCursor(Qt::IBeamCursor);
    // Icon has no Qt counterpart and shows the arrow. Size and SizeAll both show the four-way
    // cursor.
    case PointerIcon: return QCursor(Qt::ArrowCursor);
    case PointerSize: return QCursor(Qt::SizeAllCursor);
    case PointerSizeNESW: return QCursor(Qt::SizeBDiagCursor);
    case PointerSizeNS: return QCursor(Qt::SizeVerCursor);
    case PointerSizeNWSE: return QCursor(Qt::SizeFDiagCursor);
    case PointerSizeWE: return QCursor(Qt::SizeHorCursor);
    case PointerUpArrow: return QCursor(Qt::UpArrowCursor);
    case PointerHourglass: return QCursor(Qt::WaitCursor);
    case PointerNoDrop: return QCursor(Qt::ForbiddenCursor);
    case PointerArrowHourglass: return QCursor(Qt::BusyCursor);
    case PointerArrowQuestion: return QCursor(Qt::WhatsThisCursor);
    case PointerSizeAll: return QCursor(Qt::SizeAllCursor);
    // A custom code with no picture loaded inherits instead of showing an empty cursor.
    case PointerCustom:
        if (custom.isNull()) return std::nullopt;
        return custom.toCursor();
    // Any other code, negative or unlisted, raises the invalid-property-value error.
    default: rt::raise(rt::ErrInvalidPropertyValue);
    }
}

}  // namespace forms
