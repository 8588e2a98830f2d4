// The globals of a story script. They pass each call on to the API of the run in progress, and do nothing between runs.
#pragma once

#include <string_view>
#include <vector>

#include "base/object.h"
#include "platform/script/script_value.h"

namespace platform {
class ScriptInterpreter;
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

    /// Only for a call of the catalogue of script calls.
    void SetGlobal(ScriptInterpreter& script, std::string_view name, HostFunction function);

    ScriptValue Say(const ScriptArguments& arguments);
    ScriptValue TmpAction(const ScriptArguments& arguments);

    Ref<IEmbeddedScriptApi> _api;
    Ref<ITaskSequence> _tmpTaskSequence;
    std::vector<std::string_view> _bound;
};

}  // namespace calverin
