#pragma once
// A temporary folder removed with all it holds, names that are not UTF-8 too: QTemporaryDir
// reads the names back as texts that have lost their bytes, and leaves such files behind.
#include <QFile>
#include <QTemporaryDir>

#include <ftw.h>

#include <cstdio>

namespace testing_support {

inline void removeTreeByBytes(const QString& folder) {
    const auto removeOne = [](const char* path, const struct stat*, int, struct FTW*) { return std::remove(path); };
    nftw(QFile::encodeName(folder).constData(), removeOne, 16, FTW_DEPTH | FTW_PHYS);
}

class TemporaryFolder : public QTemporaryDir {
public:
    TemporaryFolder() = default;
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        if (isValid() && autoRemove()) removeTreeByBytes(path());
    }
};

}  // namespace testing_support
