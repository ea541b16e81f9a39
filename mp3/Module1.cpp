/*
 * Cuts a path down to its last part by searching backward for the final slash.
 */
#include "Module1.h"

namespace Module1 {

QString FileNameFromPath(const QString& path) {
    const qsizetype separator = path.lastIndexOf(QLatin1Char('/'));
    if (separator < 0) return path;
    return path.mid(separator);
}

}  // namespace Module1
