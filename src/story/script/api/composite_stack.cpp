/*
 * Keeps a stack of open composites, so that tasks added while a script function runs land in the
 * innermost one. Nesting opens a composite, runs the function, closes it, and only then adds it to
 * the one around it.
 */
#include "story/script/api/composite_stack.h"

#include "story/script/api/script_api_log.h"

namespace calverin {

void CompositeStack::AddTask(Ref<ITask> task) {
    if (!task) {
        return ScriptApiLog::Error("An unexpected attempt to add a null task to sequence!");
    }
    // The stack is never empty: the constructor puts the root in, and Fill takes off only what it
    // has pushed.
    _composites.back()->Add(std::move(task));
}

Ref<ICompositeTask> CompositeStack::Fill(Ref<ICompositeTask> composite, const Action& scriptAction,
                                         std::string_view method) {
    _composites.push_back(composite);
    ScriptApiLog::Attempt(scriptAction, ScriptApiLog::AnyOf<>, method);
    // Closed before Nest adds it: with root, A and B open, B comes off and then goes into A. Left
    // open, it would be added to itself.
    _composites.pop_back();

    if (composite->size() == 0) {
        ScriptApiLog::Info("An attempt to pop an empty sequence from stack!", "PopStack");
        composite->Dispose();
        return nullptr;
    }
    return composite;
}

void CompositeStack::Nest(Ref<ICompositeTask> composite, const Action& scriptAction, std::string_view method) {
    if (const Ref<ICompositeTask> filled = Fill(std::move(composite), scriptAction, method)) {
        if (filled->size() == 1) {
            ScriptApiLog::Warn("An attempt to add a sequence that consists with one subtask only!", "Pop");
        }
        AddTask(filled);
    }
}

}  // namespace calverin
