#include "frmInterfaces.h"

#include "interface_details.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/program.h"
#include "system/tray/foreground.h"
#include "traffic_state.h"

namespace {

const forms::Font FrameFont{.name = QStringLiteral("Arial"), .size = 8.25, .bold = true};
const forms::Font TextFont{.name = QStringLiteral("Tahoma"), .size = 8.25};

// The mouse messages of the tray icon, which arrive as the window's MouseMove.
constexpr int LeftButtonUp = 514;
constexpr int LeftDoubleClick = 515;
constexpr int RightButtonUp = 517;

forms::Picture storedPicture(const QString& name) { return forms::LoadPicture(rt::appPath() + "/img/" + name); }

QString groupedTotal(uint64_t total) { return rt::Format(double(total), QStringLiteral("### ### ### ###")); }

}  // namespace

frmInterfaces::frmInterfaces() {
    setCaption("Network Interfaces Information");
    setBorderStyle(forms::BorderFixedSingle);
    setMinButton(true);
    setMaxButton(false);
    setClientSize(6480, 7245);
    setStartUpPosition(forms::StartCenterScreen);
    setIcon(storedPicture("netmon_card.png"));

    for (forms::Frame* frame : {&Frame1, &Frame2, &Frame3}) frame->setFont(FrameFont);
    Combo1.setFont(TextFont);
    lvInterfaceInfo.setFont(TextFont);
    Label1.setCaption("Bytes received:");
    Label2.setCaption("Bytes sent:");
    for (forms::Label* label : {&Label1, &Label2}) {
        label->setFont(TextFont);
        label->setAutoSize(true);
    }
    for (forms::Label* label : {&lblRecv, &lblSent}) {
        label->setFont(TextFont);
        label->setCaption("000 000 000");
    }
    cmdHide.setFont(TextFont);

    cmdHide.setTabIndex(0);
    Frame1.setTabIndex(1);
    Frame2.setTabIndex(2);
    Frame3.setTabIndex(3);
    cmdExit.setTabIndex(4);

    for (int state = 1; state <= 4; ++state) {
        ImageList2.ListImages().Add(state, storedPicture(QStringLiteral("netmon_state%1.png").arg(state)));
        ImageList1.ListImages().Add(state, storedPicture(QStringLiteral("netmon_tray%1.png").arg(state)));
    }
    Image1.setPicture(ImageList2.ListImages()(2).Picture());
    mPopupSys.setVisible(false);

    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    MouseMove = [this](int Button, int Shift, double X, double Y) { Form_MouseMove(Button, Shift, X, Y); };
    Unload = [this](int& Cancel) { Form_Unload(Cancel); };
    Combo1.Click = [this] { Combo1_Click(); };
    Timer1.Timer = [this] { Timer1_Timer(); };
    cmdHide.Click = [this] { cmdHide_Click(); };
    cmdExit.Click = [this] { cmdExit_Click(); };
    mPopRestore.Click = [this] { mPopRestore_Click(); };
    mPopExit.Click = [this] { mPopExit_Click(); };
}

void frmInterfaces::Form_Load() {
    lvInterfaceInfo.ColumnHeaders().Add("Parameter", 3000);
    lvInterfaceInfo.ColumnHeaders().Add("Value", 1600);
    for (const DetailRow& row : InterfaceDetailRows) lvInterfaceInfo.ListItems().Add(row.label);

    objIpHelper = std::make_unique<CIpHelper>();
    for (const auto& objInterface : *objIpHelper->Interfaces()) Combo1.AddItem(objInterface->InterfaceDescription());
    // Selecting runs the first refresh (the chooser's Click) while the window is still hidden.
    // With no interface read there is nothing to select, and the window opens with empty cells.
    if (Combo1.ListCount() > 0) Combo1.setListIndex(0);

    Show();
    Refresh();

    MonitorIconData.cbSize = sizeof MonitorIconData;
    MonitorIconData.hWnd = hWnd();
    MonitorIconData.uID = 1;
    MonitorIconData.uFlags = sys::NIF_MESSAGE | sys::NIF_ICON | sys::NIF_TIP;
    MonitorIconData.uCallbackMessage = sys::WM_MOUSEMOVE;
    MonitorIconData.hIcon = ImageList1.ListImages()(4).IconHandle();
    setTipField(MonitorIconData.szTip, trafficTip(objIpHelper->BytesReceived(), objIpHelper->BytesSent()));
    sys::Shell_NotifyIconA(sys::NIM_ADD, &MonitorIconData);
}

// Refreshes everything for the interface at `position` (1-based) of the current table. Only the
// cells whose value differs from the interface shown before are written.
void frmInterfaces::ShowInterfaceInfo(int32_t position) {
    // No interface selected (the table was empty at Load), or one beyond the table now.
    if (position < 1 || position > objIpHelper->Interfaces()->Count()) return;
    if (!objLastInterface) objLastInterface = std::make_shared<CInterface>();

    const auto objInterfaces = objIpHelper->Interfaces();
    // The interface went between the two reads: as if it had gone before the first.
    if (position > objInterfaces->Count()) return;
    const auto objInterface = objInterfaces->Item(position);

    for (std::size_t row = 0; row < InterfaceDetailRows.size(); ++row) {
        const DetailRow& detail = InterfaceDetailRows[row];
        const DetailValue value = detail.value(*objInterface);
        if (value != detail.value(*objLastInterface))
            lvInterfaceInfo.ListItems()(int(row) + 1).setSubItems(1, detailText(value, detail.form));
    }

    const uint64_t received = objIpHelper->BytesReceived();
    const uint64_t sent = objIpHelper->BytesSent();
    lblRecv.setCaption(groupedTotal(received));
    lblSent.setCaption(groupedTotal(sent));

    const int state = trafficState(received, sent, lngLastReceived, lngLastSent);
    Image1.setPicture(ImageList2.ListImages()(state).Picture());
    MonitorIconData.hIcon = ImageList1.ListImages()(state).IconHandle();

    lngLastReceived = received;
    lngLastSent = sent;
    setTipField(MonitorIconData.szTip, trafficTip(lngLastReceived, lngLastSent));
    sys::Shell_NotifyIconA(sys::NIM_MODIFY, &MonitorIconData);

    objLastInterface = objInterface;
}

void frmInterfaces::Combo1_Click() { ShowInterfaceInfo(Combo1.ListIndex() + 1); }

void frmInterfaces::Timer1_Timer() { ShowInterfaceInfo(Combo1.ListIndex() + 1); }

void frmInterfaces::cmdHide_Click() { setWindowState(forms::StateMinimized); }

// Minimized, the window leaves the task bar; its tray icon stays.
void frmInterfaces::Form_Resize() {
    if (WindowState() == forms::StateMinimized) Hide();
}

void frmInterfaces::restoreWindow() {
    setWindowState(forms::StateNormal);
    sys::SetForegroundWindow(hWnd());
    Show();
}

// The tray icon's mouse messages: the message number is X in pixels.
void frmInterfaces::Form_MouseMove(int, int, double X, double) {
    const int message = int(rt::roundHalfEven(X / rt::TwipsPerPixel));
    switch (message) {
    case LeftButtonUp:
    case LeftDoubleClick: restoreWindow(); break;
    case RightButtonUp:
        sys::SetForegroundWindow(hWnd());
        PopupMenu(mPopupSys);
        break;
    default: break;
    }
}

void frmInterfaces::cmdExit_Click() { forms::Unload(*this); }

void frmInterfaces::mPopRestore_Click() { restoreWindow(); }

void frmInterfaces::mPopExit_Click() { forms::Unload(*this); }

void frmInterfaces::Form_Unload(int&) { sys::Shell_NotifyIconA(sys::NIM_DELETE, &MonitorIconData); }
