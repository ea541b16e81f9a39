// Tunewell has no start-up procedure of its own: the run time loads and shows the start-up
// window, the splash, and runs until the last window unloads or the program ends.
#include "forms/registry.h"
#include "frmSplash.h"
#include "media/preload.h"
#include "runtime/numeric_locale.h"
#include "window_links.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Qt wants a private runtime folder and warns on every start when the session names none (a root
// shell, a plain console): give it the one it would choose itself, made private, without the
// warning a user cannot act on.
void ensureRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const QString folder = QDir::tempPath() + QStringLiteral("/runtime-%1").arg(::getuid());
    const QByteArray path = QFile::encodeName(folder);
    ::mkdir(path.constData(), 0700);
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) return;
    if ((st.st_mode & 0777) != 0700) ::chmod(path.constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", path);
}

}  // namespace

int main(int argc, char** argv) {
    ensureRuntimeFolder();
    QApplication app(argc, argv);
    rt::useDecimalPointNumbers();
    // Windows only hide when closed; the program's end is the forms run time's to decide.
    app.setQuitOnLastWindowClosed(false);
    app::installWindowLinks();
    return forms::runProgram([] {
        forms::the<frmSplash>().Show();
        // The player library is opened behind the splash, from the event loop: while it loads,
        // it holds the loader, which the splash's own start must not wait for.
        QTimer::singleShot(0, [] { media::preloadMpv(); });
    });
}
