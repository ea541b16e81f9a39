/*
 * Splits an open dialog's filter text into description and pattern entries, then writes them in
 * the "description (patterns)" form a Qt file dialog takes.
 */
#include "comctl/file_filter.h"

namespace comctl {

std::vector<FilterEntry> parseFilter(const QString& filter) {
    std::vector<FilterEntry> entries;
    if (filter.isEmpty()) return entries;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // The "|" parts are taken in pairs: "Songs|*.mp3;*.wav|All" gives Songs with *.mp3 and *.wav,
    // then All with no pattern.
    for (int i = 0; i < parts.size(); i += 2) {
        FilterEntry entry;
        entry.description = parts[i];
        const QString patterns = i + 1 < parts.size() ? parts[i + 1] : QString();
        for (const QString& pattern : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString trimmed = pattern.trimmed();
            if (!trimmed.isEmpty()) entry.patterns << trimmed;
        }
        // An entry with no pattern, or with blank ones only, matches every file.
        if (entry.patterns.isEmpty()) entry.patterns << QStringLiteral("*");
        entries.push_back(entry);
    }
    return entries;
}

QStringList qtNameFilters(const std::vector<FilterEntry>& entries) {
    QStringList filters;
    for (const FilterEntry& entry : entries) {
        // Qt reads the patterns from the last parentheses; the description must not carry its
        // own, or Qt would take those for patterns.
        QString description = entry.description.trimmed();
        // "Audio (mp3)" with *.mp3 becomes "Audio [mp3] (*.mp3)".
        description.replace(QLatin1Char('('), QLatin1Char('[')).replace(QLatin1Char(')'), QLatin1Char(']'));
        filters << QStringLiteral("%1 (%2)").arg(description, entry.patterns.join(QLatin1Char(' ')));
    }
    return filters;
}

}  // namespace comctl
