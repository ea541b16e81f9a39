#pragma once
// Shared by the component-system tests: a registry store in a temporary folder for the test's
// lifetime, and the test library's paths.
#include "com/registry.h"

#include <QByteArray>
#include <QTemporaryDir>

namespace com_testing {

inline const QString TestLibrary = QStringLiteral(TEST_COMPONENT_LIBRARY);
inline const QString NotAComponent = QStringLiteral(NOT_A_COMPONENT_LIBRARY);
inline const QString Regsvr = QStringLiteral(REGSVR_PROGRAM);

class TempRegistry {
public:
    TempRegistry() : saved_(qgetenv("TUNEWELL_REGISTRY")) { com::setRegistryPath(file()); }
    ~TempRegistry() {
        if (saved_.isEmpty())
            qunsetenv("TUNEWELL_REGISTRY");
        else
            qputenv("TUNEWELL_REGISTRY", saved_);
    }
    QString file() const { return dir_.filePath(QStringLiteral("registry")); }
    QString folder() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray saved_;
};

}  // namespace com_testing
