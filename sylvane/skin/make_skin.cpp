// Writes the slider's skin pictures (24-bit PNG) and the 16-colour toolbox bitmap into a folder,
// for the library to embed: make_skin <folder>.
#include "skin_art.h"

#include <QDir>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_skin <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    for (const auto& picture : skin_art::slider_pictures()) {
        const QString file = folder + "/" + picture.name + ".png";
        if (!picture.image.save(file, "PNG")) {
            std::fprintf(stderr, "make_skin: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    const QString toolbox = folder + "/toolbox.bmp";
    if (!skin_art::toolbox_bitmap().save(toolbox, "BMP")) {
        std::fprintf(stderr, "make_skin: cannot write %s\n", qPrintable(toolbox));
        return 1;
    }
    return 0;
}
