#pragma once
// Form1, "Choose Directory": a drive list and a folder list; OK moves the MP3 window's file list
// to the chosen folder and unloads the chooser, Cancel hides it with its lists where they were.
// The MP3 window's folder button opens it, modeless.
#include "comctl/dir_listbox.h"
#include "comctl/drive_listbox.h"
#include "forms/forms.h"

class Form1 : public forms::Form {
public:
    comctl::DriveListBox Drive1{this, {.left = 105, .top = 0, .width = 1905, .height = 315}};
    comctl::DirListBox Dir1{this, {.left = 90, .top = 360, .width = 1920, .height = 1890}};
    forms::CommandButton cmdOk{this, {.left = 2040, .top = 0, .width = 1215, .height = 1170}};
    forms::CommandButton cmdCancel{this, {.left = 2040, .top = 1165, .width = 1185, .height = 1070}};

    Form1();

private:
    void Form_Load();
    void Drive1_Change();
    void cmdOk_Click();
    void cmdCancel_Click();
};
