/*
 * Reads and writes the registry's text form and holds it in memory as keys with their values.
 * parse turns bytes into a RegistryData and records each problem instead of stopping, and
 * serialize writes text that parse reads back. Keys are held by lowercased path in path order, so
 * a key's descendants sit together right after it; hasKey, subkeys and removeTree reach them with
 * lower_bound on the path plus a backslash. Each Key keeps its values in insertion order, with an
 * index from the case-folded name to the value's position.
 */
#include "com/registry.h"

namespace com {
namespace {

// Must be the first line that is not blank, after trimming; without it parse reads nothing.
constexpr const char* Header = "TUNEWELL REGISTRY 1";
// Only blank and ';' lines may follow it; the first other line is a problem and ends the reading.
constexpr const char* EndLine = "END";
// With the limits on the file, on keys and on the problems listed, the largest hostile file costs
// a few times its size in memory: only the keys written are held, not the parents they imply.
constexpr qsizetype MaxKeyPathLength = 1024;
// Counts the parts between backslashes, so A\B has depth 2.
constexpr qsizetype MaxKeyDepth = 32;
// Later problems are only counted and then summed in one closing line, so a list holds at most 51
// entries.
constexpr qsizetype MaxListedProblems = 50;

// Escapes exactly the four characters readQuoted decodes, so a written name or string reads back
// unchanged: a"b becomes a\"b.
QString escaped(const QString& s) {
    QString out;
    out.reserve(s.size() + 2);
    for (const QChar c : s) {
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('"'))
            out += QLatin1String("\\\"");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else
            out += c;
    }
    return out;
}

// Reads a quoted string starting at `pos` (at the opening quote); moves `pos` past the closing one.
std::optional<QString> readQuoted(const QString& line, qsizetype& pos) {
    // Fails unless pos is at an opening quote; on a failure further on, pos may already have
    // moved.
    if (pos >= line.size() || line[pos] != QLatin1Char('"')) return std::nullopt;
    QString out;
    for (++pos; pos < line.size(); ++pos) {
        const QChar c = line[pos];
        if (c == QLatin1Char('"')) {
            ++pos;
            return out;
        }
        if (c != QLatin1Char('\\')) {
            out += c;
            continue;
        }
        // A backslash that ends the line has nothing to escape.
        if (++pos >= line.size()) return std::nullopt;
        switch (line[pos].unicode()) {
        case '\\': out += QLatin1Char('\\'); break;
        case '"': out += QLatin1Char('"'); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 'r': out += QLatin1Char('\r'); break;
        // Any other escape makes the string malformed rather than being kept literally.
        default: return std::nullopt;
        }
    }
    return std::nullopt;  // no closing quote
}

// A value is either dword: with exactly eight hex digits, for example dword:0000001f giving 31, or
// a quoted string that ends the text.
std::optional<RegValue> readValue(const QString& text) {
    if (text.startsWith(QLatin1String("dword:"))) {
        const QString digits = text.mid(6);
        bool ok = false;
        const uint number = digits.toUInt(&ok, 16);
        // The length is checked as well, so dword:1f is refused even though it converts.
        if (!ok || digits.size() != 8) return std::nullopt;
        return RegValue::dword(number);
    }
    qsizetype pos = 0;
    const auto s = readQuoted(text, pos);
    // Text after the closing quote makes the value malformed.
    if (!s || pos != text.size()) return std::nullopt;
    return RegValue::string(*s);
}

// Refuses empty or overlong paths, line breaks and nul characters, and any empty part, so a
// leading, trailing or doubled backslash fails.
bool validKeyPath(const QString& key) {
    if (key.isEmpty() || key.size() > MaxKeyPathLength || key.contains(QLatin1Char('\n')) ||
        key.contains(QLatin1Char('\r')) || key.contains(QChar(0)))
        return false;
    const QStringList parts = key.split(QLatin1Char('\\'));
    if (parts.size() > MaxKeyDepth) return false;
    for (const QString& part : parts)
        if (part.isEmpty()) return false;
    return true;
}

// The trailing backslash limits prefix matches to descendants: the prefix of a\b matches a\b\c but
// not a\bc.
QString childPrefix(const QString& lowerKey) { return lowerKey + QLatin1Char('\\'); }

QString normalized(const QString& key) { return key.toLower(); }

// Value names compare without regard to case.
QString valueKey(const QString& name) { return name.toCaseFolded(); }

}  // namespace

// index maps the case-folded name to the value's position in values.
const RegValue* RegistryData::Key::find(const QString& name) const {
    const auto it = index.constFind(valueKey(name));
    return it == index.constEnd() ? nullptr : &values[*it].second;
}

// Replacing keeps the name's first spelling and its place; a new name goes to the end.
void RegistryData::Key::set(const QString& name, const RegValue& value) {
    const QString folded = valueKey(name);
    if (const auto it = index.constFind(folded); it != index.constEnd()) {
        values[*it].second = value;
        return;
    }
    // Indexed before the append, so values.size() is the new entry's position.
    index.insert(folded, values.size());
    values.emplace_back(name, value);
}

void RegistryData::Key::remove(const QString& name) {
    const auto it = index.constFind(valueKey(name));
    if (it == index.constEnd()) return;
    // Erasing shifts every later position down by one, so the index is rebuilt from the remaining
    // values.
    values.erase(values.begin() + static_cast<std::ptrdiff_t>(*it));
    index.clear();
    for (size_t i = 0; i < values.size(); ++i) index.insert(valueKey(values[i].first), i);
}

// A dword shows in decimal, 31 rather than 0000001f.
QString RegValue::toString() const { return kind == Kind::DWord ? QString::number(number) : text; }

RegistryData RegistryData::parse(const QByteArray& bytes) {
    RegistryData data;
    qsizetype unlisted = 0;
    // Keeps the first MaxListedProblems messages and counts the rest in unlisted.
    const auto problem = [&](const QString& text) {
        if (data.problems_.size() < MaxListedProblems)
            data.problems_ << text;
        else
            ++unlisted;
    };
    // A CRLF file splits here too; trimmed below drops each line's carriage return.
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    qsizetype first = 0;
    while (first < lines.size() && lines[first].trimmed().isEmpty()) ++first;
    // Leading blank lines are skipped. A file that is only whitespace gives empty data with no
    // problem; any other file without the header gives one problem and no keys.
    if (first >= lines.size() || lines[first].trimmed() != QLatin1String(Header)) {
        if (!bytes.trimmed().isEmpty())
            problem(QStringLiteral("not a registry file (the first line is not \"%1\")").arg(QLatin1String(Header)));
        return data;
    }
    QString current;
    bool ended = false;
    for (qsizetype i = first + 1; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        const qsizetype lineNo = i + 1;
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
        // After END the first line with content is reported and reading stops; blank and comment
        // lines after it pass.
        if (ended) {
            problem(QStringLiteral("line %1: text after the end line").arg(lineNo));
            break;
        }
        if (line == QLatin1String(EndLine)) {
            ended = true;
            continue;
        }
        if (line.startsWith(QLatin1Char('['))) {
            // A line that starts with [ but does not end with ] gets an empty path, which
            // validKeyPath refuses.
            const QString key = line.endsWith(QLatin1Char(']')) ? line.mid(1, line.size() - 2) : QString();
            if (!validKeyPath(key)) {
                problem(QStringLiteral("line %1: malformed key").arg(lineNo));
                current.clear();  // its values have no key to go to
                continue;
            }
            // Created even when no values follow, so an empty section still names a key.
            data.createKey(key);
            current = key;
            continue;
        }
        // @=value or "name"=value
        QString name;
        qsizetype pos = 0;
        // @ stands for the unnamed value, which is kept under an empty name.
        if (line.startsWith(QLatin1Char('@'))) {
            pos = 1;
        } else {
            const auto quoted = readQuoted(line, pos);
            if (!quoted) {
                problem(QStringLiteral("line %1: malformed value name").arg(lineNo));
                continue;
            }
            name = *quoted;
        }
        if (pos >= line.size() || line[pos] != QLatin1Char('=')) {
            problem(QStringLiteral("line %1: missing \"=\"").arg(lineNo));
            continue;
        }
        const auto value = readValue(line.mid(pos + 1));
        if (!value) {
            problem(QStringLiteral("line %1: malformed value").arg(lineNo));
            continue;
        }
        // Checked after the value is read, so a malformed value outside any key is reported as
        // malformed.
        if (current.isEmpty()) {
            problem(QStringLiteral("line %1: value outside a key").arg(lineNo));
            continue;
        }
        // A name repeated in one key replaces the earlier value.
        data.setValue(current, name, *value);
    }
    // Keys read before the cut are kept; the problem is recorded beside them.
    if (!ended) problem(QStringLiteral("the file is cut short (no end line)"));
    if (unlisted > 0) data.problems_ << QStringLiteral("%1 more problems").arg(unlisted);
    return data;
}

// Keys come out in lowercased path order, with their values in insertion order; only keys that are
// held get written, not the parents they imply.
QByteArray RegistryData::serialize() const {
    QString out = QLatin1String(Header) + QLatin1Char('\n');
    for (const auto& [lower, key] : keys_) {
        out += QLatin1Char('[') + key.path + QLatin1String("]\n");
        for (const auto& [name, value] : key.values) {
            // An empty name is written as @, the form parse reads as the unnamed value.
            out += name.isEmpty() ? QStringLiteral("@") : QLatin1Char('"') + escaped(name) + QLatin1Char('"');
            out += QLatin1Char('=');
            // A dword is written as eight zero-padded lowercase hex digits: 31 gives
            // dword:0000001f.
            if (value.kind == RegValue::Kind::DWord)
                out += QStringLiteral("dword:%1").arg(value.number, 8, 16, QLatin1Char('0'));
            else
                out += QLatin1Char('"') + escaped(value.text) + QLatin1Char('"');
            out += QLatin1Char('\n');
        }
    }
    out += QLatin1String(EndLine) + QLatin1Char('\n');
    return out.toUtf8();
}

// Looked up by lowercased path, so a\B finds the key written as A\b.
RegistryData::Key* RegistryData::findKey(const QString& key) {
    const auto it = keys_.find(normalized(key));
    return it == keys_.end() ? nullptr : &it->second;
}

const RegistryData::Key* RegistryData::findKey(const QString& key) const {
    const auto it = keys_.find(normalized(key));
    return it == keys_.end() ? nullptr : &it->second;
}

// Also true for a key that is only implied by a descendant: with only A\B\C held, hasKey on a\b is
// true.
bool RegistryData::hasKey(const QString& key) const {
    if (findKey(key)) return true;
    const QString prefix = childPrefix(normalized(key));
    // Paths that start with the prefix sort together right after it, so the first entry not below
    // the prefix decides whether any descendant exists.
    const auto below = keys_.lower_bound(prefix);
    return below != keys_.end() && below->first.startsWith(prefix);
}

std::optional<RegValue> RegistryData::value(const QString& key, const QString& name) const {
    const Key* k = findKey(key);
    if (!k) return std::nullopt;
    const RegValue* v = k->find(name);
    return v ? std::optional<RegValue>(*v) : std::nullopt;
}

QString RegistryData::stringValue(const QString& key, const QString& name) const {
    const auto v = value(key, name);
    // A missing value also gives an empty string, the same as an empty stored string.
    return v ? v->toString() : QString();
}

QStringList RegistryData::valueNames(const QString& key) const {
    QStringList names;
    // Names keep their first spelling and insertion order; a missing key gives none.
    if (const Key* k = findKey(key))
        for (const auto& [n, v] : k->values) names << n;
    return names;
}

QStringList RegistryData::subkeys(const QString& key) const {
    const QString prefix = childPrefix(normalized(key));
    // A child may be written or only implied by its own children; each is named once, in the
    // order of the paths, as written first.
    std::map<QString, QString> children;
    // Example: with A\B\C and a\b\D held, subkeys of a cuts B and b from the paths; only B is
    // kept, because it is met first in path order.
    for (auto it = keys_.lower_bound(prefix); it != keys_.end() && it->first.startsWith(prefix); ++it) {
        const QString child = it->second.path.mid(prefix.size()).section(QLatin1Char('\\'), 0, 0);
        children.try_emplace(normalized(child), child);
    }
    QStringList names;
    for (const auto& [lower, name] : children) names << name;
    return names;
}

QStringList RegistryData::keys() const {
    QStringList all;
    for (const auto& [lower, key] : keys_) all << key.path;
    return all;
}

void RegistryData::createKey(const QString& key) {
    // Invalid paths are ignored; an existing key keeps the spelling it was created with.
    if (validKeyPath(key)) keys_.try_emplace(normalized(key), Key{key, {}, {}});
}

void RegistryData::setValue(const QString& key, const QString& name, const RegValue& value) {
    createKey(key);
    if (Key* k = findKey(key)) k->set(name, value);  // a malformed path names no key
}

void RegistryData::removeValue(const QString& key, const QString& name) {
    if (Key* k = findKey(key)) k->remove(name);
}

// Removes the key and every descendant; because the prefix ends with a backslash, removing a\b
// leaves a sibling such as a\bc.
void RegistryData::removeTree(const QString& key) {
    const QString lower = normalized(key);
    keys_.erase(lower);
    const QString prefix = childPrefix(lower);
    auto it = keys_.lower_bound(prefix);
    while (it != keys_.end() && it->first.startsWith(prefix)) it = keys_.erase(it);
}

}  // namespace com
