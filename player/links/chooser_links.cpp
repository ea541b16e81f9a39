/*
 * Both hot spots run one handler, which hides the window, stops the stream and then shows the
 * region chooser.
 */
#include "links/chooser_links.h"

#include "navigation.h"
#include "station_window.h"

ChooserLinks::ChooserLinks(StationWindow& window) : window_(window) {
    window.ma.Click = [this] { fm_Click(); };
    window.fm.Click = [this] { fm_Click(); };
}

void ChooserLinks::fm_Click() {
    window_.Hide();
    window_.stopPlayer();
    navigation::showRegionChooser();
}
