/*
 * Moves the registry store into a temporary folder that is never deleted, and registers the
 * library there. Later calls return at once, even after a failed registration.
 */
#include "sylvane_registry.h"

#include "com/loader.h"
#include "com/registry.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testing_support {

void registerSylvaneForTests() {
    static QTemporaryDir* folder = nullptr;
    if (folder) return;
    folder = new QTemporaryDir();
    com::setRegistryPath(folder->filePath("registry"));
    QString error;
    if (!com::registerServer(QStringLiteral(SYLVANE_LIBRARY_PATH), &error)) FAIL() << error.toStdString();
}

}  // namespace testing_support
