// The whole offline route with the program's own windows and links: the splash hands over to the
// router, which finds no connection and opens the MP3 window, where a song from the user's Music
// folder is chosen and played.
#include "Form2.h"
#include "Mainmap.h"
#include "Mp3.h"
#include "frmSplash.h"
#include "loopback_listener.h"
#include "mp3_window_fixture.h"
#include "system/network/connectivity_testing.h"
#include "window_links.h"

#include <QDir>
#include <QUrl>

namespace {

// The user's home with a Music folder, for one case.
class TemporaryHome {
public:
    explicit TemporaryHome(const QString& home) : home_(qgetenv("HOME")), config_(qgetenv("XDG_CONFIG_HOME")) {
        QDir().mkpath(home + "/Music");
        qputenv("HOME", home.toUtf8());
        qputenv("XDG_CONFIG_HOME", (home + "/.config").toUtf8());
    }
    ~TemporaryHome() {
        qputenv("HOME", home_);
        if (config_.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", config_);
    }

private:
    QByteArray home_;
    QByteArray config_;
};

using Mood = testing_support::LoopbackListener::Mood;

TEST_F(Mp3WindowTest, OfflineTheSplashLeadsToTheMp3WindowWhichPlaysASongFromTheMusicFolder) {
    app::installWindowLinks();
    // The reachability test meets a closed port on this machine: offline.
    testing_support::LoopbackListener closed(Mood::Closed);
    ASSERT_TRUE(closed.ok());
    sys::testing::HostRedirect redirect(QUrl(Form2::ReachabilityUrl).host(), closed.port());
    TemporaryHome home(path("home"));
    const QString music = path("home/Music");
    ASSERT_TRUE(mp3test::encodeTone(music + "/Roja.mp3", 8));

    forms::the<frmSplash>().Show();
    constexpr int SystemTicksPerStep = 26;
    for (int step = 0; step < 20 && !forms::isLoaded<Mp3>(); ++step) clock.advanceTicks(SystemTicksPerStep);
    ASSERT_TRUE(forms::isLoaded<Mp3>());
    Mp3& w = forms::the<Mp3>();
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(forms::the<frmSplash>().Visible());
    EXPECT_FALSE(forms::the<Form2>().Visible());
    EXPECT_FALSE(forms::the<Mainmap>().Visible());
    EXPECT_TRUE(boxes.calls().empty());

    QString startedIn;
    comctl::setOpenDialogResponder([&](const comctl::OpenDialogRequest& request) {
        startedIn = request.initialFolder;
        return request.initialFolder + "/Roja.mp3";
    });
    w.files.setValue(true);
    EXPECT_EQ(startedIn, music);
    ASSERT_TRUE(waitFor([&] { return w.player.PlayState() == media::mpPlaying; }));
    EXPECT_EQ(w.player.FileName(), music + "/Roja.mp3");
    EXPECT_EQ(w.file.Path(), music);
    ASSERT_TRUE(waitFor([&] {
        clock.advanceTicks(1);
        return w.dur2.Caption() == "00:01";
    }));
    EXPECT_EQ(w.dur3.Caption(), "/00:08");
    EXPECT_EQ(end.count(), 0);
}

}  // namespace
