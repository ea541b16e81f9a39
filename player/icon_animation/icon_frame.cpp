/*
 * Draws a frame on Picture1, steps its position and turns the drawing into an icon through the
 * image list.
 */
#include "icon_animation/icon_frame.h"

#include "runtime/numbers.h"

void DrawIconRay(forms::PictureBox& Picture1, double position, rt::OleColor colour) {
    Picture1.setCurrentX(Picture1.Width() / 2);
    Picture1.setCurrentY(Picture1.Height());
    Picture1.LineTo(position, 0, colour);
}

void DrawIconFrame(forms::PictureBox& Picture1, int32_t& IconPos, bool& IconRising) {
    Picture1.Cls();
    Picture1.setDrawWidth(IconRayWidth);
    DrawIconRay(Picture1, IconPos, IconBlueRay);
    DrawIconRay(Picture1, rt::roundHalfEven(Picture1.Width() - IconPos), IconRedRay);
    StepIconPos(Picture1, IconPos, IconRising);
}

void StepIconPos(const forms::PictureBox& Picture1, int32_t& IconPos, bool& IconRising) {
    IconPos += IconRising ? IconStep : -IconStep;
    // Checked after the step: with width 1000, 900 rising becomes 930 > 920 and turns down; 0
    // falling becomes -30 and turns up, so -30 is drawn once.
    if (IconPos > Picture1.Width() - IconTurnMargin) IconRising = false;
    if (IconPos < 0) IconRising = true;
}

forms::Picture iconOfFrame(comctl::ImageList& ImageList1, const forms::PictureBox& Picture1) {
    // Key 1 is added and removed around the extraction, so the list holds nothing between frames.
    ImageList1.ListImages().Add(1, forms::Picture(Picture1.image()));
    forms::Picture icon = ImageList1.ListImages()(1).ExtractIcon();
    ImageList1.ListImages().Remove(1);
    return icon;
}
