#pragma once
// One frame of the window icon's animation: two 5-pixel rays on the yellow drawing surface, a
// blue one from the middle of the bottom edge to (IconPos, 0) on the top edge and a red one
// mirrored to (width - IconPos, 0). IconPos walks 30 twips a frame and turns at the edges, 64
// frames a full sweep.
#include "comctl/imagelist.h"
#include "forms/picture.h"
#include "forms/picturebox.h"
#include "runtime/colors.h"

#include <cstdint>

constexpr rt::OleColor IconBlueRay = 0x00FF0000;
constexpr rt::OleColor IconRedRay = 0x000000FF;
constexpr int IconRayWidth = 5;         // pixels
constexpr int32_t IconStep = 30;        // twips a frame
constexpr int32_t IconTurnMargin = 80;  // the walk turns this far before the right edge

// Draws, in `colour`, from the middle of Picture1's bottom edge to (position, 0).
void DrawIconRay(forms::PictureBox& Picture1, double position, rt::OleColor colour);

// Draws the frame for IconPos and moves IconPos (and its direction) on to the next frame.
void DrawIconFrame(forms::PictureBox& Picture1, int32_t& IconPos, bool& IconRising);

// Moves IconPos (and its direction) on to the next frame, as DrawIconFrame does after drawing.
void StepIconPos(const forms::PictureBox& Picture1, int32_t& IconPos, bool& IconRising);

// The icon the image list makes of Picture1's drawing; the list holds the frame only meanwhile.
forms::Picture iconOfFrame(comctl::ImageList& ImageList1, const forms::PictureBox& Picture1);
