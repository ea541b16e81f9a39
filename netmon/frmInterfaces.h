#pragma once
// The network monitor: for the interface the user picks, 21 details of the interface table, the
// traffic totals of all interfaces and a picture of whether data came or went since the previous
// refresh, five times a second. Its own icon in the notification area shows the same picture with
// the totals as its tip; the window hides to it and comes back from it.
#include "CInterface.h"
#include "CIpHelper.h"
#include "comctl/imagelist.h"
#include "comctl/listview.h"
#include "forms/forms.h"
#include "system/tray/notify_icon.h"

#include <cstdint>
#include <memory>

class frmInterfaces : public forms::Form {
public:
    forms::Frame Frame1{this, {.left = 120, .top = 120, .width = 4935, .height = 615}, "&Select Interface"};
    forms::ComboBox Combo1{&Frame1, {.left = 120, .top = 240, .width = 4695, .height = 315}};
    forms::Frame Frame2{this, {.left = 120, .top = 840, .width = 4935, .height = 5295}, "Interface Information"};
    comctl::ListView lvInterfaceInfo{&Frame2, {.left = 120, .top = 240, .width = 4695, .height = 4935}};
    forms::Frame Frame3{this, {.left = 120, .top = 6240, .width = 4935, .height = 855}, "Traffic Summary"};
    forms::Image Image1{&Frame3, {.left = 240, .top = 240, .width = 480, .height = 480}};
    forms::Label Label1{&Frame3, {.left = 1800, .top = 240}};
    forms::Label lblRecv{&Frame3, {.left = 3000, .top = 240, .width = 975, .height = 255}};
    forms::Label Label2{&Frame3, {.left = 1800, .top = 480}};
    forms::Label lblSent{&Frame3, {.left = 3000, .top = 480, .width = 975, .height = 255}};
    forms::CommandButton cmdHide{this, {.left = 5160, .top = 240, .width = 1215, .height = 375}, "&Hide"};
    forms::CommandButton cmdExit{this, {.left = 5160, .top = 720, .width = 1215, .height = 375}, "E&xit"};
    forms::Timer Timer1{this, 200, true};
    comctl::ImageList ImageList2{{.imageWidth = 32, .imageHeight = 32, .maskColor = 0xC0C0C0}};
    comctl::ImageList ImageList1{{.imageWidth = 16, .imageHeight = 16, .maskColor = 0xC0C0C0}};
    forms::Menu mPopupSys{this, "&SysTray"};
    forms::Menu mPopRestore{&mPopupSys, "&Restore"};
    forms::Menu mPopExit{&mPopupSys, "&Exit"};

    frmInterfaces();

private:
    void Form_Load();
    void Form_Resize();
    void Form_MouseMove(int Button, int Shift, double X, double Y);
    void Form_Unload(int& Cancel);
    void Combo1_Click();
    void Timer1_Timer();
    void cmdHide_Click();
    void cmdExit_Click();
    void mPopRestore_Click();
    void mPopExit_Click();

    void ShowInterfaceInfo(int32_t position);
    void restoreWindow();

    std::unique_ptr<CIpHelper> objIpHelper;
    sys::NOTIFYICONDATA MonitorIconData{};
    // The snapshot: the interface the previous refresh showed, and the totals it saw.
    std::shared_ptr<CInterface> objLastInterface;
    uint64_t lngLastReceived = 0;
    uint64_t lngLastSent = 0;
};
