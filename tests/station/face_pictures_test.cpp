// The station windows' faces as the user sees them: every painted key lies under the hot spot
// that answers for it, the title strip carries the white title, and a face that windows of
// different regions share names none of them.
#include "face_picture.h"
#include "regional_fixture.h"
#include "runtime/colors.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using testing_support::faceInWindowPixels;
using testing_support::keyRimsAcross;
using testing_support::leastContrast;

class StationFaceTest : public RegionalWindowTest {
protected:
    struct Window {
        const char* name;
        std::function<StationWindow&()> get;
    };
    const std::vector<Window> stationWindows{
        {"Tafm", []() -> StationWindow& { return forms::the<Tafm>(); }},
        {"Afm", []() -> StationWindow& { return forms::the<Afm>(); }},
        {"Malfm", []() -> StationWindow& { return forms::the<Malfm>(); }},
        {"kanna", []() -> StationWindow& { return forms::the<kanna>(); }},
    };
};

// The "MP3" key lies under `Label9` and the "MAP" key under `fm`, rim for rim (the key's metal
// rim starts 2 px inside its hot spot), in every window: the Kannada window puts them at the
// Tamil places though it wears the Telugu look.
TEST_F(StationFaceTest, EveryKeyLiesUnderItsHotSpot) {
    for (const Window& window : stationWindows) {
        StationWindow& w = window.get();
        const QImage face = faceInWindowPixels(w);
        for (const forms::Label* hotSpot : {&w.Label9, &w.fm}) {
            SCOPED_TRACE(std::string(window.name) + (hotSpot == &w.fm ? " fm" : " Label9"));
            const QRect place = hotSpot->pixelRect();
            const testing_support::KeyRims rims = keyRimsAcross(face, place, place.center().y());
            EXPECT_NEAR(rims.left, place.left() + 2, 1);
            EXPECT_NEAR(rims.right, place.right() - 2, 1);
        }
    }
}

// The white title reads on the strip wherever the marquee walks it: from the left end (1920
// twips) to the status plate, under which it parks.
TEST_F(StationFaceTest, TheWhiteTitleReadsOnItsStrip) {
    for (const Window& window : stationWindows) {
        SCOPED_TRACE(window.name);
        StationWindow& w = window.get();
        w.fName.setCaption("Tamil Osai (LNDN)");
        const QRect title = w.fName.pixelRect();
        const QRect walk(1920 / 15, title.top(), w.Image1.pixelRect().left() - 1920 / 15, title.height());
        ASSERT_GT(walk.height(), 8);
        EXPECT_GE(leastContrast(faceInWindowPixels(w), walk, rt::toQColor(w.fName.ForeColor())), 4.5);
    }
}

// The engraved title above the strip, as a mask of its light pixels.
std::vector<bool> engraving(const QImage& face) {
    const QRect area(200, 26, 420, 20);  // window pixels
    std::vector<bool> ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ink.push_back(qGray(face.pixel(x, y)) >= 120);
    return ink;
}

// The Tamil and Malayalam windows share one face, and windows of two regions wear the Telugu
// look: every face carries the same engraved title, so none names a region of its own.
TEST_F(StationFaceTest, EveryFaceCarriesTheSameTitle) {
    const std::vector<bool> tamil = engraving(faceInWindowPixels(forms::the<Tafm>()));
    const long inked = std::count(tamil.begin(), tamil.end(), true);
    ASSERT_GT(inked, 100);
    for (const Window& window : stationWindows) {
        SCOPED_TRACE(window.name);
        const std::vector<bool> title = engraving(faceInWindowPixels(window.get()));
        long differing = 0;
        for (size_t i = 0; i < title.size(); ++i) differing += title[i] != tamil[i];
        EXPECT_LT(differing, inked / 20);  // the looks' colours may shift an edge pixel, no more
    }
}

}  // namespace
