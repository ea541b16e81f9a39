// The MP3 window's face as the user sees it: its title keeps the default label colour (black),
// so the strip it walks on is a pale one.
#include "Mp3.h"
#include "face_picture.h"
#include "mp3_window_fixture.h"
#include "runtime/colors.h"

namespace {

class Mp3FaceTest : public Mp3WindowTest {};

// Wherever the marquee walks the title, from the left end (1920 twips) to the status plate under
// which it parks, the black title reads on the face beneath it.
TEST_F(Mp3FaceTest, TheBlackTitleReadsOnItsStrip) {
    Mp3& w = forms::the<Mp3>();
    w.fName.setCaption("Kannathil Muthamittal.mp3");
    ASSERT_EQ(rt::toQColor(w.fName.ForeColor()), QColor(Qt::black));
    const QRect title = w.fName.pixelRect();
    const QRect walk(1920 / 15, title.top(), w.Image1.pixelRect().left() - 1920 / 15, title.height());
    ASSERT_GT(walk.height(), 8);
    EXPECT_GE(testing_support::leastContrast(testing_support::faceInWindowPixels(w), walk, Qt::black), 4.5);
}

}  // namespace
