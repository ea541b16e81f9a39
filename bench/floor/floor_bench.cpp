// Not a test: what a bare Qt program pays on this machine and display for the work the program's
// windows cannot skip, as the reference the program's own idle and snow figures are read against.
//
//   floor_bench tick [seconds]    one window, a 64 Hz timer that replaces the window's icon and
//                                 moves a label with a new text every tick
//   floor_bench frames [seconds]  one 764 x 414 window whose whole picture is replaced and
//                                 repainted 100 times a second (the About window's size and rate)
//
// Prints the processor time over the wall-clock time, in percent of one core.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <sys/resource.h>

#include <cstdio>
#include <cstring>

namespace {

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A window whose picture is a new image every frame, painted whole.
class FrameWindow : public QWidget {
public:
    FrameWindow() : image_(764, 414, QImage::Format_RGB32) { setFixedSize(image_.size()); }

    void nextFrame() {
        ++frame_;
        image_.fill(Qt::black);
        QPainter painter(&image_);
        painter.setPen(Qt::white);
        for (int flake = 0; flake < 300; ++flake)
            painter.drawPoint((flake * 37 + frame_) % image_.width(), (flake * 53 + frame_ * 2) % image_.height());
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image_); }

private:
    QImage image_;
    int frame_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool frames = argc > 1 && std::strcmp(argv[1], "frames") == 0;
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 10;

    QWidget tickWindow;
    QLabel label(&tickWindow);
    FrameWindow frameWindow;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    int tick = 0;
    if (frames) {
        frameWindow.show();
        QObject::connect(&timer, &QTimer::timeout, [&] { frameWindow.nextFrame(); });
        timer.start(10);
    } else {
        tickWindow.resize(400, 200);
        tickWindow.show();
        QObject::connect(&timer, &QTimer::timeout, [&] {
            ++tick;
            QPixmap icon(32, 32);
            icon.fill(QColor::fromHsv(tick * 5 % 360, 200, 200));
            tickWindow.setWindowIcon(QIcon(icon));
            label.setText(QString::number(tick));
            label.move(tick % 200, 50);
        });
        timer.start(15);
    }

    // Measured once the window is up and has settled.
    double before = 0;
    QElapsedTimer wall;
    QTimer::singleShot(1000, [&] {
        before = processorSeconds();
        wall.start();
        QTimer::singleShot(seconds * 1000, [&] {
            const double used = processorSeconds() - before;
            const double elapsed = wall.nsecsElapsed() / 1e9;
            std::printf("bare Qt, %s, %.2f s: processor %.3f s = %.1f %% of one core\n",
                        frames ? "764 x 414 repainted 100 times a second" : "64 Hz icon and label", elapsed, used,
                        100 * used / elapsed);
            app.quit();
        });
    });
    return app.exec();
}
