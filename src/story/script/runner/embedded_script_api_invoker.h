// The globals of a story script. They pass each call on to the API of the run in progress, and do nothing between runs.
#pragma once

#include "base/object.h"

namespace platform {
class ScriptArguments;
class ScriptInterpreter;
class ScriptValue;
}  // namespace platform

namespace calverin {

class IEmbeddedScriptApi;
class ITaskSequence;

class EmbeddedScriptApiInvoker final : public virtual Object {
public:
    void BindGlobals(ScriptInterpreter& script);

    void BeginRun(Ref<IEmbeddedScriptApi> api, Ref<ITaskSequence> rootSequence);
    /// Disposes the run's API.
    void EndRun();

private:
    /// `defaults` are those of the operation's last parameters.
    template <class... Parameters, class... Defaults>
    void Forward(ScriptInterpreter& script, const char* name, void (IEmbeddedScriptApi::*operation)(Parameters...),
                 Defaults... defaults);

    ScriptValue Say(const ScriptArguments& arguments);
    ScriptValue TmpAction(const ScriptArguments& arguments);

    Ref<IEmbeddedScriptApi> _api;
    Ref<ITaskSequence> _tmpTaskSequence;
};

}  // namespace calverin
