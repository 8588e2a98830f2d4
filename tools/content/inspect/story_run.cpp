#include "content/inspect/story_run.h"

#include "base/text.h"
#include "story/script/runner/script_calls.h"

namespace calverin::content {
namespace {

constexpr std::string_view kChapterChunk = "script.lua";

std::string TextOf(const ScriptValue& value) {
    return std::visit(
        [](const auto& item) -> std::string {
            using T = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return item;
            } else if constexpr (std::is_same_v<T, double>) {
                return fmt::format("{}", item);
            } else if constexpr (std::is_same_v<T, bool>) {
                return item ? "true" : "false";
            } else {
                return "";
            }
        },
        value.variant());
}

}  // namespace

StoryRun::StoryRun(const std::string& common, const std::string& chapter) : _script(ScriptInterpreter::Create()) {
    // Every call that the runtime binds, so that none that a new chapter makes is missed.
    for (const ScriptCallInfo& call : ScriptCalls()) {
        _script->SetGlobal(std::string(call.name), call.composes ? Compose(call.name) : Record(call.name));
    }
    _script->SetGlobal("__Misused", [this](const ScriptArguments& arguments) {
        _misused.insert(arguments[0].AsText());
        return ScriptValue();
    });
    _script->Run(
        "math.random = function() __Misused('math.random') return 1 end\n"
        "math.randomseed = function() __Misused('math.randomseed') end",
        "checks");
    _script->Run(common, "common.lua");
    _script->Run(chapter, kChapterChunk);
    _script->Run("__known = {}\nfor name, value in pairs(_G) do __known[name] = value end", "checks");
}

std::vector<ScriptCall> StoryRun::Calls(const std::function<void()>& function) {
    _calls.clear();
    _misused.clear();
    function();
    _script->Run("for name, value in pairs(_G) do if __known[name] ~= value then __Misused(name) end end", "checks");
    return std::exchange(_calls, {});
}

std::vector<ScriptCall> StoryRun::Calls(const std::string& function) {
    return Calls([&] { _script->FindFunction(function)->Call(); });
}

int StoryRun::LineOfChapter() const {
    for (const ScriptRunError::Frame& frame : _script->CallStack()) {
        const std::string_view location = frame.location;
        if (location.starts_with(kChapterChunk) && location.size() > kChapterChunk.size() &&
            location[kChapterChunk.size()] == ':') {
            return ParseNumber<int>(location.substr(kChapterChunk.size() + 1)).value_or(0);
        }
    }
    return 0;
}

HostFunction StoryRun::Record(std::string_view name) {
    return [this, name](const ScriptArguments& arguments) {
        ScriptCall call{std::string(name), {}, _setupDepth > 0, LineOfChapter()};
        for (std::size_t index = 0; index < arguments.size(); ++index) {
            call.texts.push_back(TextOf(arguments[index]));
        }
        _calls.push_back(std::move(call));
        return ScriptValue();
    };
}

HostFunction StoryRun::Compose(std::string_view name) {
    return [this, name](const ScriptArguments& arguments) {
        _calls.push_back({std::string(name), {}, _setupDepth > 0, LineOfChapter()});
        const bool isSetup = name == "SetupLocation";
        _setupDepth += isSetup;
        if (const Ref<ScriptFunction> function = arguments[0].AsFunction()) {
            function->Call();
        }
        _setupDepth -= isSetup;
        return ScriptValue();
    };
}

}  // namespace calverin::content
