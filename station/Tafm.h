#pragma once
// The Tamil station window. For now only its frame: caption, border and client area; the player
// itself joins later.
#include "forms/forms.h"

class Tafm : public forms::Form {
public:
    Tafm();
};
