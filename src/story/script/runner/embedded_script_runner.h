// One chapter script in an interpreter of its own. Script code never waits: it runs to its end at once, and what it
// asked for comes back as a sequence of tasks that the caller has yet to execute.
#pragma once

#include <string>
#include <string_view>

#include "base/delegate.h"
#include "core/disposable.h"

namespace platform {
class ScriptInterpreter;
}

namespace calverin {

class EmbeddedScriptApiInvoker;
class IEmbeddedScriptApiFactory;
class ITask;
struct ChapterData;
struct InteractiveEnvironmentData;
struct InvestigationData;

/// A fault of the script is logged and thrown: as `ScriptSyntaxException` or `ScriptRuntimeException` by `Init` and
/// `Call`, and as `InvalidOperationException` by the three data reads.
class IEmbeddedScriptRunner : public virtual IDisposable {
public:
    /// Loads the scripts, once. The task is what the top level of the chapter script asked for.
    virtual Ref<ITask> Init() = 0;
    /// Whether `Init` got as far as the chapter script: a fault that it threw before lies in the common script.
    virtual bool hasRunCommonScript() const = 0;
    /// A quiet runner logs a fault of the script as info, not as a warning: for a run ahead of the one that tells the
    /// player, whose failure costs only what it would have foreseen.
    virtual void setQuiet(bool isQuiet) = 0;

    /// Runs a global function; a dotted name reaches into a table.
    virtual Ref<ITask> Call(const std::string& funcName) = 0;
    /// Runs a function that this runner's script handed over in its data.
    virtual Ref<ITask> Call(const Action& action) = 0;

    virtual InvestigationData GetInvestigationData() = 0;
    virtual ChapterData GetChapterData() = 0;
    virtual InteractiveEnvironmentData GetInteractiveEnvironmentData() = 0;
};

class EmbeddedScriptRunner final : public Disposable, public IEmbeddedScriptRunner {
public:
    EmbeddedScriptRunner(std::string scriptCode, std::string commonCode, Ref<IEmbeddedScriptApiFactory> apiFactory);

    Ref<ITask> Init() override;
    bool hasRunCommonScript() const override { return static_cast<bool>(_script); }
    void setQuiet(bool isQuiet) override { _isQuiet = isQuiet; }
    Ref<ITask> Call(const std::string& funcName) override;
    Ref<ITask> Call(const Action& action) override;

    InvestigationData GetInvestigationData() override;
    ChapterData GetChapterData() override;
    InteractiveEnvironmentData GetInteractiveEnvironmentData() override;

private:
    void DoManagedDispose() override;

    void CheckIsInitialized() const;
    /// A fault of the script, as a warning unless the runner is quiet.
    void LogFault(std::string_view message, std::string_view member = __builtin_FUNCTION()) const;
    /// One run. `what` names it in the warning about a fault.
    Ref<ITask> DoScript(const Action& code, std::string_view what);

    template <class Data>
    Data GenerateData(const std::string& funcName, std::string_view caller = __builtin_FUNCTION());

    std::string _scriptCode;
    std::string _commonCode;
    Ref<IEmbeddedScriptApiFactory> _apiFactory;
    Ref<EmbeddedScriptApiInvoker> _invoker;
    Ref<ScriptInterpreter> _script;
    bool _isQuiet = false;
};

}  // namespace calverin
