/*
 * Hands out window-handle numbers for widgets from one process-wide pair of hashes, one for each
 * direction. Numbers start at 0x10000 and step by 4. A widget's destroyed signal removes both of
 * its entries.
 */
#include "runtime/handles.h"

#include <QHash>
#include <QPointer>

namespace rt {
namespace {
struct HandleTable {
    QHash<Hwnd, QPointer<QWidget>> widgets;
    QHash<const QWidget*, Hwnd> handles;
    Hwnd next = 0x10000;  // clear of the small numbers that read as "no window"
};

HandleTable& table() {
    static HandleTable t;
    return t;
}
}  // namespace

Hwnd handleOf(QWidget* widget) {
    if (!widget) return 0;
    HandleTable& t = table();
    const auto found = t.handles.constFind(widget);
    // The second check requires that the handle still maps to this very widget, so a stale entry
    // for a reused address gets a fresh handle.
    if (found != t.handles.constEnd() && t.widgets.value(*found) == widget) return *found;
    const Hwnd handle = t.next;
    t.next += 4;
    t.widgets.insert(handle, widget);
    t.handles.insert(widget, handle);
    // The captured widget pointer serves only as a hash key and is not dereferenced once the
    // widget is destroyed.
    QObject::connect(widget, &QObject::destroyed, [handle, widget] {
        table().widgets.remove(handle);
        table().handles.remove(widget);
    });
    return handle;
}

QWidget* widgetOf(Hwnd handle) { return table().widgets.value(handle); }

}  // namespace rt
