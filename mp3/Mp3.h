#pragma once
// The MP3 window. For now only its frame: caption, border and client area; the player itself
// joins later.
#include "forms/forms.h"

class Mp3 : public forms::Form {
public:
    Mp3();
};
