#include "system/tray/icon_handles.h"

#include <QHash>

namespace sys {
namespace {

struct IconTable {
    QHash<HICON, QIcon> icons;
    HICON next = 0x00200000;  // apart from window handles, so a mix-up reads as "no icon"
};

IconTable& table() {
    static IconTable t;
    return t;
}

}  // namespace

HICON createIconHandle(const QIcon& icon) {
    if (icon.isNull()) return 0;
    IconTable& t = table();
    do t.next = t.next == 0xFFFFFFF0u ? 0x00200000 : t.next + 4;
    while (t.icons.contains(t.next));
    t.icons.insert(t.next, icon);
    return t.next;
}

QIcon iconOf(HICON icon) { return table().icons.value(icon); }

int32_t DestroyIcon(HICON icon) { return table().icons.remove(icon) ? 1 : 0; }

}  // namespace sys
