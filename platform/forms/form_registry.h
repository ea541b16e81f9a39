#pragma once
// Inside the forms library: the loaded windows and their destruction.
#include <vector>

namespace forms {

class Form;

class FormRegistry {
public:
    static void adopt(Form* form, Form** slot);
    static void load(Form* form);
    static bool unload(Form& form, int unloadMode);
    // A handler of the window returned to depth 0: destroy it if it was unloaded meanwhile.
    static void handlersDone(Form* form);
    static const std::vector<Form*>& loaded();
    static void destroyAll();
    static void lastWindowUnloaded();

private:
    static void scheduleDestruction(Form* form);
};

}  // namespace forms
