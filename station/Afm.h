#pragma once
// The Telugu station window. For now only its frame: caption, border and client area; the player
// itself joins later.
#include "forms/forms.h"

class Afm : public forms::Form {
public:
    Afm();
};
