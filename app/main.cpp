// Tunewell has no start-up procedure of its own: the run time loads and shows the start-up
// window, the splash, and runs until the last window unloads or the program ends.
#include "forms/registry.h"
#include "frmSplash.h"
#include "window_links.h"

#include <QApplication>
#include <clocale>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");   // libmpv refuses to start under a decimal-comma locale
    // Windows only hide when closed; the program's end is the forms run time's to decide.
    app.setQuitOnLastWindowClosed(false);
    app::installWindowLinks();
    return forms::runProgram([] { forms::the<frmSplash>().Show(); });
}
