#pragma once
// Controls placed on a host window: the site through which the control reaches its host
// (ambient properties, change notification), the control's window and its class description.
#include "com/dispatch.h"
#include "com/typeinfo.h"
#include "com/unknown.h"

#include <QFont>
#include <QString>

class QWidget;

namespace com {

// Ambient properties a host answers.
inline constexpr DispId DISPID_AMBIENT_BACKCOLOR = -701;
inline constexpr DispId DISPID_AMBIENT_DISPLAYNAME = -702;
inline constexpr DispId DISPID_AMBIENT_FONT = -703;
inline constexpr DispId DISPID_AMBIENT_FORECOLOR = -704;
inline constexpr DispId DISPID_AMBIENT_USERMODE = -709;

// What a host tells its controls: UserMode is False while a window is being designed and True
// when the program runs; Font is the host window's font.
struct AmbientProperties {
    bool userMode = true;
    QFont font;
};

// Implemented by the host, one per placed control.
struct IControlSite : IUnknown {
    static constexpr Guid iid = guid("{6A4C1E58-3F0B-4D0E-9C55-2B7E4C1D9A01}");
    using Base = IUnknown;

    // The ambient property `id` (DISPID_AMBIENT_...), Empty for one the host does not know.
    virtual Variant ambientProperty(DispId id) = 0;
    // The control's stored design state changed (the property named); a designer saves it.
    virtual void propertyChanged(const QString& name) = 0;
};

// Implemented by a control.
struct IControl : IUnknown {
    static constexpr Guid iid = guid("{6A4C1E58-3F0B-4D0E-9C55-2B7E4C1D9A02}");
    using Base = IUnknown;

    // Called first, before the control's window and its stored values; null detaches.
    virtual void setSite(IControlSite* site) = 0;
    // Creates the control's window as a child of `parent` (hidden; the host has the stored values
    // read, then sizes and shows it). The control owns the window, keeps it in a QPointer (the
    // parent may delete it first) and deletes it in close() or at its last Release at the latest.
    virtual QWidget* createWidget(QWidget* parent) = 0;
    // An ambient property changed (DISPID_AMBIENT_... or DISPID_UNKNOWN for all).
    virtual void ambientChanged(DispId id) = 0;
    // Destroys the window and drops the site and event connections; the host calls it before its
    // last Release.
    virtual void close() = 0;
};

// Implemented by an object that describes its class: the host binds events by name and reads
// the class's identity from it.
struct IProvideClassInfo : IUnknown {
    static constexpr Guid iid = guid("{B196B283-BAB4-101A-B69C-00AA00341D07}");
    using Base = IUnknown;

    virtual const ClassInfo& classInfo() = 0;
};

}  // namespace com
