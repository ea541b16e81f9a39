// The facts of the first MPEG-1 Layer III frame header within the first 5000 bytes of the
// file, the frame count of a "Xing" header behind it, the playing time and the summary text.
#include "cIDV3.h"

#include "runtime/file_open.h"
#include "runtime/format.h"
#include "runtime/numbers.h"

#include <QFile>
#include <QStringList>
#include <cmath>
#include <limits>

namespace {

constexpr qint64 SearchLength = 5000;  // a frame must start at one of these offsets
constexpr qint64 XingTagOffset = 36;   // from the frame start
constexpr qint64 XingCountOffset = 44;
constexpr std::array<int32_t, 3> SampleRates = {44100, 48000, 32000};  // index 3: none
constexpr std::array<int16_t, 15> Layer3Kbits = {0,   32,  40,  48,  56,  64,  80, 96,
                                                 112, 128, 160, 192, 224, 256, 320};  // 15: none

// The first offset below SearchLength where FF is followed by FA or FB (MPEG-1 Layer III, with
// or without CRC); -1 when there is none.
qint64 findFrame(const QByteArray& head) {
    for (qint64 p = 0; p < SearchLength && p + 1 < head.size(); ++p) {
        const auto first = static_cast<unsigned char>(head[p]);
        const auto second = static_cast<unsigned char>(head[p + 1]);
        if (first == 0xFF && (second == 0xFA || second == 0xFB)) return p;
    }
    return -1;
}

// Four bytes at `position`; bytes past the end of the file read as zero.
std::array<uint8_t, 4> readFourBytes(QFile& file, qint64 position) {
    std::array<uint8_t, 4> bytes{};
    if (!file.seek(position)) return bytes;
    const QByteArray read = file.read(4);
    for (qsizetype i = 0; i < read.size(); ++i) bytes[static_cast<size_t>(i)] = static_cast<uint8_t>(read[i]);
    return bytes;
}

// The four bytes as one number, the first byte most significant (the header's own order).
uint32_t bigEndian(const std::array<uint8_t, 4>& bytes) {
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | uint32_t{bytes[3]};
}

// `count` bits of the header from bit `first` on, bits numbered from 1 at the most significant
// end as the format's description counts them.
uint32_t headerField(uint32_t header, int first, int count) {
    return (header >> (32 - (first - 1) - count)) & ((uint32_t{1} << count) - 1);
}

QString yesWhenSet(uint32_t bit) { return bit ? QStringLiteral("Yes") : QStringLiteral("No"); }

QString modeName(uint32_t bits) {
    switch (bits) {
    case 0: return QStringLiteral("Stereo");
    case 1: return QStringLiteral("Joint Stereo");
    case 2: return QStringLiteral("Dual Channel");
    default: return QStringLiteral("Single Channel");
    }
}

QString emphasisName(uint32_t bits) {
    switch (bits) {
    case 0: return QStringLiteral("None");
    case 1: return QStringLiteral("50/15");
    case 2: return QStringLiteral("Reserved");
    default: return QStringLiteral("CCITT J 17");
    }
}

}  // namespace

void cIDV3::ParseHeader() {
    const qint64 length = rt::pathFacts(fileName_).size;
    if (length <= std::numeric_limits<int32_t>::max()) FileBytes_ = static_cast<int32_t>(length);

    bool found = false;
    std::array<uint8_t, 4> header{};
    {
        QFile file;
        if (rt::openExistingFile(file, fileName_, QIODevice::ReadOnly)) {
            const qint64 frameStart = findFrame(file.read(SearchLength + 1));
            if (frameStart >= 0) {
                found = true;
                Frames_ = xingFrameCount(file, frameStart);
                header = readFourBytes(file, frameStart);
            }
        }
    }  // the file is closed before the decoding

    // Without an accepted header the facts keep their blank values; the summary still describes
    // this file rather than the one loaded before it.
    if (found) {
        decodeHeader(bigEndian(header));
        computeSeconds();
    }
    buildInfoString();
}

// The frame count of a "Xing" header at its fixed place in the frame (exact case; the flags
// word is not examined), else 0. A count of 2^31 or more does not fit and gives 0 as well.
int32_t cIDV3::xingFrameCount(QFile& file, qint64 frameStart) const {
    if (!file.seek(frameStart + XingTagOffset) || file.read(4) != "Xing") return 0;
    if (!file.seek(frameStart + XingCountOffset)) return 0;
    const QByteArray count = file.read(4);
    if (count.size() != 4) return 0;
    std::array<uint8_t, 4> bytes{};
    for (size_t i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(count[static_cast<qsizetype>(i)]);
    const uint32_t frames = bigEndian(bytes);
    return frames > uint32_t(std::numeric_limits<int32_t>::max()) ? 0 : static_cast<int32_t>(frames);
}

// The frame header's fields, its four bytes read as one number.
void cIDV3::decodeHeader(uint32_t header) {
    const auto field = [header](int first, int count) { return headerField(header, first, count); };

    MpegVersion_ = 1;   // version bits 11: only MPEG-1 is accepted by the search
    LayerVersion_ = 3;  // layer bits 01: Layer III
    Mode_ = modeName(field(25, 2));
    Channels_ = Mode_ == QLatin1String("Single Channel") ? 1 : 2;
    Emphasis_ = emphasisName(field(31, 2));

    const uint32_t rateIndex = field(21, 2);
    if (rateIndex < SampleRates.size()) Hz_ = SampleRates[rateIndex];
    const uint32_t bitrateIndex = field(17, 4);
    if (bitrateIndex < Layer3Kbits.size()) Kbits_ = Layer3Kbits[bitrateIndex];

    Original_ = yesWhenSet(field(30, 1));
    Copyrighted_ = yesWhenSet(field(29, 1));
    PrivateBit_ = yesWhenSet(field(24, 1));
    CRCs_ = field(16, 1) == 0 ? QStringLiteral("Yes") : QStringLiteral("No");  // 0: a CRC follows
}

// Whole seconds at the header's bit rate. The bit count is a 32-bit quantity: from 2^28 bytes
// on it does not fit and the time stays 0, as it does for a free-format or invalid bit rate and
// for times beyond 32767 seconds.
void cIDV3::computeSeconds() {
    const int64_t bits = static_cast<int64_t>(FileBytes_) * 8;
    if (bits > std::numeric_limits<int32_t>::max() || Kbits_ == 0) return;
    const double seconds = std::floor(static_cast<double>(bits) / Kbits_ / 1000);
    if (seconds > std::numeric_limits<int16_t>::max()) return;
    Seconds_ = static_cast<int16_t>(seconds);
}

void cIDV3::buildInfoString() {
    const QStringList lines = {
        QStringLiteral("Size: ") + rt::CStr(FileBytes_) + QStringLiteral(" bytes"),
        QStringLiteral("Length: ") + rt::CStr(Seconds_) + QStringLiteral(" seconds"),
        QStringLiteral("MPEG ") + rt::Format(MpegVersion_, QStringLiteral("#.0")) + QStringLiteral(" layer ") +
            rt::CStr(LayerVersion_),
        rt::CStr(Kbits_) + QStringLiteral("kbit, ") + rt::CStr(Frames_) + QStringLiteral(" frames"),
        rt::CStr(Hz_) + QStringLiteral("hz ") + Mode_,
        QStringLiteral("Private: ") + PrivateBit_,
        QStringLiteral("CRCs: ") + CRCs_,
        QStringLiteral("Copyrighted: ") + Copyrighted_,
        QStringLiteral("Original: ") + Original_,
        QStringLiteral("Emphasis: ") + Emphasis_,
    };
    InfoString_ = lines.join(QStringLiteral("\r\n"));
}
