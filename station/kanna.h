#pragma once
// The Kannada station window. For now only its frame: caption, border and client area; the player
// itself joins later.
#include "forms/forms.h"

class kanna : public forms::Form {
public:
    kanna();
};
