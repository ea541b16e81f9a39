// The real message box, as a user sees it: the message's own icon, and buttons without pictures.
#include "runtime/msgbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QProxyStyle>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// As the desktop's own style has it (the plain offscreen platform puts no pictures anywhere).
class StyleWithButtonPictures : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

TEST(MsgBoxLook, ButtonsCarryNoPicturesAndTheMessageKeepsItsIcon) {
    const struct {
        int flags;
        QMessageBox::Icon icon;
    } cases[] = {
        {0, QMessageBox::NoIcon},
        {rt::MsgBoxCritical, QMessageBox::Critical},
        {rt::MsgBoxInformation, QMessageBox::Information},
    };
    QApplication::setStyle(new StyleWithButtonPictures);  // the application takes it
    for (const auto& c : cases) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = true;
            EXPECT_EQ(box->icon(), c.icon) << c.flags;
            EXPECT_EQ(box->windowTitle(), "Oops");
            for (QAbstractButton* button : box->buttons()) EXPECT_TRUE(button->icon().isNull()) << c.flags;
            box->button(QMessageBox::Ok)->click();
        });
        EXPECT_EQ(rt::MsgBox("Device Not Ready!", c.flags, "Oops"), rt::MsgBoxOk);
        EXPECT_TRUE(seen) << c.flags;
    }
}

// A box with a short message: a title bar with its close box only, and wide enough to show its
// caption beside the window's icon and that close box.
TEST(MsgBoxLook, OnlyACloseBoxAndTheWholeCaption) {
    for (const QString caption : {"TUNEWELL", "Connection Problem"}) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = true;
            const Qt::WindowFlags flags = box->windowFlags();
            // Without the customize hint the desktop gives a dialog its own set of buttons.
            EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
            EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
            EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
            EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
            QFont titleFont = box->font();
            titleFont.setBold(true);
            constexpr int IconAndButtons = 120;  // as a window manager draws them, with their margins
            EXPECT_GE(box->width(), QFontMetrics(titleFont).horizontalAdvance(caption) + IconAndButtons)
                << caption.toStdString();
            box->button(QMessageBox::Ok)->click();
        });
        EXPECT_EQ(rt::MsgBox("Tag Not Saved", 0, caption), rt::MsgBoxOk);
        EXPECT_TRUE(seen) << caption.toStdString();
    }
}

}  // namespace
