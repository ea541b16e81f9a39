// Drawing surfaces: points set and read, lines with a width, text in the surface's font, clear,
// and what the widget shows.
#include "forms_fixture.h"

#include <QPainter>
#include <QWidget>

namespace {

class Canvas : public forms::Form {
public:
    forms::PictureBox box{this, {.left = 3000, .top = 0, .width = 1530, .height = 1530}};
    Canvas() {
        setBorderStyle(forms::BorderNone);
        setClientSize(3000, 1500);  // 200 x 100 pixels
        setScaleMode(forms::ScalePixels);
        setBackColor(0);
        setForeColor(0xFFFFFF);
        setFont(forms::Font{.name = "Arial", .size = 24, .bold = true});
    }
};

TEST_F(FormsTest, PixelsDrawnReadBackAndOutsideReadsAsNotBlack) {
    auto& window = forms::the<Canvas>();
    EXPECT_EQ(window.Point(10, 10), 0);
    window.PSet(10, 10);
    window.PSet(11, 10, rt::RGB(255, 0, 0));
    EXPECT_EQ(window.Point(10, 10), 0xFFFFFF);
    EXPECT_EQ(window.Point(11, 10), 0x0000FF);  // &H00BBGGRR
    EXPECT_EQ(window.Point(12, 10), 0);
    for (auto [x, y] : {std::pair{-1, 5}, {200, 5}, {5, -1}, {5, 100}}) EXPECT_EQ(window.Point(x, y), -1);
    EXPECT_EQ(window.Point(199, 99), 0);

    // The widget shows what was drawn.
    window.Show();
    const QImage shown = window.widget()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(11, 10), QColor(255, 0, 0));

    window.Cls();
    EXPECT_EQ(window.Point(10, 10), 0);
    EXPECT_DOUBLE_EQ(window.CurrentX(), 0);
}

TEST_F(FormsTest, LinesHaveTheDrawWidthAndMoveTheCurrentPoint) {
    auto& window = forms::the<Canvas>();
    window.setDrawWidth(5);
    window.Line(100, 10, 100, 60, 0x00FF00);
    EXPECT_DOUBLE_EQ(window.CurrentX(), 100);
    EXPECT_DOUBLE_EQ(window.CurrentY(), 60);
    EXPECT_EQ(window.Point(100, 30), 0x00FF00);
    EXPECT_EQ(window.Point(102, 30), 0x00FF00);  // five pixels wide
    EXPECT_EQ(window.Point(104, 30), 0);
    window.setDrawWidth(1);
    window.LineTo(150, 60);
    EXPECT_EQ(window.Point(125, 60), 0xFFFFFF);
    EXPECT_EQ(window.Point(125, 61), 0);
    EXPECT_THROW(window.setDrawWidth(0), rt::RuntimeError);
}

TEST_F(FormsTest, TextIsWrittenInTheSurfacesFontAtTheCurrentPoint) {
    auto& window = forms::the<Canvas>();
    const QString title = "VERSION 3.0";
    const double width = window.TextWidth(title);
    const double height = window.TextHeight(title);
    // Arial 24 pt bold is 32 pixels high at 96 dpi.
    EXPECT_NEAR(height, 37, 3);
    EXPECT_GT(width, 150);
    window.setCurrentX(10);
    window.setCurrentY(20);
    window.Print(title);
    EXPECT_DOUBLE_EQ(window.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(window.CurrentY(), 20 + height);
    int lit = 0;
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 100; ++y) lit += window.Point(x, y) == 0xFFFFFF;
    EXPECT_GT(lit, 100);
    for (int x = 0; x < 10; ++x) EXPECT_EQ(window.Point(x, 35), 0) << x;  // nothing left of it
    // In twips the same text measures fifteen times as much.
    window.setScaleMode(forms::ScaleTwips);
    EXPECT_DOUBLE_EQ(window.TextWidth(title), width * 15);
}

TEST_F(FormsTest, APictureBoxDrawsInsideItsBorderInItsOwnUnit) {
    auto& window = forms::the<Canvas>();
    auto& box = window.box;
    box.setBackColor(0x00FFFF);                         // also clears to the new colour
    EXPECT_DOUBLE_EQ(box.ScaleWidth(), 1530 - 4 * 15);  // a 2-pixel border on each side
    box.PSet(0, 0, 0xFF0000);
    EXPECT_EQ(box.Point(0, 0), 0xFF0000);
    EXPECT_EQ(box.Point(15, 15), 0x00FFFF);
    window.Show();
    const QImage shown = box.widget()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(2, 2), QColor(0, 0, 255));
    EXPECT_EQ(shown.pixelColor(3, 3), QColor(255, 255, 0));
}

}  // namespace

namespace {

class PaintedWindow : public forms::Form {
public:
    int paints = 0;
    PaintedWindow() {
        setBorderStyle(forms::BorderNone);
        setClientSize(1500, 1500);
        setScaleMode(forms::ScalePixels);
        Paint = [this] {
            ++paints;
            Line(0, 50, 99, 50, 0x0000FF);
        };
    }
};

// What a Paint handler draws shows in the paint that raised it, and asks for no paint again.
TEST_F(FormsTest, APaintHandlerThatDrawsIsNotRaisedOverAndOver) {
    auto& window = forms::the<PaintedWindow>();
    window.Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.paints >= 1; }, 5000));
    QTest::qWait(200);
    EXPECT_LE(window.paints, 3);
    // Drawing outside Paint still repaints the window.
    const int before = window.paints;
    window.PSet(20, 20, 0x00FF00);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.paints > before; }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(window.paints, before + 1);
    EXPECT_EQ(window.widget()->grab().toImage().pixelColor(20, 50), QColor(255, 0, 0));
}

}  // namespace

// A caption of several lines (CR LF, as the windows join them, or a bare LF) shows one line
// under the other, in an auto-sized label as in a fixed one.
class Lines : public forms::Form {
public:
    forms::Label fitted{this, {.left = 0, .top = 0, .width = 15, .height = 15}};
    forms::Label fixed{this, {.left = 1500, .top = 0, .width = 1400, .height = 1400}};
    Lines() {
        setBorderStyle(forms::BorderNone);
        setClientSize(3000, 1500);
        setBackColor(0);
        for (forms::Label* label : {&fitted, &fixed}) {
            label->setBackStyle(forms::BackTransparent);
            label->setForeColor(0xFFFFFF);
            label->setFont(forms::Font{.name = "Arial", .size = 12, .bold = true});
        }
        fitted.setAutoSize(true);
    }
};

TEST_F(FormsTest, ACaptionOfSeveralLinesShowsThemOneUnderTheOther) {
    auto& window = forms::the<Lines>();
    window.Show();
    // The rows of a label's rectangle that hold ink.
    const auto inkRows = [&](const forms::Label& label) {
        const QImage shown = window.widget()->grab().toImage();
        const QRect r = label.pixelRect();
        std::vector<int> rows;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (shown.pixelColor(x, y).lightness() > 128) {
                    rows.push_back(y - r.top());
                    break;
                }
        return rows;
    };
    // The same text drawn by Qt with nothing to cut it: three lines, the last with a descender.
    QImage reference(400, 400, QImage::Format_RGB32);
    reference.fill(Qt::black);
    {
        QPainter painter(&reference);
        painter.setPen(Qt::white);
        painter.setFont(window.fitted.qtFont());
        painter.drawText(QRect(0, 0, 400, 400), Qt::AlignTop | Qt::AlignLeft, "W\nW\ng");
    }
    int referenceBottom = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            if (reference.pixelColor(x, y).lightness() > 128) referenceBottom = y;

    for (const char* caption : {"W\r\nW\r\ng", "W\nW\ng"}) {
        SCOPED_TRACE(caption);
        for (forms::Label* label : {&window.fitted, &window.fixed}) {
            label->setCaption(caption);
            const std::vector<int> rows = inkRows(*label);
            ASSERT_FALSE(rows.empty());
            // Three runs of ink one under the other, down to the descender of the last line.
            int runs = 1;
            for (size_t i = 1; i < rows.size(); ++i)
                if (rows[i] != rows[i - 1] + 1) ++runs;
            EXPECT_EQ(runs, 3) << (label == &window.fitted ? "auto-sized" : "fixed");
            EXPECT_EQ(rows.back(), referenceBottom) << (label == &window.fitted ? "auto-sized" : "fixed");
        }
        EXPECT_LT(window.fitted.pixelRect().width(), QFontMetrics(window.fitted.qtFont()).horizontalAdvance("WW"));
    }
}
