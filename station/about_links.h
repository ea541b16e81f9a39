#pragma once
// Where the About window sends its readers: the maker's contact address and the forum.
#include <QString>

inline const QString AboutContactAddress = QStringLiteral("tunewell@example.org");
inline const QString AboutForumHost = QStringLiteral("forum.example.org");
