#pragma once
// The program's help file: set once at start-up, opened by the splash's help button.
#include <QString>

const QString& programHelpFile();
void setProgramHelpFile(const QString& path);
