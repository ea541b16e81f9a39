#include "media/mpv_options.h"

#include <mpv/client.h>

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
    return QByteArrayLiteral("pipewire,pulse,alsa,null");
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
        {"idle", "yes"},
        {"audio-client-name", "Tunewell"},
        {"ao", audioOutput()},
    };
}

void applyPlayerOptions(mpv_handle* handle) {
    for (const MpvOption& option : playerOptions())
        mpv_set_option_string(handle, option.first.constData(), option.second.constData());
}

}  // namespace media
