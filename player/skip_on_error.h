#pragma once
// Handlers that go on past a failing statement: each statement runs in turn, and one that fails
// with a run-time error is skipped, the next one running as if it had succeeded. The size steps
// rely on it: the windowing run time refuses to resize a minimized window (error 384), so while
// the window is minimized a step changes nothing and its timer keeps running.
//
//   runSkippingFailures([&] { w.setWidth(w.Width() + 20); },
//                       [&] { w.pls.setVisible(true); });
#include "runtime/errors.h"

#include <utility>

template <class... Statements>
void runSkippingFailures(Statements&&... statements) {
    auto run = [](auto&& statement) {
        try {
            statement();
        } catch (const rt::RuntimeError&) {
            // skipped: the next statement runs
        }
    };
    (run(std::forward<Statements>(statements)), ...);
}
