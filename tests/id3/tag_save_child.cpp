// Not a test: the tag-save test's child. Saves two different tags into one file in turn, for
// ever, and says "saving" once the first save is done; the test kills it in the middle of a save.
#include "cIDV3.h"
#include "runtime/file_names.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const QString file = rt::decodeFileName(argv[1]);
    for (long save = 0;; ++save) {
        const QString text(30, save % 2 ? QLatin1Char('B') : QLatin1Char('A'));
        cIDV3 tag;
        tag.setFilename(file);
        tag.setTitle(text);
        tag.setArtist(text);
        tag.setAlbum(text);
        tag.setYear(text);
        tag.setComments(text);
        tag.setGenre(save % 2 ? 2 : 1);
        if (!tag.WriteTag()) return 1;
        if (save == 0) {
            std::puts("saving");
            std::fflush(stdout);
        }
    }
}
