#include "media/mpv_options.h"

#include "media/mpv_library.h"

namespace media {
namespace {

QByteArray& audioOutputOverride() {
    static QByteArray outputs;
    return outputs;
}

}  // namespace

QByteArray audioOutput() {
    if (!audioOutputOverride().isEmpty()) return audioOutputOverride();
    const QByteArray fromEnvironment = qgetenv("TUNEWELL_AUDIO_OUTPUT").trimmed();
    if (!fromEnvironment.isEmpty()) return fromEnvironment;
    // PulseAudio's protocol reaches PipeWire desktops too (through its pulse server), and a
    // failed pulse connection is silent; libmpv's own PipeWire output prints an error on every
    // stream start wherever PipeWire's client configuration is missing, so it is not tried.
    return QByteArrayLiteral("pulse,alsa,null");
}

void overrideAudioOutput(const QByteArray& outputs) { audioOutputOverride() = outputs; }

QList<MpvOption> playerOptions() {
    return {
        // Nothing from the user's own player set-up may change how the program plays.
        {"config", "no"},
        {"load-scripts", "no"},
        {"load-auto-profiles", "no"},
        {"load-stats-overlay", "no"},
        {"load-osd-console", "no"},
        {"osc", "no"},
        {"terminal", "no"},
        {"input-default-bindings", "no"},
        {"input-vo-keyboard", "no"},
        // Sound only: cover art in an MP3 would otherwise open a video window.
        {"vid", "no"},
        {"vo", "null"},
        {"audio-display", "no"},
        // A failing http address would otherwise go to an outside downloader.
        {"ytdl", "no"},
        // A server that accepts and never answers must not keep the player connecting forever.
        {"network-timeout", "10"},
        // A station is never sought in: keep a little sound ahead and none already played. The
        // library's defaults (150 MiB ahead, 50 MiB behind) are sized for video files; a live
        // stream would fill them for hours, and a playing station would grow by its bit rate.
        {"demuxer-max-bytes", "2MiB"},
        {"demuxer-max-back-bytes", "0"},
        {"idle", "yes"},
        {"audio-client-name", "Tunewell"},
        {"ao", audioOutput()},
    };
}

void applyPlayerOptions(mpv_handle* handle) {
    for (const MpvOption& option : playerOptions())
        mpvCalls().set_option_string(handle, option.first.constData(), option.second.constData());
}

}  // namespace media
