// Not a test: pictures of the MP3 window and the folder chooser as the screen shows them (run
// under Xvfb). The window plays a tagged song from a folder of generated songs and is shown
// narrow, wide with its list and buttons, tall with its panels, and wide and tall.
//
//   mp3_gallery <folder>     writes mp3-narrow.png, mp3-wide.png, mp3-tall.png,
//                            mp3-wide-tall.png and chooser.png
#include "Form1.h"
#include "Mp3.h"
#include "media/media_testing.h"
#include "mp3_files.h"
#include "runtime/numeric_locale.h"
#include "runtime/program.h"
#include "sylvane_registry.h"
#include "system/mixer/mixer_testing.h"
#include "window_links.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

namespace {

void settle(int ms = 200) {
    for (int i = 0; i < ms / 10; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

void grabWindowArea(const forms::Form& window, const QString& path) {
    settle();
    const QRect frame = window.widget()->frameGeometry();
    QGuiApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).save(path);
}

// Runs the clock until the window has the size, as the size animations reach it.
void sizeTo(forms::ManualClock& clock, Mp3& w, double width, double height) {
    if (w.Width() < width) w.setWidth(width);
    if (w.Height() < height) w.setHeight(height);
    w.file.setHeight(height > 6000 ? 7695 : 4380);
    clock.advanceTicks(2);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    rt::useDecimalPointNumbers();
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    rt::setAppPath(TUNEWELL_BIN_DIR);
    testing_support::registerSylvaneForTests();
    media::testing::setAudioOutput("null");
    app::installWindowLinks();
    sys::testing::MemoryMixer card;  // the mixer panel shows the lines of a whole sound card

    QTemporaryDir songs;
    for (const char* name : {"Anbe Sivam.mp3", "Kannathil Muthamittal.mp3", "Vaseegara.mp3"})
        mp3test::encodeTone(songs.filePath(name), 215);
    QFile tagged(songs.filePath("Kannathil Muthamittal.mp3"));
    tagged.open(QIODevice::Append);
    tagged.write(mp3test::trailer("Kannathil Muthamittal", "A. R. Rahman", "Kannathil Muthamittal", "2002",
                                  "Tunewell gallery", 24));
    tagged.close();

    forms::ManualClock clock;
    Mp3& w = forms::the<Mp3>();
    w.Show();
    w.file.setPath(songs.path());
    w.file.setListIndex(1);
    settle(1500);
    for (int i = 0; i < 40; ++i) clock.advanceTicks(1);
    grabWindowArea(w, folder + "/mp3-narrow.png");
    sizeTo(clock, w, 17010, w.Height());
    grabWindowArea(w, folder + "/mp3-wide.png");
    w.setWidth(12841);
    sizeTo(clock, w, w.Width(), 8100);
    grabWindowArea(w, folder + "/mp3-tall.png");
    sizeTo(clock, w, 17010, 8100);
    grabWindowArea(w, folder + "/mp3-wide-tall.png");

    Form1& chooser = forms::the<Form1>();
    chooser.Dir1.setPath(songs.path());
    chooser.Show();
    grabWindowArea(chooser, folder + "/chooser.png");
    return 0;
}
