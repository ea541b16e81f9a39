#pragma once
// The ten skin pictures of one slider, as the library embeds them, and the recolouring of the
// track slices' channel. Each slider keeps its own copies, since it recolours them.
#include "runtime/colors.h"

#include <QImage>

namespace sylvane {

struct SliderSkin {
    QImage PicLeft, PicRight, PicHandle, PicFullFill, PicEmptyFill;  // horizontal
    QImage PicUp, PicDown, PicHandle2, PicFullFill2, PicEmptyFill2;  // vertical

    // The pictures as the library embeds them.
    static SliderSkin load();

    // The seven channel pixels of both empty slices := colour.
    void recolourEmpty(rt::OleColor colour);
    // The seven channel pixels of the filled slice of one orientation := colour.
    void recolourFull(int32_t style, rt::OleColor colour);
};

}  // namespace sylvane
