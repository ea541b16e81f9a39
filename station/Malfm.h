#pragma once
// The Malayalam station window. For now only its frame: caption, border and client area; the player
// itself joins later.
#include "forms/forms.h"

class Malfm : public forms::Form {
public:
    Malfm();
};
