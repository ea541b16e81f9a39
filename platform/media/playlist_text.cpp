/*
 * Turns the raw bytes of a playlist file into text and replaces its XML character references.
 * decodePlaylistText takes the encoding from a byte-order mark. Without one it decodes as UTF-8
 * through rt::decodeFileName, so bytes that are not UTF-8 survive, and it drops a leading U+FEFF.
 * decodeXmlEntities walks the text and hands each short "&...;" run to namedEntity; a run it does
 * not recognise is copied unchanged.
 */
#include "media/playlist_text.h"

#include "runtime/file_names.h"

#include <QStringDecoder>

#include <optional>

namespace media {

QString decodePlaylistText(const QByteArray& data) {
    const auto encoding = QStringConverter::encodingForData(data);
    QString text;
    // No mark gives nullopt, which counts as UTF-8, so *encoding below is read only when a mark
    // named another encoding.
    if (encoding.value_or(QStringConverter::Utf8) == QStringConverter::Utf8) {
        // Bytes that are not UTF-8 are kept as they are, so that a local song named in Latin-1
        // (as old collections are) still opens by its real name.
        text = rt::decodeFileName(data);
    } else {
        QStringDecoder decoder(*encoding);
        text = decoder.decode(data);
    }
    // Removes one leading U+FEFF if either decoding path left it in place.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

namespace {

std::optional<char32_t> namedEntity(QStringView name) {
    if (name == u"amp") return U'&';
    if (name == u"lt") return U'<';
    if (name == u"gt") return U'>';
    if (name == u"quot") return U'"';
    if (name == u"apos") return U'\'';
    if (name.startsWith(u"#x") || name.startsWith(u"#X")) {
        bool ok = false;
        const uint code = name.mid(2).toUInt(&ok, 16);
        // Digits that do not parse, code 0, or a code above U+10FFFF give nullopt, and the
        // reference stays as written; "#x41" gives U'A'.
        if (ok && code > 0 && code <= 0x10FFFF) return char32_t(code);
    } else if (name.startsWith(u'#')) {
        bool ok = false;
        const uint code = name.mid(1).toUInt(&ok, 10);
        if (ok && code > 0 && code <= 0x10FFFF) return char32_t(code);
    }
    return std::nullopt;
}

}  // namespace

QString decodeXmlEntities(const QString& text) {
    constexpr qsizetype LongestEntity = 10;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            const qsizetype semicolon = text.indexOf(u';', i + 1);
            // The ';' must leave a non-empty name and lie at most 10 characters past the '&'.
            // "&amp;" matches with the ';' 4 past it, while a bare '&' with no ';' nearby (indexOf
            // gives -1) is copied as it is.
            if (semicolon > i + 1 && semicolon - i <= LongestEntity) {
                if (const auto code = namedEntity(QStringView(text).mid(i + 1, semicolon - i - 1))) {
                    const char32_t c = *code;
                    out += QString::fromUcs4(&c, 1);
                    // Jumps to the ';'; the loop's ++i then moves past it.
                    i = semicolon;
                    continue;
                }
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace media
