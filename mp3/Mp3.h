#pragma once
// The MP3 window. For now only its frame and its file list; the player itself joins later.
#include "comctl/file_listbox.h"
#include "forms/forms.h"

class Mp3 : public forms::Form {
public:
    comctl::FileListBox file{this, {.left = 12840, .top = 0, .width = 3015, .height = 7695}};

    Mp3();
};
