// A small window with every control kind, for looking at: run under Xvfb (or offscreen) with
// the path of a PNG to write, e.g.  xvfb-run -a ./forms_gallery gallery.png
// A faint grid every 1500 twips (100 px) is drawn on the window so places can be checked.
#include "forms/forms.h"
#include "runtime/numeric_locale.h"

#include <QApplication>
#include <QPainter>
#include <QSlider>
#include <QTimer>

namespace {

// Fills the whole pixmap with the first colour, then paints an ellipse of the second colour inset
// by 2 px on each side, so a 48 x 48 swatch gets a circle in the rectangle (2, 2, 44, 44).
forms::Picture swatch(int w, int h, QColor a, QColor b) {
    QPixmap pixmap(w, h);
    pixmap.fill(a);
    QPainter p(&pixmap);
    p.setPen(Qt::NoPen);
    p.setBrush(b);
    p.drawEllipse(QRect(2, 2, w - 4, h - 4));
    return pixmap;
}

// A custom control that draws a level bar and follows the mouse.
class LevelBar : public forms::CustomControl {
public:
    LevelBar(forms::Container* c, const forms::Rect& r) : CustomControl(c, r) { setFocusable(false); }
    // Percentage of the bar drawn green, kept within 0..100 by mouseMove.
    int level = 60;

protected:
    void paint(QPainter& p) override {
        // Scale units become pixels by dividing by 15, which holds for twips: the 4200 x 390 twip
        // bar is painted as 280 x 26 pixels.
        const QRect r(0, 0, static_cast<int>(ScaleWidth() / 15), static_cast<int>(ScaleHeight() / 15));
        p.fillRect(r, QColor(20, 20, 20));
        // The green part is the level's share of the pixel width: with level 60 and a 280 px bar,
        // 280 * 60 / 100 = 168 px.
        p.fillRect(QRect(0, 0, r.width() * level / 100, r.height()), QColor(0, 220, 0));
        p.setPen(QColor(190, 190, 190));
        // Shrinking by one pixel keeps the outline's right and bottom edges inside the filled
        // area.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    void mouseMove(int button, int, double x, double) override {
        // Only a drag with the left button held changes the level; plain hovering leaves it.
        if (button != forms::LeftButton) return;
        // The pointer's x is turned into a share of the scale width, e.g. x = 2100 of 4200 gives
        // 50; the clamp holds the level in range when a drag goes past either end. Refresh
        // repaints with the new level.
        level = std::clamp(static_cast<int>(x * 100 / ScaleWidth()), 0, 100);
        Refresh();
    }
};

class Gallery : public forms::Form {
public:
    // Rectangles are in twips. Labels given only a place get their size from AutoSize below.
    forms::Label title{this, {.left = 300, .top = 150}};
    forms::Label serif{this, {.left = 300, .top = 750}};
    forms::Label opaque{this, {.left = 300, .top = 1200, .width = 2700, .height = 375}};
    forms::Label right{this, {.left = 300, .top = 1650, .width = 2700, .height = 375}};
    forms::Label wrapped{this, {.left = 300, .top = 2100, .width = 2700, .height = 600}};
    forms::Image picture{this, {.left = 3300, .top = 1200}};
    forms::Image stretched{this, {.left = 4200, .top = 1200, .width = 1500, .height = 750}};
    forms::Frame frame{this, {.left = 300, .top = 3000, .width = 4200, .height = 2250}, "&Select Interface"};
    forms::ComboBox combo{&frame, {.left = 150, .top = 300, .width = 3900, .height = 315}};
    forms::CheckBox check{&frame, {.left = 150, .top = 900, .width = 1800, .height = 300}, "Link all"};
    forms::OptionButton muteOn{&frame, {.left = 2100, .top = 900, .width = 1800, .height = 300}, "Unmute"};
    forms::OptionButton muteOff{&frame, {.left = 2100, .top = 1275, .width = 1800, .height = 300}, "Mute"};
    forms::Label inFrame{&frame, {.left = 150, .top = 1350, .width = 1800, .height = 300}};
    forms::TextBox percent{&frame, {.left = 150, .top = 1725, .width = 615, .height = 285}};
    forms::TextBox value{&frame, {.left = 900, .top = 1725, .width = 1200, .height = 285}};
    forms::PictureBox canvas{this, {.left = 4800, .top = 3000, .width = 2400, .height = 2250}};
    forms::CommandButton standard{this, {.left = 7500, .top = 3000, .width = 1695, .height = 615}, "&Help"};
    forms::CommandButton graphical{this, {.left = 7500, .top = 3750, .width = 1095, .height = 1170}, "Add"};
    LevelBar bar{this, {.left = 300, .top = 5550, .width = 4200, .height = 390}};
    forms::HostedControl hosted{this, {.left = 4800, .top = 5550, .width = 2400, .height = 390}};
    forms::Label hotSpot{this, {.left = 7500, .top = 5550, .width = 1695, .height = 390}};
    forms::Timer blink{this, 500, true};

    Gallery() {
        setCaption("Forms gallery");
        setBorderStyle(forms::BorderFixedSingle);
        // 9600 x 6300 twips is a 640 x 420 pixel client area, which the fixed border keeps from
        // being resized.
        setClientSize(9600, 6300);
        setBackColor(0x404040);
        // Line draws in the current fore colour, so it is set before the grid lines are drawn.
        setForeColor(0x606060);
        // One vertical and one horizontal line every 1500 twips (100 px) make the reference grid.
        for (int x = 0; x < 9600; x += 1500) Line(x, 0, x, 6300);
        for (int y = 0; y < 6300; y += 1500) Line(0, y, 9600, y);

        title.setBackStyle(forms::BackTransparent);
        title.setForeColor(0xFFFFFF);
        title.setFont(forms::Font{.name = "Arial", .size = 20.25, .bold = true, .italic = true});
        // AutoSize fits each of these labels to its caption in the font set just before.
        title.setAutoSize(true);
        title.setCaption("TUNEWELL");
        serif.setBackStyle(forms::BackTransparent);
        serif.setForeColor(0x00C0C000);
        serif.setFont(forms::Font{.name = "Times New Roman", .size = 14.25, .bold = true});
        serif.setAutoSize(true);
        serif.setCaption("Times New Roman 14.25 bold");
        opaque.setCaption("Opaque label, left");
        right.setCaption("Transparent, right");
        right.setBackStyle(forms::BackTransparent);
        right.setForeColor(0x00FFFF);
        right.setAlignment(forms::AlignRight);
        wrapped.setCaption("A centred label whose text wraps at the label's width.");
        wrapped.setAlignment(forms::AlignCenter);
        wrapped.setBackColor(0xC0FFFF);
        wrapped.setBorderStyle(1);
        picture.setPicture(swatch(48, 48, QColor(255, 255, 192), QColor(255, 0, 0)));
        // With Stretch on, the 16 x 16 swatch is scaled to the 1500 x 750 twip (100 x 50 px)
        // image, while the unstretched picture above keeps its 48 x 48 size.
        stretched.setStretch(true);
        stretched.setPicture(swatch(16, 16, QColor(0, 0, 128), QColor(0, 192, 255)));

        frame.setBackColor(0x404040);
        frame.setForeColor(0xFFFFFF);
        frame.setFont(forms::Font{.name = "Arial", .size = 8.25, .bold = true});
        for (const char* name : {"Ethernet adapter", "Loopback", "PPP link"}) combo.AddItem(name);
        // ListIndex 0 selects the first added item, so the combo opens showing it.
        combo.setListIndex(0);
        check.setValue(forms::Checked);
        for (auto* option : {&muteOn, &muteOff}) {
            option->setBackColor(0x0000FF);
            option->setForeColor(0xFFFFFF);
        }
        muteOn.setValue(true);
        inFrame.setCaption("Label in frame");
        inFrame.setBackStyle(forms::BackTransparent);
        inFrame.setForeColor(0xFFFFFF);
        percent.setMaxLength(4);
        percent.setText("61.0352");
        percent.setBackColor(0);
        percent.setForeColor(0x00FFFF);
        value.setText("32768");
        value.setAlignment(forms::AlignCenter);
        value.setBorderStyle(0);
        // A system colour rather than an RGB value, so this box follows the platform's frame
        // colour.
        value.setBackColor(rt::WindowFrame);
        value.setForeColor(0x00FFFF);

        canvas.setBackColor(0x00FFFF);
        // The draw width applies to the two lines below, which run from the middle of the bottom
        // edge to points 300 twips in from the top corners.
        canvas.setDrawWidth(5);
        canvas.Line(canvas.ScaleWidth() / 2, canvas.ScaleHeight(), 300, 0, 0xFF0000);
        canvas.Line(canvas.ScaleWidth() / 2, canvas.ScaleHeight(), canvas.ScaleWidth() - 300, 0, 0x0000FF);
        canvas.setForeColor(0);
        // CurrentX and CurrentY set where the following Print writes its text, 150 twips in from
        // the top left.
        canvas.setCurrentX(150);
        canvas.setCurrentY(150);
        canvas.Print("Print");

        // In graphical style the button shows its Picture, and its DownPicture while pressed.
        graphical.setStyle(forms::ButtonGraphical);
        graphical.setBackColor(0x404040);
        graphical.setForeColor(0xFFFFFF);
        graphical.setPicture(swatch(40, 40, QColor(64, 64, 64), QColor(0, 200, 0)));
        graphical.setDownPicture(swatch(40, 40, QColor(64, 64, 64), QColor(200, 0, 0)));
        auto* slider = new QSlider(Qt::Horizontal);
        slider->setValue(40);
        // The QSlider is placed inside the hosted control's rectangle.
        hosted.setWidget(slider);
        hosted.setToolTipText("Hosted component");
        hotSpot.setBackStyle(forms::BackTransparent);
        hotSpot.setToolTipText("Kill Me");
        hotSpot.setMousePointer(forms::PointerUpArrow);

        // The timer fires every 500 ms and swaps the box's text between "32768" and "N/A" each
        // time.
        blink.Timer = [this] { value.setText(value.Text() == "32768" ? "N/A" : "32768"); };
        standard.Click = [this] { forms::MsgBox("Help is on its way", forms::MsgBoxInformation); };
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    rt::useDecimalPointNumbers();
    // The PNG path is the first argument; without one the window just stays up to be looked at.
    const QString shot = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    return forms::runProgram([&] {
        // The first reference to the form creates and loads its single instance.
        auto& gallery = forms::the<Gallery>();
        gallery.Show();
        if (!shot.isEmpty()) {
            // The 400 ms delay lets the window show and paint before grab(); unloading it
            // afterwards unloads the program's only window, which ends the program.
            QTimer::singleShot(400, [&gallery, shot] {
                gallery.widget()->grab().save(shot);
                forms::Unload(gallery);
            });
        }
    });
}
