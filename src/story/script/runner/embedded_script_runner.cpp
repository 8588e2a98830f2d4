/*
 * Runs a chapter script over the common script and collects the steps that it asks for. `Init`
 * comes first and only once: it binds the globals, runs the common script, then the chapter
 * script. The chapter script and every `Call` go through `DoScript`, which opens a run on the
 * invoker, lets the code add tasks to a new sequence, closes the run and returns the sequence
 * unexecuted. The data reads call a script function without opening a run and convert what it
 * returns.
 */
#include "story/script/runner/embedded_script_runner.h"

#include "core/tasks/composite_task.h"
#include "platform/script/script_interpreter.h"
#include "story/chapter/chapter_data.h"
#include "story/investigation/investigation_data.h"
#include "story/investigation/script_function_names.h"
#include "story/location/interactive/interactive_data.h"
#include "story/script/runner/data_factory.h"
#include "story/script/runner/embedded_script_api.h"
#include "story/script/runner/embedded_script_api_invoker.h"
#include "story/script/runner/script_conversions.h"
#include "support/log/log_util.h"

namespace calverin {
namespace {

std::string GetESExceptionInfo(const Exception& exception, const std::string& heading) {
    std::string info = heading + "\nInfo: \n" + exception.message() + "\nCallStack: \n";
    // Only a `ScriptRunError` carries a call stack; for other exceptions, or an empty stack, the
    // text ends in "null".
    const auto* error = dynamic_cast<const ScriptRunError*>(&exception);
    if (!error || error->callStack().empty()) {
        return info + "null\n";
    }
    int index = 0;
    for (const ScriptRunError::Frame& frame : error->callStack()) {
        // Frames are numbered from 0: function `Open` at location `script.lua:12` gives "0:
        // Open<script.lua:12>".
        info += Concat(index++, ": ", frame.function, "<", frame.location, ">\n");
    }
    return info;
}

/// Wraps the exception that is being handled.
InvalidOperationException CreateExceptionByCallException(const std::string& source) {
    const std::exception_ptr cause = std::current_exception();
    try {
        // Rethrows the exception in hand so that the clauses below can sort it by type. This works
        // only inside a catch block; elsewhere a bare throw ends the program.
        throw;
    } catch (const ScriptRuntimeException& exception) {
        return InvalidOperationException(GetESExceptionInfo(exception, "Runtime exception in " + source), cause);
    } catch (const ScriptSyntaxException& exception) {
        return InvalidOperationException(GetESExceptionInfo(exception, "Interpreter exception in " + source), cause);
    } catch (const std::exception&) {
        // The message leaves out the original text, which remains reachable through the cause.
        return InvalidOperationException("Unexpected exception in " + source, cause);
    }
}

}  // namespace

// The chapter text must not be empty nor the factory null, but the common text may be empty. No
// script code runs yet.
EmbeddedScriptRunner::EmbeddedScriptRunner(std::string scriptCode, std::string commonCode,
                                           Ref<IEmbeddedScriptApiFactory> apiFactory)
    : _scriptCode(RequireNotEmpty(std::move(scriptCode), "scriptCode")),
      _commonCode(std::move(commonCode)),
      _apiFactory(Require(std::move(apiFactory), "apiFactory")) {}

Ref<ITask> EmbeddedScriptRunner::Init() {
    // Tests the invoker, which is set before anything can fail in a script, so a failed `Init`
    // cannot be repeated on the same runner.
    if (_invoker) {
        throw InvalidOperationException("Runner already initialized");
    }
    _invoker = Make<EmbeddedScriptApiInvoker>();
    try {
        Ref<ScriptInterpreter> script = ScriptInterpreter::Create();
        _invoker->BindGlobals(*script);
        // No run is open yet, so game calls at the top level of the common script add no steps.
        script->Run(_commonCode, "common.lua");
        // Set only once the common script has run through, as `hasRunCommonScript` and
        // `CheckIsInitialized` rely on it. If the chapter script then throws, it stays set.
        _script = std::move(script);
    } catch (const std::exception& exception) {
        LogFault(Concat("Error on Init(): ", exception));
        throw;
    }
    return DoScript([this] { _script->Run(_scriptCode, "script.lua"); }, "Init()");
}

Ref<ITask> EmbeddedScriptRunner::Call(const std::string& funcName) {
    RequireNotEmpty<std::string_view>(funcName, "funcName");
    CheckIsInitialized();
    // The name becomes source text with "()" added: `scene.Open` runs as `scene.Open()`. A name
    // with a parenthesis, such as `Open(1)`, would run as `Open(1)()`.
    if (funcName.find('(') != std::string::npos) {
        throw ArgumentException("Invalid function name: " + funcName, "funcName");
    }
    return DoScript([&] { _script->Run(funcName + "()", funcName); }, "Call(" + funcName + ")");
}

Ref<ITask> EmbeddedScriptRunner::Call(const Action& action) {
    Require(action, "action");
    CheckIsInitialized();
    // The function must come from this runner's script: the globals of another interpreter lead to
    // another invoker, where this run is not open.
    return DoScript(action, "Call(function)");
}

// `member` defaults to the name of the calling function. For a fault in a run that is `DoScript`,
// so the message itself names the operation.
void EmbeddedScriptRunner::LogFault(std::string_view message, std::string_view member) const {
    if (_isQuiet) {
        LogUtil::Info(message, typeName(), member);
    } else {
        LogUtil::Warn(message, typeName(), member);
    }
}

void EmbeddedScriptRunner::CheckIsInitialized() const {
    if (!_script) {
        throw InvalidOperationException("You should call Init() first.");
    }
}

Ref<ITask> EmbeddedScriptRunner::DoScript(const Action& code, std::string_view what) {
    const Ref<TaskSequence> sequence = Make<TaskSequence>();
    try {
        // The API and the invoker share one sequence. Runs must not nest: the inner `EndRun` would
        // take the API away from the outer code.
        _invoker->BeginRun(_apiFactory->CreateApi(sequence), sequence);
        code();
    } catch (const std::exception& exception) {
        // Closes the run on failure too, or later script calls would reach a stale API. The steps
        // added before the fault are dropped with the sequence.
        _invoker->EndRun();
        LogFault(Concat("Error on ", what, ": ", exception));
        throw;
    }
    _invoker->EndRun();
    return sequence;
}

// Finds the function by name, calls it with a new `DataFactory` as its one argument and converts
// the result. A missing function, a fault inside it, a nil result and a failed conversion all end
// in an `InvalidOperationException`.
template <class Data>
Data EmbeddedScriptRunner::GenerateData(const std::string& funcName, std::string_view caller) {
    CheckIsInitialized();
    const Ref<ScriptFunction> function = _script->FindFunction(funcName);
    if (!function) {
        throw InvalidOperationException("Script must contain generation method <" + funcName + ">");
    }

    ScriptValue result;
    try {
        result = function->Call({Make<DataFactory>()});
    } catch (const std::exception& exception) {
        LogFault(Concat("Error in ", caller, " - Call(", funcName, "): ", exception));
        throw CreateExceptionByCallException("function <" + funcName + ">");
    }
    // Tested ahead of the conversion so that the error can name the function.
    if (result.isNil()) {
        throw InvalidOperationException("Function <" + funcName + "> does not return TData object.");
    }

    try {
        return FromScript<Data>(result);
    } catch (const std::exception& exception) {
        LogFault(Concat("Error in ", caller, " - ToObject<InvestigationData>: ", exception));
        throw CreateExceptionByCallException("result type conversion");
    }
}

InvestigationData EmbeddedScriptRunner::GetInvestigationData() {
    // The default of `caller` is evaluated here, so a logged fault names this method and not the
    // template.
    return GenerateData<InvestigationData>(InvestigationESFuncNameGenerator::GetCreateInvestigation());
}

ChapterData EmbeddedScriptRunner::GetChapterData() {
    return GenerateData<ChapterData>(InvestigationESFuncNameGenerator::GetCreateChapter());
}

InteractiveEnvironmentData EmbeddedScriptRunner::GetInteractiveEnvironmentData() {
    return GenerateData<InteractiveEnvironmentData>(
        InvestigationESFuncNameGenerator::GetCreateInteractiveEnvironment());
}

void EmbeddedScriptRunner::DoManagedDispose() {
    _scriptCode.clear();
    _commonCode.clear();
    _apiFactory = nullptr;
    _invoker = nullptr;
    // With no interpreter, `Call` and the data reads throw as they do before `Init`.
    _script = nullptr;
}

}  // namespace calverin
