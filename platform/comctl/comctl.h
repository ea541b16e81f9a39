#pragma once
// The outside controls the windows host, in one include.
#include "comctl/common_dialog.h"
#include "comctl/dir_listbox.h"
#include "comctl/drive_listbox.h"
#include "comctl/drives.h"
#include "comctl/file_listbox.h"
#include "comctl/folder_path.h"
#include "comctl/imagelist.h"
#include "comctl/kestrel_button.h"
#include "comctl/listview.h"
#include "comctl/progressbar.h"
#include "comctl/slider.h"
