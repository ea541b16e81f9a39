#include "forms/registry.h"

#include "forms/dispatch.h"
#include "forms/form_registry.h"
#include "runtime/end.h"
#include "runtime/errors.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace forms {
namespace {

std::vector<Form*>& loadedForms() {
    static std::vector<Form*> forms;
    return forms;
}

std::function<void()>& lastWindowHandler() {
    static std::function<void()> handler;
    return handler;
}

// Unloaded windows waiting for the event loop to destroy them.
std::vector<Form*>& destructionQueue() {
    static std::vector<Form*> queue;
    return queue;
}

bool programLoopRunning = false;

}  // namespace

namespace detail {
void adoptInstance(Form* form, Form** slot) { FormRegistry::adopt(form, slot); }
void loadInstance(Form* form) { FormRegistry::load(form); }
}  // namespace detail

void FormRegistry::adopt(Form* form, Form** slot) {
    form->slot_ = slot;
    *slot = form;
    loadedForms().push_back(form);
}

void FormRegistry::load(Form* form) { raiseHandler(form, form->Load); }

const std::vector<Form*>& FormRegistry::loaded() { return loadedForms(); }

bool FormRegistry::unload(Form& form, int unloadMode) {
    if (form.unloaded_) return true;
    int cancel = 0;
    raiseHandler(&form, form.QueryUnload, cancel, unloadMode);
    if (cancel != 0) return false;
    raiseHandler(&form, form.Unload, cancel);
    if (cancel != 0) return false;

    // From here the window is gone for everyone: hidden, its timers silent (dispatch skips an
    // unloaded window), and the next reference to its class makes a new one.
    form.unloaded_ = true;
    form.widget()->hide();
    if (form.slot_ && *form.slot_ == &form) *form.slot_ = nullptr;
    auto& all = loadedForms();
    all.erase(std::remove(all.begin(), all.end(), &form), all.end());
    scheduleDestruction(&form);
    if (all.empty()) lastWindowUnloaded();
    return true;
}

// The object outlives the Unload while any handler of it runs, and always until the event loop
// is back: the widget whose event started the Unload may still be on the stack.
void FormRegistry::scheduleDestruction(Form* form) {
    form->destroyPending_ = true;
    if (form->handlerDepth_ > 0) return;  // handlersDone() comes back here
    auto& queue = destructionQueue();
    if (std::find(queue.begin(), queue.end(), form) != queue.end()) return;
    queue.push_back(form);
    QTimer::singleShot(0, [form] {
        auto& pending = destructionQueue();
        const auto it = std::find(pending.begin(), pending.end(), form);
        if (it == pending.end()) return;
        pending.erase(it);
        if (form->handlerDepth_ > 0) return;  // a handler runs again; it reschedules on return
        delete form;
    });
}

void FormRegistry::handlersDone(Form* form) {
    if (form->destroyPending_) scheduleDestruction(form);
}

void FormRegistry::destroyAll() {
    auto all = loadedForms();
    loadedForms().clear();
    for (Form* form : all) {
        form->unloaded_ = true;
        if (form->slot_ && *form->slot_ == form) *form->slot_ = nullptr;
        form->widget()->hide();
        if (form->handlerDepth_ > 0) {
            form->destroyPending_ = true;  // destroyed when its handlers return
            continue;
        }
        delete form;
    }
}

void FormRegistry::lastWindowUnloaded() {
    if (lastWindowHandler()) {
        lastWindowHandler()();
        return;
    }
    if (programLoopRunning) QCoreApplication::exit(0);
}

bool Unload(Form& form, int unloadMode) { return FormRegistry::unload(form, unloadMode); }

int loadedWindowCount() { return static_cast<int>(loadedForms().size()); }

int runProgram(const std::function<void()>& start) {
    dispatchEvent(nullptr, start);
    if (loadedForms().empty()) return 0;
    programLoopRunning = true;
    const int code = QCoreApplication::exec();
    programLoopRunning = false;
    return code;
}

void setLastWindowUnloadedHandler(std::function<void()> handler) { lastWindowHandler() = std::move(handler); }

void destroyAllWindows() { FormRegistry::destroyAll(); }

}  // namespace forms
