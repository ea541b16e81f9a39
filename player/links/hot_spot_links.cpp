/*
 * Wires the five hot spots of a player window to their handlers. Label9 and Donate depend on the
 * window's switches; the others always do the same thing.
 */
#include "links/hot_spot_links.h"

#include "forms/msgbox.h"
#include "links/donation_page.h"
#include "navigation.h"
#include "player_window.h"
#include "runtime/end.h"

HotSpotLinks::HotSpotLinks(PlayerWindow& window) : window_(window) {
    window.Label9.Click = [this] { Label9_Click(); };
    window.Label12.Click = [this] { Label12_Click(); };
    window.Label8.Click = [this] { Label8_Click(); };
    window.killme.Click = [this] { killme_Click(); };
    window.Donate.Click = [this] { Donate_Click(); };
}

void HotSpotLinks::Label9_Click() {
    // The cases differ only in the order of showing the next window and stopping and hiding this
    // one; a value not listed does nothing.
    switch (window_.switches.label9Action) {
    case Label9Action::ShowMp3ThenStopAndHide:
        navigation::showMp3Window();
        window_.stopPlayer();
        window_.Hide();
        break;
    case Label9Action::StopAndHideThenShowMp3:
        window_.stopPlayer();
        window_.Hide();
        navigation::showMp3Window();
        break;
    case Label9Action::BackToRegionChooser:
        navigation::showRegionChooser();
        window_.stopPlayer();
        window_.Hide();
        break;
    }
}

void HotSpotLinks::Label12_Click() { navigation::showNetworkMonitor(); }

void HotSpotLinks::Label8_Click() { navigation::showAbout(); }

// At once: the window is showing, so it has no notification-area icon to remove, and another
// window's icon is left where it is.
void HotSpotLinks::killme_Click() { rt::End(); }

void HotSpotLinks::Donate_Click() {
    // The box comes only with ThankYouBoxThenPage; the page opens in either case.
    if (window_.switches.donate == DonateAction::ThankYouBoxThenPage) forms::MsgBox("Thanks For your Kind Heart", 0);
    openDonationPage();
}
