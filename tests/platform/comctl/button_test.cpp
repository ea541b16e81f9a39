// The owner-drawn button: its design values from the property bag, Click only when enabled, the
// pointer-over and pointer-left events under a real mouse, and the highlighted and disabled looks.
#include "comctl/kestrel_button.h"
#include "comctl_fixture.h"

#include <QFont>
#include <QImage>
#include <QWidget>

namespace {

com::PropertyBag stationButtonDesign(const QString& caption) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    return {{"tx", caption},
            {"font", font},
            {"bcol", com::Variant::fromColor(0x404040)},
            {"fcol", com::Variant::fromColor(0x000000)},
            {"fcolo", com::Variant::fromColor(0xFFFFFF)},
            {"enab", true},
            {"btype", int16_t(3)},
            {"bstyle", int16_t(2)},
            {"coltype", int16_t(2)},
            {"align", int16_t(1)},
            {"embossm", com::Variant::fromColor(0xC0C0C0)}};
}

class Buttons : public forms::Form {
public:
    comctl::KestrelButton s1{this, {.left = 0, .top = 0, .width = 1335, .height = 375}};
    comctl::KestrelButton s2{this, {.left = 1080, .top = 600, .width = 1335, .height = 375}};
    std::vector<std::string> events;
    Buttons() {
        setClientSize(4500, 1500);
        s1.load(stationButtonDesign("Tessvard"));
        s2.load({{"tx", "Save"}});
        s1.Click = [this] { events.push_back("s1 Click"); };
        s2.Click = [this] { events.push_back("s2 Click"); };
        // The station windows' hover pair.
        s1.MouseOver = [this](int, int, double, double) {
            events.push_back("s1 Over");
            s1.setHoverHighlight(1);
        };
        s1.MouseLeave = [this] {
            events.push_back("s1 Leave");
            s1.setHoverHighlight(0);
        };
    }
};

QImage look(comctl::KestrelButton& button) { return button.widget()->grab().toImage(); }

// How many pixels of the image have exactly this colour.
int pixelsOf(const QImage& image, QColor color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == color.rgb()) ++count;
    return count;
}

TEST_F(ComctlTest, AButtonReadsItsDesignValuesAndKeepsItsLookSettings) {
    auto& window = forms::the<Buttons>();
    EXPECT_EQ(window.s1.Caption(), "Tessvard");
    EXPECT_EQ(window.s1.Font().name, "Times New Roman");
    EXPECT_DOUBLE_EQ(window.s1.Font().size, 8.25);
    EXPECT_TRUE(window.s1.Font().bold);
    EXPECT_EQ(window.s1.BackColor(), 0x404040u);
    EXPECT_EQ(window.s1.ForeColor(), 0u);
    EXPECT_EQ(window.s1.HoverForeColor(), 0xFFFFFFu);
    EXPECT_TRUE(window.s1.Enabled());
    EXPECT_EQ(window.s1.lookSettings().keys(), (QStringList{"btype", "bstyle", "coltype", "align", "embossm"}));
    EXPECT_EQ(window.s1.lookSettings().readProperty("bstyle", 0).toInt32(), 2);

    // Missing keys read as the defaults: the system's button colours, enabled, the own font.
    EXPECT_EQ(window.s2.Caption(), "Save");
    EXPECT_EQ(window.s2.BackColor(), rt::ButtonFace);
    EXPECT_EQ(window.s2.ForeColor(), rt::ButtonText);
    EXPECT_TRUE(window.s2.Enabled());
    EXPECT_TRUE(window.s2.lookSettings().isEmpty());

    // A stored value of the wrong kind is a type mismatch for the loading window.
    EXPECT_EQ(errorOf([&] { window.s2.load({{"font", "Arial"}}); }), rt::ErrTypeMismatch);
    EXPECT_EQ(errorOf([&] { window.s2.load({{"bcol", "dark"}}); }), rt::ErrTypeMismatch);
}

TEST_F(ComctlTest, AButtonRaisesClickOnlyWhileEnabled) {
    auto& window = forms::the<Buttons>();
    window.Show();
    QWidget* button = window.s1.widget();
    const QPoint middle = button->rect().center();

    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, middle);
    QTest::mouseClick(button, Qt::RightButton, Qt::NoModifier, middle);  // no Click
    // Pressed on the button, released off it: no Click.
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, middle);
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, middle + QPoint(200, 0));
    const auto clicks = [&] { return std::count(window.events.begin(), window.events.end(), "s1 Click"); };
    EXPECT_EQ(clicks(), 1);

    // Switched off by code (what the station windows do to the tag panel's buttons) or stored off.
    window.s1.setEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, middle);
    EXPECT_EQ(clicks(), 1);
    window.s1.setEnabled(true);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, middle);
    EXPECT_EQ(clicks(), 2);

    window.s2.load({{"tx", "Clear"}, {"enab", false}});
    EXPECT_FALSE(window.s2.Enabled());
    QTest::mouseClick(window.s2.widget(), Qt::LeftButton, Qt::NoModifier, window.s2.widget()->rect().center());
    EXPECT_EQ(std::count(window.events.begin(), window.events.end(), "s2 Click"), 0);
}

TEST_F(ComctlTest, PointerOverAndLeftFollowTheMouseAndDriveTheHighlight) {
    auto& window = forms::the<Buttons>();
    window.Show();
    QWidget* surface = window.widget();
    const QPoint inside = window.s1.widget()->geometry().center();

    QTest::mouseMove(surface, QPoint(250, 90));  // bare window
    QTest::mouseMove(surface, inside);
    QTest::mouseMove(surface, inside + QPoint(5, 2));
    EXPECT_EQ(window.s1.HoverHighlight(), 1);
    QTest::mouseMove(surface, QPoint(250, 90));  // off again
    EXPECT_EQ(window.s1.HoverHighlight(), 0);
    EXPECT_EQ(window.events, (std::vector<std::string>{"s1 Over", "s1 Over", "s1 Leave"}));

    // Dragged off with the button held: the pointer has left although the button keeps the mouse;
    // coming back and releasing clicks.
    window.events.clear();
    QWidget* button = window.s1.widget();
    const QPoint middle = button->rect().center();
    QTest::mouseMove(surface, inside);
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, middle);
    QMouseEvent out(QEvent::MouseMove, QPointF(middle + QPoint(300, 0)),
                    button->mapToGlobal(QPointF(middle + QPoint(300, 0))), Qt::NoButton, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(button, &out);
    EXPECT_EQ(window.s1.HoverHighlight(), 0);
    QMouseEvent back(QEvent::MouseMove, QPointF(middle), button->mapToGlobal(QPointF(middle)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &back);
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, middle);
    EXPECT_EQ(window.events, (std::vector<std::string>{"s1 Over", "s1 Leave", "s1 Over", "s1 Click"}));
    EXPECT_EQ(window.s1.HoverHighlight(), 1);
}

TEST_F(ComctlTest, TheButtonShowsItsCaptionInTheGivenColoursHighlightedAndDisabled) {
    auto& window = forms::the<Buttons>();
    window.Show();
    const QColor face(0x40, 0x40, 0x40), black(Qt::black), white(Qt::white);

    const QImage normal = look(window.s1);
    EXPECT_EQ(normal.pixelColor(normal.width() / 2, 2), face);  // the face above the caption
    // Smoothed text: only the cores of the strokes are exactly the caption's colour.
    EXPECT_GT(pixelsOf(normal, black), 8);  // the caption in "fcol"
    EXPECT_EQ(pixelsOf(normal, white), 0);

    window.s1.setHoverHighlight(1);
    const QImage highlighted = look(window.s1);
    const QColor lifted = highlighted.pixelColor(highlighted.width() / 2, 2);
    EXPECT_GT(lifted.lightness(), face.lightness());  // a lighter face
    EXPECT_GT(pixelsOf(highlighted, white), 8);       // the caption in "fcolo"
    EXPECT_EQ(pixelsOf(highlighted, black), 0);

    // A face too light to lighten shows its highlight a shade darker.
    const QImage lightNormal = look(window.s2);
    window.s2.setHoverHighlight(1);
    const QImage lightHighlighted = look(window.s2);
    EXPECT_LT(lightHighlighted.pixelColor(lightHighlighted.width() / 2, 2).lightness(),
              lightNormal.pixelColor(lightNormal.width() / 2, 2).lightness());

    // Any value but 1 is the normal look.
    window.s1.setHoverHighlight(7);
    EXPECT_EQ(look(window.s1), normal);

    // Disabled: the caption fades towards the face; the highlight no longer shows.
    window.s1.setHoverHighlight(1);
    window.s1.setEnabled(false);
    const QImage disabled = look(window.s1);
    EXPECT_EQ(disabled.pixelColor(disabled.width() / 2, 2), face);
    EXPECT_EQ(pixelsOf(disabled, black), 0);
    EXPECT_EQ(pixelsOf(disabled, white), 0);
    EXPECT_NE(disabled, normal);
}

}  // namespace
