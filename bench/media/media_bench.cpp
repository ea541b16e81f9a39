// Not a test: how long a station takes to sound. Time from the URL write to playState 3 on a
// loopback stream, side by side with the mpv command line's time to its first audio on the
// same address. Run it in a network namespace of its own:
//   unshare -n bash -c 'ip link set lo up && build/bench/media_bench [rounds]'
#include "loopback_http_server.h"
#include "media/media_testing.h"
#include "media/windows_media_player.h"
#include "runtime/numeric_locale.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int TimeoutMs = 10000;

std::optional<QByteArray> makeStreamSource(const QTemporaryDir& dir) {
    const QString path = dir.filePath("source.mp3");
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "sine=frequency=440:duration=10", "-c:a",
                            "libmp3lame", "-b:a", "128k", "-write_xing", "0", "-id3v2_version", "0", path});
    if (!ffmpeg.waitForFinished(30000) || ffmpeg.exitCode() != 0) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

struct OurTimes {
    double toPlaying;  // URL write to playState 3
    double writeCall;  // how long the write itself held the GUI thread
};

// Our player, fresh each round (its libmpv instance starts with the first URL).
std::optional<OurTimes> timeOurs(const QString& url) {
    media::WindowsMediaPlayer player;
    QElapsedTimer timer;
    timer.start();
    player.setURL(url);
    const double writeCall = timer.nsecsElapsed() / 1e6;
    QDeadlineTimer deadline(TimeoutMs);
    while (player.playState() != media::wmppsPlaying) {
        if (deadline.hasExpired()) return std::nullopt;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QThread::usleep(200);
    }
    return OurTimes{timer.nsecsElapsed() / 1e6, writeCall};
}

// The command line, from its start to the line that says its sound has started.
std::optional<double> timeCommandLine(const QString& url) {
    QProcess mpv;
    mpv.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer timer;
    timer.start();
    mpv.start("mpv",
              {"--no-config", "--ao=null", "--vid=no", "--ytdl=no", "--msg-level=all=no,cplayer=v", "--idle=no", url});
    QByteArray output;
    std::optional<double> elapsed;
    QDeadlineTimer deadline(TimeoutMs);
    while (!elapsed && !deadline.hasExpired() && mpv.state() != QProcess::NotRunning) {
        mpv.waitForReadyRead(5);
        output += mpv.readAll();
        if (output.contains("starting audio playback")) elapsed = timer.nsecsElapsed() / 1e6;
    }
    mpv.kill();
    mpv.waitForFinished(3000);
    return elapsed;
}

struct Summary {
    double median = 0, min = 0, max = 0;
};

Summary summarise(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return {samples[samples.size() / 2], samples.front(), samples.back()};
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    QApplication app(argc, argv);
    rt::useDecimalPointNumbers();
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    media::testing::setAudioOutput("null");

    if (QStandardPaths::findExecutable("mpv").isEmpty()) {
        std::fprintf(stderr, "The mpv command line is not installed (Debian package mpv).\n");
        return 2;
    }
    QTemporaryDir dir;
    const auto source = makeStreamSource(dir);
    if (!source) {
        std::fprintf(stderr, "ffmpeg could not make the stream source.\n");
        return 2;
    }
    testing_support::LoopbackHttpServer server;
    testing_support::HttpRoute route;
    route.contentType = "audio/mpeg";
    route.body = *source;
    route.endless = true;
    server.setRoute("/stream.mp3", route);
    const QString url = server.url("/stream.mp3");

    std::vector<double> ours, writeCalls, commandLine;
    for (int i = 0; i < rounds; ++i) {
        // Alternate, so that neither side gains from a warmer machine.
        const auto a = timeOurs(url);
        const auto b = timeCommandLine(url);
        if (!a || !b) {
            std::fprintf(stderr, "round %d timed out (ours %s, command line %s)\n", i + 1, a ? "ok" : "timeout",
                         b ? "ok" : "timeout");
            return 1;
        }
        ours.push_back(a->toPlaying);
        writeCalls.push_back(a->writeCall);
        commandLine.push_back(*b);
    }
    const Summary o = summarise(ours);
    const Summary w = summarise(writeCalls);
    const Summary c = summarise(commandLine);
    const double ratio = o.median / c.median;
    std::printf("time to sound on a loopback stream, %d rounds (ms)\n", rounds);
    std::printf("%-34s %8s %8s %8s\n", "", "median", "min", "max");
    std::printf("%-34s %8.1f %8.1f %8.1f\n", "URL write -> playState 3", o.median, o.min, o.max);
    std::printf("%-34s %8.1f %8.1f %8.1f\n", "  of it in the URL write itself", w.median, w.min, w.max);
    std::printf("%-34s %8.1f %8.1f %8.1f\n", "mpv command line -> first audio", c.median, c.min, c.max);
    std::printf("ratio of medians %.2f (allowed 1.20): %s\n", ratio, ratio <= 1.2 ? "ok" : "TOO SLOW");
    return ratio <= 1.2 ? 0 : 1;
}
