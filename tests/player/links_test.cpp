// The hot spots of the face that lead elsewhere: each opens what it names, in its order, through
// the navigation seam and the shell (recorded, nothing opened).
#include "Tafm.h"
#include "links/donation_page.h"
#include "live_stream.h"
#include "player_fixture.h"
#include "system/shell/shell_testing.h"

#include <QTest>
#include <QUrlQuery>
#include <QWidget>

namespace {

class LinksTest : public PlayerWindowTest {
protected:
    void SetUp() override {
        PlayerWindowTest::SetUp();
        // Every step of a link, in order: the windows it shows and hides, the stream stop and
        // the shell's open.
        windows.forward.showMp3Window = [this] { steps << "show Mp3"; };
        windows.forward.showRegionChooser = [this] { steps << "show Mainmap"; };
        windows.forward.showNetworkMonitor = [this] { steps << "show frmInterfaces"; };
        windows.forward.showAbout = [this] { steps << "show frmMain"; };
        rt::setMsgBoxResponder([this](const rt::MsgBoxCall& call) {
            steps << "box " + call.prompt;
            return int(rt::MsgBoxOk);
        });
    }
    void TearDown() override {
        rt::setMsgBoxResponder({});
        PlayerWindowTest::TearDown();
    }
    // The Tamil window, shown and playing a station.
    Tafm& shown() {
        Tafm& w = forms::the<Tafm>();
        w.Show();
        EXPECT_TRUE(station.playOn(w.player)) << "the stream never played";
        steps.clear();
        return w;
    }
    void click(Tafm& w, const forms::Label& spot) {
        const size_t before = shell.calls().size();
        QTest::mouseClick(w.widget(), Qt::LeftButton, Qt::NoModifier, spot.pixelRect().center());
        for (size_t i = before; i < shell.calls().size(); ++i) steps << "open " + shell.calls()[i].file;
    }
    // What the window did around a step: the stream stopped, the window hidden.
    QString state(Tafm& w) const {
        return QStringLiteral("stream %1, window %2")
            .arg(w.player.playState() == 1 ? "stopped" : "on", w.Visible() ? "shown" : "hidden");
    }

    player_testing::LiveStation station;
    sys::testing::ShellRecorder shell;
    QStringList steps;
};

TEST_F(LinksTest, Label9ShowsTheMp3WindowThenStopsTheStreamAndHides) {
    Tafm& w = shown();
    windows.forward.showMp3Window = [&] { steps << "show Mp3 (" + state(w) + ")"; };
    click(w, w.Label9);
    EXPECT_EQ(steps, QStringList{"show Mp3 (stream on, window shown)"});
    EXPECT_EQ(state(w), "stream stopped, window hidden");
}

TEST_F(LinksTest, MaHidesTheWindowStopsTheStreamThenShowsTheRegionChooser) {
    Tafm& w = shown();
    windows.forward.showRegionChooser = [&] { steps << "show Mainmap (" + state(w) + ")"; };
    click(w, w.ma);  // on the Tamil window `ma` lies above `fm` and takes the click
    EXPECT_EQ(steps, QStringList{"show Mainmap (stream stopped, window hidden)"});

    // `fm` does the same where it is uncovered (the other station windows).
    w.Show();
    w.ma.setVisible(false);
    steps.clear();
    click(w, w.fm);
    EXPECT_EQ(steps, QStringList{"show Mainmap (stream stopped, window hidden)"});
}

TEST_F(LinksTest, NetworkMonitorAboutAndKillMe) {
    Tafm& w = shown();
    click(w, w.Label12);
    click(w, w.Label8);
    EXPECT_EQ(steps, (QStringList{"show frmInterfaces", "show frmMain"}));
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(end.count(), 0);

    click(w, w.killme);
    EXPECT_EQ(end.count(), 1);
    EXPECT_EQ(w.player.playState(), 3) << "the program ends as it is: nothing is stopped first";
}

TEST_F(LinksTest, DonateThanksFirstThenOpensTheDonationPageInTheBrowser) {
    Tafm& w = shown();
    click(w, w.Donate);
    EXPECT_EQ(steps, (QStringList{"box Thanks For your Kind Heart", QString("open ") + DonationPage}));
    ASSERT_EQ(shell.calls().size(), 1u);
    const sys::testing::ShellCall& call = shell.calls()[0];
    EXPECT_EQ(call.owner, 3);
    EXPECT_EQ(call.verb, "open");
    EXPECT_EQ(call.parameters, "");
    EXPECT_EQ(call.directory, "");
    EXPECT_EQ(call.showCommand, 1);
    EXPECT_GT(call.result, 32) << "the shell takes it as a web address";
}

TEST(DonationPage, IsTheServicesFormOnTheDocumentationDomainWithItsKeysInOrder) {
    const QString page = QString::fromLatin1(DonationPage);
    const QUrl url(page, QUrl::StrictMode);
    ASSERT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), "https");
    EXPECT_TRUE(url.host().endsWith(".example.org")) << url.host().toStdString();
    EXPECT_EQ(url.path(), "/cgi-bin/webscr");

    QStringList keys;
    for (const auto& [key, value] : QUrlQuery(url).queryItems()) keys << key;
    EXPECT_EQ(keys, (QStringList{"cmd", "business", "lc", "item_name", "currency_code", "bn"}));
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue("cmd"), "_donations");
    EXPECT_TRUE(query.queryItemValue("business", QUrl::FullyDecoded).endsWith("@example.org"));
    EXPECT_EQ(query.queryItemValue("lc"), "IN");
    EXPECT_EQ(query.queryItemValue("item_name"), "Tunewell");
    EXPECT_EQ(query.queryItemValue("currency_code"), "USD");
    // The button code goes out exactly as the service writes it, escapes and all.
    EXPECT_TRUE(page.endsWith("&bn=PP%2dDonationsBF%3abtn_donate_LG%2egif%3aNonHosted"));
    EXPECT_EQ(query.queryItemValue("bn", QUrl::FullyDecoded), "PP-DonationsBF:btn_donate_LG.gif:NonHosted");
}

}  // namespace
