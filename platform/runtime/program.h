#pragma once
// Facts about the running program: its folder, title and version.
#include <QString>

namespace rt {

struct Version {
    int major = 3;
    int minor = 0;
    int revision = 0;
};

// The program's folder: the folder that holds img/play.gif and Help.chm. By default the folder
// of the executable (the build copies the assets next to it); tests may point it elsewhere.
QString appPath();
void setAppPath(const QString& folder);

QString appTitle();    // "TUNEWELL"
Version appVersion();  // 3.0.0

}  // namespace rt
