/*
 * Holds the path in a function-local static, created on first use.
 */
#include "help_file.h"

namespace {
QString& helpFile() {
    static QString path;
    return path;
}
}  // namespace

const QString& programHelpFile() { return helpFile(); }
void setProgramHelpFile(const QString& path) { helpFile() = path; }
