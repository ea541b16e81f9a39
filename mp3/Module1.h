#pragma once
// Module1: the MP3 player's string helper.
#include <QString>

namespace Module1 {

// The part of `path` from its last "/" to its end, the "/" included ("/music/a.mp3" gives
// "/a.mp3", "/" gives "/"). A text without a "/" comes back whole.
QString FileNameFromPath(const QString& path);

}  // namespace Module1
