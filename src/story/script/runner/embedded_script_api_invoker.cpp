/*
 * Binds the script calls as globals of an interpreter and carries each into native code. Most go
 * through `Forward`, which fills in defaults, converts the script values to the parameter types of
 * an API method and calls it; `Say` and `TmpAction` read their arguments themselves. `BindGlobals`
 * comes before any script code, and then each run is enclosed by `BeginRun` and `EndRun`, which
 * set and clear the API and the sequence that the globals share. Names are matched against the
 * catalogue in both directions, so that neither side can gain a call alone.
 */
#include "story/script/runner/embedded_script_api_invoker.h"

#include <algorithm>
#include <tuple>

#include "core/tasks/composite_task.h"
#include "platform/script/script_interpreter.h"
#include "story/script/runner/embedded_script_api.h"
#include "story/script/runner/script_calls.h"
#include "story/script/runner/script_conversions.h"

namespace calverin {
namespace {

/// Reserves debug actions by number. None is known, so it always fails.
class TmpActionTask final : public Task {
public:
    explicit TmpActionTask(int id) : _id(id) {}

private:
    // The failure comes when the task is executed, not when the script makes the call, so the
    // script itself runs on.
    void DoExecute() override {
        Fail(Make<Error>("unknown", 1, "Unknown id for debug action",
                         Concat("Неизвестный идентификатор дебаг действия: ", _id)));
    }

    int _id;
};

ScriptValue DefaultArgument(bool value) {
    return ScriptValue(ScriptValue::Variant(value));
}

ScriptValue DefaultArgument(int value) {
    // Held as a double, so that a default of 1 is stored as 1.0 and read back by the same
    // conversion as a number from the script.
    return ScriptValue(ScriptValue::Variant(static_cast<double>(value)));
}

ScriptValue DefaultArgument(std::nullptr_t) {
    return {};
}

/// `defaults` has an entry for each parameter: nil for those that have none.
ScriptArguments WithDefaults(const ScriptArguments& arguments, std::vector<ScriptValue> defaults) {
    // Stops at the shorter list: surplus arguments are dropped, and missing ones keep their
    // default. With defaults {nil, 1, true} and two arguments, only `true` remains. A nil within
    // the argument count replaces a default too.
    for (std::size_t i = 0; i < std::min(arguments.size(), defaults.size()); ++i) {
        defaults[i] = arguments[i];
    }
    return ScriptArguments(std::move(defaults));
}

}  // namespace

template <class... Parameters, class... Defaults>
void EmbeddedScriptApiInvoker::Forward(ScriptInterpreter& script, const char* name,
                                       void (IEmbeddedScriptApi::*operation)(Parameters...), Defaults... defaults) {
    // Starts with a nil for each parameter without a default: four parameters and two defaults
    // give two nils, then the two defaults. There must not be more defaults than parameters, as
    // the unsigned subtraction would wrap.
    std::vector<ScriptValue> fallback(sizeof...(Parameters) - sizeof...(Defaults));
    (fallback.push_back(DefaultArgument(defaults)), ...);

    SetGlobal(script, name, Bind(this, [this, operation, fallback](const ScriptArguments& arguments) {
                  const auto call = [&](auto... values) {
                      // Conversion comes before the check for a run, so an argument of the wrong
                      // type throws even when there is no API to call.
                      ReadArguments(WithDefaults(arguments, fallback), values...);
                      if (_api) {
                          (*_api.*operation)(values...);
                      }
                  };
                  // Decaying the types gives each parameter a variable of its own to read into: a
                  // `const std::string&` is read into a `std::string`. Each decayed type must be
                  // default constructible.
                  call(std::decay_t<Parameters>()...);
                  return ScriptValue();
              }));
}

void EmbeddedScriptApiInvoker::SetGlobal(ScriptInterpreter& script, std::string_view name, HostFunction function) {
    // Throws for an unknown name before the global is set. The view that is kept is the
    // catalogue's own, over static storage, not the caller's.
    _bound.emplace_back(RequireScriptCall(name).name);
    script.SetGlobal(std::string(name), std::move(function));
}

void EmbeddedScriptApiInvoker::BindGlobals(ScriptInterpreter& script) {
    using Api = IEmbeddedScriptApi;
    // Names left from an earlier interpreter would satisfy the check at the end without being
    // bound in this one.
    _bound.clear();
    // The trailing values belong to the last parameters: a call that leaves out the last two
    // passes 1 and true.
    Forward(script, "Walk", &Api::Walk, 1, true);
    Forward(script, "SetTo", &Api::SetTo);
    Forward(script, "StartDialog", &Api::StartDialog);
    Forward(script, "EndDialog", &Api::EndDialog);
    Forward(script, "SetupAnim", &Api::SetupAnim);
    // Bound by hand, as its arguments fill the fields of one record and not a parameter list.
    SetGlobal(script, "Say", Bind<&EmbeddedScriptApiInvoker::Say>(this));
    Forward(script, "SetActive", &Api::SetActive);
    Forward(script, "Delay", &Api::Delay);
    Forward(script, "Play", &Api::Play);
    Forward(script, "SetEnd", &Api::SetEnd);
    Forward(script, "SetupLocation", &Api::SetupLocation);
    Forward(script, "ChangeLocation", &Api::ChangeLocation);
    Forward(script, "MoveCamera", &Api::MoveCamera, 0, -1, true);
    Forward(script, "CameraTo", &Api::CameraTo, 1, 0, true);
    Forward(script, "InvestigationCompleted", &Api::InvestigationCompleted);
    Forward(script, "Parallel", &Api::Parallel);
    Forward(script, "Sequence", &Api::Sequence);
    Forward(script, "ShowChapterTitle", &Api::ShowChapterTitle);
    Forward(script, "ShowInputNameWindow", &Api::ShowInputNameWindow);
    Forward(script, "ActionCompleted", &Api::ActionCompleted);
    Forward(script, "PlayLevel", &Api::PlayLevel, false);
    Forward(script, "ShowLocationCaption", &Api::ShowLocationCaption);
    Forward(script, "ZoomCamera", &Api::ZoomCamera, true);
    Forward(script, "MoveTo", &Api::MoveTo, 0);
    Forward(script, "ApplyAnim", &Api::ApplyAnim);
    Forward(script, "ResetAnim", &Api::ResetAnim);
    Forward(script, "SetPlayerCharacter", &Api::SetPlayerCharacter);
    Forward(script, "OfferEnableNotifications", &Api::OfferEnableNotifications);
    Forward(script, "FadeIn", &Api::FadeIn, -1);
    Forward(script, "FadeOut", &Api::FadeOut, -1);
    Forward(script, "Speech", &Api::Speech);
    Forward(script, "SetInteractive", &Api::SetInteractive);
    Forward(script, "SetAllInteractive", &Api::SetAllInteractive);
    Forward(script, "SetLock", &Api::SetLock);
    Forward(script, "SetState", &Api::SetState);
    Forward(script, "ShowAnimatedEmotion", &Api::ShowAnimatedEmotion, -1);
    Forward(script, "WalkToObject", &Api::WalkToObject, 1, true);
    // The nullptr stands for nil, which the type of the last parameter then has to accept.
    Forward(script, "ShakeCamera", &Api::ShakeCamera, true, false, nullptr);
    Forward(script, "Customize", &Api::Customize);
    Forward(script, "CleanCustomize", &Api::CleanCustomize);
    Forward(script, "SetCustomizableLock", &Api::SetCustomizableLock);
    Forward(script, "CustomizableStatePlay", &Api::CustomizableStatePlay);
    SetGlobal(script, "TmpAction", Bind<&EmbeddedScriptApiInvoker::TmpAction>(this));
    // What the catalogue says of a call is what the content check holds scripts to: it must name no call that a
    // script cannot make.
    for (const ScriptCallInfo& call : ScriptCalls()) {
        if (std::find(_bound.begin(), _bound.end(), call.name) == _bound.end()) {
            throw InvalidOperationException(Concat("The script call ", call.name, " of the catalogue is not bound"));
        }
    }
}

// Pair each call with `EndRun`, which does the disposing: a second `BeginRun` would merely let go
// of the first API.
void EmbeddedScriptApiInvoker::BeginRun(Ref<IEmbeddedScriptApi> api, Ref<ITaskSequence> rootSequence) {
    _api = std::move(api);
    _tmpTaskSequence = std::move(rootSequence);
}

void EmbeddedScriptApiInvoker::EndRun() {
    _tmpTaskSequence = nullptr;
    // The field is emptied before the disposal, so a script call made during it finds no API, and
    // a second `EndRun` does nothing.
    if (const Ref<IEmbeddedScriptApi> api = std::exchange(_api, nullptr)) {
        api->Dispose();
    }
}

ScriptValue EmbeddedScriptApiInvoker::Say(const ScriptArguments& arguments) {
    ScriptLine line;
    ReadArguments(arguments, line.characterUid, line.emotionUid, line.textKey, line.collocutorUid, line.nameKey,
                  line.collocutorEmotionUid, line.emotionAnimationUid);
    // Positions count from zero, so 7 and 8 follow the seven fields read above and must move if
    // that list changes.
    line.isPlayAnimation = arguments.BoolOr(7, true);
    line.isShowCloud = arguments.BoolOr(8, true);
    if (_api) {
        _api->Say(line);
    }
    return {};
}

ScriptValue EmbeddedScriptApiInvoker::TmpAction(const ScriptArguments& arguments) {
    const int id = arguments[0].AsInt();
    if (_tmpTaskSequence) {
        // Goes to the sequence given to `BeginRun`, even from a function that the script passed to
        // `Parallel` or `Sequence`.
        _tmpTaskSequence->Add(Make<TmpActionTask>(id));
    }
    return {};
}

}  // namespace calverin
