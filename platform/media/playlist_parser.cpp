#include "media/playlist_parser.h"

#include "media/playlist_text.h"

#include <QList>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace media {
namespace {

bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u':' || c == u'_' || c == u'-' || c == u'.'; }

// The value of `attribute` inside the text of one tag (after its name, before its end).
std::optional<QString> attributeValue(QStringView tag, QLatin1StringView attribute) {
    qsizetype i = 0;
    const qsizetype n = tag.size();
    while (i < n) {
        while (i < n && (tag[i].isSpace() || tag[i] == u'/')) ++i;
        const qsizetype nameStart = i;
        while (i < n && !tag[i].isSpace() && tag[i] != u'=' && tag[i] != u'/') ++i;
        const QStringView name = tag.mid(nameStart, i - nameStart);
        while (i < n && tag[i].isSpace()) ++i;
        if (i >= n || tag[i] != u'=') {
            if (i == nameStart) ++i;  // a stray character: step over it
            continue;
        }
        ++i;
        while (i < n && tag[i].isSpace()) ++i;
        qsizetype valueStart = i;
        qsizetype valueEnd;
        if (i < n && (tag[i] == u'"' || tag[i] == u'\'')) {
            const QChar quote = tag[i];
            valueStart = i + 1;
            valueEnd = tag.indexOf(quote, valueStart);
            if (valueEnd < 0) valueEnd = n;
            i = valueEnd + 1;
        } else {
            while (i < n && !tag[i].isSpace()) ++i;
            valueEnd = i;
        }
        if (name.compare(attribute, Qt::CaseInsensitive) == 0)
            return tag.mid(valueStart, valueEnd - valueStart).toString();
    }
    return std::nullopt;
}

// One pass over the text: every tag named one of `names` gives its `attribute`. A tag ends at
// its ">" or where the next one begins, so a broken file cannot make the scan go quadratic.
QStringList attributeOfTags(const QString& text, std::initializer_list<QLatin1StringView> names,
                            QLatin1StringView attribute) {
    QStringList values;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while ((i = text.indexOf(u'<', i)) >= 0) {
        if (QStringView(text).mid(i + 1, 3) == u"!--") {
            const qsizetype close = text.indexOf(u"-->", i + 4);
            if (close < 0) break;
            i = close + 3;
            continue;
        }
        qsizetype nameEnd = i + 1;
        while (nameEnd < n && isNameChar(text[nameEnd])) ++nameEnd;
        const QStringView name = QStringView(text).mid(i + 1, nameEnd - i - 1);
        qsizetype tagEnd = nameEnd;
        while (tagEnd < n && text[tagEnd] != u'>' && text[tagEnd] != u'<') ++tagEnd;
        const bool wanted = std::any_of(names.begin(), names.end(), [&](QLatin1StringView wantedName) {
            return name.compare(wantedName, Qt::CaseInsensitive) == 0;
        });
        if (wanted) {
            if (const auto value = attributeValue(QStringView(text).mid(nameEnd, tagEnd - nameEnd), attribute)) {
                const QString entry = decodeXmlEntities(*value).trimmed();
                if (!entry.isEmpty()) values << entry;
            }
        }
        i = std::max(tagEnd, i + 1);
    }
    return values;
}

bool isReferenceList(const QString& text) { return text.trimmed().startsWith(u"[reference]", Qt::CaseInsensitive); }

// The lines of the text, blank ones left out. Split by hand: a local playlist may keep bytes that
// are not UTF-8 (see decodePlaylistText), and a regular expression matches no such text at all.
QList<QStringView> nonBlankLines(const QString& text) {
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\r' && text[i] != u'\n') continue;
        const QStringView line = QStringView(text).mid(start, i - start).trimmed();
        if (!line.isEmpty()) lines << line;
        start = i + 1;
    }
    return lines;
}

// "Ref<number>=<address>", blanks allowed around the "="; nullopt for any other line.
std::optional<std::pair<qulonglong, QString>> referenceLine(QStringView line) {
    if (!line.startsWith(u"ref", Qt::CaseInsensitive)) return std::nullopt;
    qsizetype i = 3;
    while (i < line.size() && line[i] >= u'0' && line[i] <= u'9') ++i;
    if (i == 3) return std::nullopt;
    const qulonglong number = line.mid(3, i - 3).toULongLong();
    while (i < line.size() && line[i].isSpace()) ++i;
    if (i >= line.size() || line[i] != u'=') return std::nullopt;
    const QStringView address = line.mid(i + 1).trimmed();
    if (address.isEmpty()) return std::nullopt;
    return std::make_pair(number, address.toString());
}

// "[Reference]" lists name their streams Ref1=, Ref2=... The http addresses in them are
// Windows Media streams over http, which the player opens as mmsh.
QStringList parseReferenceList(const QString& text) {
    std::vector<std::pair<qulonglong, QString>> refs;
    for (const QStringView line : nonBlankLines(text)) {
        auto ref = referenceLine(line);
        if (!ref) continue;
        if (ref->second.startsWith(u"http://", Qt::CaseInsensitive)) ref->second.replace(0, 4, QStringLiteral("mmsh"));
        refs.push_back(std::move(*ref));
    }
    std::stable_sort(refs.begin(), refs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList entries;
    for (const auto& ref : refs) entries << ref.second;
    return entries;
}

// One address a line; "#" starts a comment and "--stop--" style lines are instructions.
QStringList parseLines(const QString& text) {
    QStringList entries;
    for (const QStringView line : nonBlankLines(text)) {
        if (line.startsWith(u'#') || line.startsWith(u"--")) continue;
        entries << line.toString();
    }
    return entries;
}

// What a cut left whole: the text up to the end of its last line, or of its last tag.
QString wholePart(const QString& text, QChar lastWholeEnd) { return text.left(text.lastIndexOf(lastWholeEnd) + 1); }

}  // namespace

QStringList parsePlaylist(PlaylistKind kind, const QByteArray& data, PlaylistEnd end) {
    const QString text = decodePlaylistText(data);
    const bool cut = end == PlaylistEnd::Cut;
    switch (kind) {
    case PlaylistKind::Asx:
        if (isReferenceList(text)) return parseReferenceList(cut ? wholePart(text, u'\n') : text);
        return attributeOfTags(cut ? wholePart(text, u'>') : text,
                               {QLatin1StringView("ref"), QLatin1StringView("entryref")}, QLatin1StringView("href"));
    case PlaylistKind::Wpl:
        return attributeOfTags(cut ? wholePart(text, u'>') : text, {QLatin1StringView("media")},
                               QLatin1StringView("src"));
    case PlaylistKind::Ram: return parseLines(cut ? wholePart(text, u'\n') : text);
    case PlaylistKind::None: break;
    }
    return {};
}

}  // namespace media
