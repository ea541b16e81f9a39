// Build-time tool: draws the frames of the activity animation (a bouncing level meter) as PNG
// files frame00.png ... into a folder; ffmpeg then joins them into the looping GIF.
//   activity_frames OUT_FOLDER
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <cmath>
#include <cstdio>

namespace {
constexpr int FrameCount = 16;
// The player that shows the picture takes its size and lies above the played-time label, whose
// top is 72 px below the picture's: a taller picture would cover the top of the label's text.
constexpr int Width = 239;
constexpr int Height = 72;
constexpr int Bars = 14;

QImage drawFrame(int frame) {
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 192));  // the pale yellow the players stand on
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double barWidth = 11.0, gap = (Width - 16 - Bars * barWidth) / (Bars - 1);
    const double floor = Height - 10;
    for (int i = 0; i < Bars; ++i) {
        // Each bar follows its own phase so the meter looks alive but loops cleanly.
        const double phase = 2 * M_PI * (frame / double(FrameCount) + i * 0.37);
        const double level = 0.25 + 0.7 * std::fabs(std::sin(phase) * std::cos(phase * 0.5 + i));
        const double h = level * (floor - 8);
        const QRectF bar(8 + i * (barWidth + gap), floor - h, barWidth, h);
        QLinearGradient fill(0, floor, 0, 8);
        fill.setColorAt(0, QColor(31, 143, 156));
        fill.setColorAt(0.65, QColor(70, 199, 201));
        fill.setColorAt(1, QColor(232, 168, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(bar, 2, 2);
        p.setBrush(QColor(60, 66, 76));
        p.drawRect(QRectF(bar.left(), bar.top() - 4, barWidth, 2));
    }
    p.setPen(QPen(QColor(90, 98, 110), 2));
    p.drawLine(QPointF(4, floor + 2), QPointF(Width - 4, floor + 2));
    return image;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: activity_frames OUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    for (int f = 0; f < FrameCount; ++f) {
        const QString name = QStringLiteral("%1/frame%2.png").arg(folder).arg(f, 2, 10, QLatin1Char('0'));
        if (!drawFrame(f).save(name)) {
            std::fprintf(stderr, "activity_frames: cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
