#pragma once
// Spins the event loop until `done` holds or `limit` passes: the tray, the window manager and the
// X server answer asynchronously. The limit only guards against a hang.
#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <functional>

namespace tray_test {

inline bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        QCoreApplication::processEvents();
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        QThread::msleep(10);
    }
}

}  // namespace tray_test
