/*
 * Prepares the environment, the application and the number format, then hands control to
 * GoogleTest.
 */
#include "runtime/numeric_locale.h"
#include "test_support.h"

#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace testing_support {

int runTests(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString dir = QDir::tempPath() + QStringLiteral("/tunewell-test-runtime");
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir.toLocal8Bit());
    }
    // Created before InitGoogleTest, which then sees only the arguments QApplication left. The
    // variables above must already be set here, where the platform is chosen.
    QApplication app(argc, argv);
    rt::useDecimalPointNumbers();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

}  // namespace testing_support
