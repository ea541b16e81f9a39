// Main of the tray tests: the X display with its notification area has to exist before the
// QApplication, which connects to it once and for all, so this binary does not use the shared
// test main.
#include "runtime/numeric_locale.h"
#include "tray_display.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <optional>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::optional<tray_test::TrayDisplay> tray;
    // Listing the tests (CTest does at build time) needs no display.
    if (!GTEST_FLAG_GET(list_tests)) tray.emplace(std::chrono::seconds(15));
    if (tray && tray->ready()) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", QByteArray::fromStdString(tray->display()));
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");  // the tests skip, saying why
    }
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString dir = QDir::tempPath() + QStringLiteral("/tunewell-test-runtime");
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir.toLocal8Bit());
    }
    int result = 0;
    {
        // Closed before the X server stops, so Qt never sees its display vanish.
        QApplication app(argc, argv);
        rt::useDecimalPointNumbers();
        tray_test::setCurrentTrayDisplay(tray ? &*tray : nullptr);
        result = RUN_ALL_TESTS();
        tray_test::setCurrentTrayDisplay(nullptr);
    }
    return result;
}
