/*
 * Only a host widget that is its owner's container form's own widget yields the form, so an
 * embedded host or a control gives nullptr.
 */
#include "system/tray/form_of_window.h"

#include "forms/container.h"
#include "forms/form.h"
#include "forms/host_widget.h"

namespace sys {

forms::Form* formOfWindow(rt::Hwnd window) {
    auto* host = dynamic_cast<forms::HostWidget*>(rt::widgetOf(window));
    if (!host || !host->owner()) return nullptr;
    forms::Form* form = host->owner()->containerForm();
    return form && form->widget() == host ? form : nullptr;
}

}  // namespace sys
