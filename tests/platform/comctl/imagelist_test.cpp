// The image list: pictures at 1-based positions kept at the list's size, icons with the mask
// colour made transparent and handles that live as long as their image, index errors.
#include "comctl/imagelist.h"
#include "comctl_fixture.h"
#include "system/tray/icon_handles.h"

#include <QImage>
#include <QPainter>

namespace {

forms::Picture filled(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return forms::Picture(image);
}

TEST_F(ComctlTest, PicturesGoWhereTheirPositionSaysAtTheListsSize) {
    comctl::ImageList list;  // no stored size: the first picture sets it
    auto& images = list.ListImages();
    images.Add(1, filled(67, 67, Qt::yellow));
    images.Add(filled(20, 10, Qt::red));       // appended, stretched to 67 x 67
    images.Add(1, filled(67, 67, Qt::blue));   // in front
    images.Add(3, filled(67, 67, Qt::green));  // between yellow and red
    ASSERT_EQ(images.Count(), 4);
    EXPECT_EQ(list.ImageWidth(), 67);
    EXPECT_EQ(list.ImageHeight(), 67);
    const QColor expected[] = {Qt::blue, Qt::yellow, Qt::green, Qt::red};
    for (int i = 1; i <= 4; ++i) {
        const QImage image = images(i).Picture().image();
        EXPECT_EQ(image.size(), QSize(67, 67)) << i;
        EXPECT_EQ(image.pixelColor(33, 33), expected[i - 1]) << i;
    }
    images.Remove(1);
    images.Remove(images.Count());
    EXPECT_EQ(images.Count(), 2);
    EXPECT_EQ(images(1).Picture().image().pixelColor(0, 0), QColor(Qt::yellow));

    // A stored size wins over the picture's.
    comctl::ImageList small({.imageWidth = 16, .imageHeight = 16});
    small.ListImages().Add(1, filled(32, 32, Qt::cyan));
    EXPECT_EQ(small.ListImages()(1).Picture().image().size(), QSize(16, 16));
}

TEST_F(ComctlTest, AnIconLeavesTheMaskColourTransparentAndItsHandleLivesWithItsImage) {
    comctl::ImageList list({.imageWidth = 32, .imageHeight = 32, .maskColor = 0xC0C0C0});
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter(&picture).fillRect(8, 8, 16, 16, Qt::cyan);
    auto& image = list.ListImages().Add(1, forms::Picture(picture));

    const QImage icon = image.ExtractIcon().image();
    EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0);           // the grey background
    EXPECT_EQ(icon.pixelColor(16, 16), QColor(Qt::cyan));  // the picture itself

    const sys::HICON handle = image.IconHandle();
    ASSERT_NE(handle, 0u);
    EXPECT_EQ(image.IconHandle(), handle);  // made once
    const QImage fromHandle = sys::iconOf(handle).pixmap(32, 32).toImage();
    EXPECT_EQ(fromHandle.pixelColor(16, 16), QColor(Qt::cyan));
    EXPECT_EQ(fromHandle.pixelColor(0, 0).alpha(), 0);

    list.ListImages().Remove(1);
    EXPECT_TRUE(sys::iconOf(handle).isNull());

    // Without the mask colour the icon is the picture unchanged.
    list.setUseMaskColor(false);
    auto& plain = list.ListImages().Add(1, forms::Picture(picture));
    EXPECT_EQ(plain.ExtractIcon().image().pixelColor(0, 0).alpha(), 255);
}

TEST_F(ComctlTest, PositionsOutsideTheListAndEmptyPicturesAreErrors) {
    comctl::ImageList list;
    auto& images = list.ListImages();
    images.Add(1, filled(16, 16, Qt::red));
    const struct {
        const char* what;
        std::function<void()> call;
        int error;
    } cases[] = {
        {"item 0", [&] { images(0); }, 35600},
        {"item past the end", [&] { images(2); }, 35600},
        {"remove past the end", [&] { images.Remove(2); }, 35600},
        {"remove 0", [&] { images.Remove(0); }, 35600},
        {"add two past the end", [&] { images.Add(3, filled(16, 16, Qt::red)); }, 35600},
        {"add at -1", [&] { images.Add(-1, filled(16, 16, Qt::red)); }, 35600},
        {"empty picture", [&] { images.Add(1, forms::Picture()); }, 481},
        {"negative size", [&] { comctl::ImageList({.imageWidth = -1}); }, 380},
    };
    for (const auto& c : cases) EXPECT_EQ(errorOf(c.call), c.error) << c.what;
    EXPECT_EQ(images.Count(), 1);
}

}  // namespace
