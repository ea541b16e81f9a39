// regsvr LIBRARY      registers a component library (runs its DllRegisterServer)
// regsvr -u LIBRARY   unregisters it (runs its DllUnregisterServer)
// Silent on success; one line on standard error and a non-zero exit status on failure.
#include "com/loader.h"
#include "runtime/file_names.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace {

int usage() {
    std::fputs("usage: regsvr [-u] LIBRARY\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The arguments keep their bytes: a library path that is not UTF-8 still names its file.
    QStringList args;
    for (int i = 1; i < argc; ++i) args << rt::decodeFileName(QByteArray(argv[i]));
    bool unregister = false;
    if (!args.isEmpty() && args.first() == QLatin1String("-u")) {
        unregister = true;
        args.removeFirst();
    }
    if (args.size() != 1 || args.first().startsWith(QLatin1Char('-'))) return usage();

    QString error;
    const bool ok =
        unregister ? com::unregisterServer(args.first(), &error) : com::registerServer(args.first(), &error);
    if (!ok) {
        std::fprintf(stderr, "regsvr: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
