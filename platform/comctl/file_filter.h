#pragma once
// The open dialog's filter text: pairs of a description and its patterns, all joined by "|"
// ("MP3 Files |*.mp3*" or "Songs|*.mp3;*.wav|All|*.*"); patterns of one entry are separated by
// ";". A description without a pattern after it matches every file.
#include <QString>
#include <QStringList>
#include <vector>

namespace comctl {

struct FilterEntry {
    QString description;  // as written, blanks kept
    QStringList patterns;
};

std::vector<FilterEntry> parseFilter(const QString& filter);

// The entries in the form a Qt file dialog takes: "description (pattern pattern)".
QStringList qtNameFilters(const std::vector<FilterEntry>& entries);

}  // namespace comctl
