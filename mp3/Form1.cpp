#include "Form1.h"

#include "navigation.h"
#include "runtime/errors.h"
#include "runtime/program.h"

namespace {

constexpr rt::OleColor DarkGrey = 0x404040;
constexpr rt::OleColor White = 0xFFFFFF;

}  // namespace

Form1::Form1() {
    setCaption("Choose Directory");
    setBorderStyle(forms::BorderFixedSingle);
    setMaxButton(false);
    setStartUpPosition(forms::StartCenterScreen);
    setClientSize(3330, 2265);
    setBackColor(DarkGrey);

    for (forms::Control* list : {static_cast<forms::Control*>(&Drive1), static_cast<forms::Control*>(&Dir1)}) {
        list->setBackColor(DarkGrey);
        list->setForeColor(White);
    }
    cmdOk.setStyle(forms::ButtonGraphical);
    cmdOk.setPicture(forms::LoadPicture(rt::appPath() + "/img/chooser_ok.png"));
    cmdCancel.setStyle(forms::ButtonGraphical);
    cmdCancel.setPicture(forms::LoadPicture(rt::appPath() + "/img/chooser_cancel.png"));

    Load = [this] { Form_Load(); };
    Drive1.Change = [this] { Drive1_Change(); };
    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

// Reading the Tamil window's icon loads that window hidden when it is not loaded yet.
void Form1::Form_Load() { setIcon(navigation::tamilWindowIcon()); }

// A drive without a medium says so; the drive list keeps the drive just picked and the folder
// list stays where it was. Any other failure passes in silence.
void Form1::Drive1_Change() {
    try {
        Dir1.setPath(Drive1.Drive());
    } catch (const rt::RuntimeError& e) {
        if (e.number() == rt::ErrDeviceUnavailable) forms::MsgBox("Device Not Ready!", forms::MsgBoxCritical, "Oops");
    }
}

// A folder deleted since it was opened here cannot be listed: the MP3 window's list then stays
// where it was, and the chooser goes all the same.
void Form1::cmdOk_Click() {
    try {
        navigation::moveMp3FileList(Dir1.Path());
    } catch (const rt::RuntimeError& e) {
        if (e.number() != rt::ErrPathNotFound) throw;
    }
    forms::Unload(*this);
}

void Form1::cmdCancel_Click() { Hide(); }
