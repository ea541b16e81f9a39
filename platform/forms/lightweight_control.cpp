/*
 * Asks the container to repaint a lightweight control's rectangle when it is created or changes
 * look, visibility or enablement.
 */
#include "forms/lightweight_control.h"

#include "forms/container.h"

namespace forms {

LightweightControl::LightweightControl(Container* container, const Rect& place) : Control(container, place, false) {
    repaintArea(pixelRect());
}

// Both areas are repainted, so the old one shows again what lay under the control once it has
// moved or shrunk.
void LightweightControl::placeChanged(const QRect& oldPixels, bool) {
    repaintArea(oldPixels);
    repaintArea(pixelRect());
}

void LightweightControl::lookChanged() { repaintArea(pixelRect()); }
void LightweightControl::visibilityChanged() { repaintArea(pixelRect()); }
void LightweightControl::enabledChanged() { repaintArea(pixelRect()); }

}  // namespace forms
