#include "content/inspect/story_run.h"

#include <algorithm>
#include <cctype>

#include "base/format.h"
#include "base/text.h"
#include "story/location/interactive/interactive_data.h"
#include "story/script/runner/script_calls.h"

namespace calverin::content {
namespace {

constexpr std::string_view kChapterChunk = "script.lua";
constexpr std::string_view kCommonChunk = "common.lua";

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

/// The end of the long bracket, such as "[[" or "[==[", that opens at `at`: past its closing bracket, or the end of
/// the text when it is never closed; npos when none opens there.
std::size_t LongBracketEnd(std::string_view text, std::size_t at) {
    if (at >= text.size() || text[at] != '[') {
        return std::string_view::npos;
    }
    const std::size_t inner = text.find_first_not_of('=', at + 1);
    if (inner == std::string_view::npos || text[inner] != '[') {
        return std::string_view::npos;
    }
    const std::string closing = Concat("]", std::string(inner - at - 1, '='), "]");
    const std::size_t end = text.find(closing, inner + 1);
    return end == std::string_view::npos ? text.size() : end + closing.size();
}

bool IsNameStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool IsNamePart(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// The game's factory of data, which also notes where the script wrote the function of each interactive action.
class SourceNotingFactory final : public ScriptModule {
public:
    explicit SourceNotingFactory(std::vector<std::pair<Action, ScriptSource>>& sources) : _sources(sources) {}

    std::map<std::string, HostFunction> Operations() override {
        std::map<std::string, HostFunction> operations = Make<DataFactory>()->Operations();
        operations["InteractiveAction"] =
            [this, make = operations.at("InteractiveAction")](const ScriptArguments& arguments) {
                ScriptValue made = make(arguments);
                if (const Ref<ScriptFunction> function = arguments[0].AsFunction()) {
                    _sources.emplace_back(FromScript<InteractiveActionData>(made).value, function->source());
                }
                return made;
            };
        return operations;
    }

private:
    std::vector<std::pair<Action, ScriptSource>>& _sources;
};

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
    _chunks = {{std::string(kCommonChunk), common}, {std::string(kChapterChunk), chapter}};
    _script->Run(common, kCommonChunk);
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

Ref<ScriptModule> StoryRun::MakeFactory() {
    return Make<SourceNotingFactory>(_actionSources);
}

const ScriptSource* StoryRun::SourceOf(const Action& action) const {
    const auto found = std::find_if(_actionSources.begin(), _actionSources.end(),
                                    [&](const auto& noted) { return noted.first == action; });
    return found == _actionSources.end() ? nullptr : &found->second;
}

std::vector<WrittenCall> StoryRun::WrittenCalls(const ScriptSource& source) {
    std::set<std::pair<std::string, int>> followed{{source.chunk, source.firstLine}};
    std::vector<WrittenCall> calls;
    AddWrittenCalls(source, followed, calls, nullptr);
    return calls;
}

// A name that a function of the scripts writes, other than as the key of a field that it sets, is a call, or names
// functions of the scripts whose calls it may make in turn: a global one, or one that the scripts write under that
// name as a local, a global or a field, whether the function calls it, keeps it or hands it on. Any other name, such
// as one of its own values, makes none.
void StoryRun::AddWrittenCalls(const ScriptSource& source, std::set<std::pair<std::string, int>>& followed,
                               std::vector<WrittenCall>& calls, const WrittenCall* via) {
    if (!_chunks.contains(source.chunk)) {
        return;
    }
    for (const Token& token : TokensOf(source.chunk)) {
        if (token.line < source.firstLine || token.line > source.lastLine || token.isKey) {
            continue;
        }
        WrittenCall call = via ? WrittenCall{token.name, via->line, via->through}
                               : WrittenCall{token.name, source.chunk == kChapterChunk ? token.line : 0, ""};
        if (!token.isField && FindScriptCall(token.name)) {
            calls.push_back(std::move(call));
            continue;
        }
        if (!via) {
            call.through = token.name;
        }
        std::vector<ScriptSource> named = FunctionsNamed(token.name);
        if (const Ref<ScriptFunction> function = token.isField ? nullptr : _script->FindFunction(token.name)) {
            named.push_back(function->source());
        }
        for (const ScriptSource& function : named) {
            if (followed.insert({function.chunk, function.firstLine}).second) {
                AddWrittenCalls(function, followed, calls, &call);
            }
        }
    }
}

std::vector<ScriptSource> StoryRun::FunctionsNamed(const std::string& name) {
    std::vector<ScriptSource> found;
    for (const auto& [chunk, text] : _chunks) {
        const std::vector<Token>& tokens = TokensOf(chunk);
        for (std::size_t at = 0; at < tokens.size(); ++at) {
            const Token& keyword = tokens[at];
            if (keyword.isField || keyword.name != "function") {
                continue;
            }
            // "function Name", "function Table.Name" or "function Table:Name"; else "Name = function" as a local, a
            // global or a field, in an assignment or a table.
            std::string_view written;
            if (keyword.isNamed && at + 1 < tokens.size()) {
                std::size_t last = at + 1;
                while (last + 1 < tokens.size() && tokens[last + 1].isField) {
                    ++last;
                }
                written = tokens[last].name;
            } else if (keyword.isAssigned && at > 0 && tokens[at - 1].isKey) {
                written = tokens[at - 1].name;
            }
            if (written != name) {
                continue;
            }
            int depth = 0;
            for (std::size_t end = at; end < tokens.size(); ++end) {
                const Token& token = tokens[end];
                if (token.isField) {
                    continue;
                }
                if (token.name == "function" || token.name == "if" || token.name == "do" || token.name == "repeat") {
                    ++depth;
                } else if ((token.name == "end" || token.name == "until") && --depth == 0) {
                    found.push_back({chunk, keyword.line, token.line});
                    break;
                }
            }
        }
    }
    return found;
}

// Names that follow a "." or a ":" are of fields, and those in texts and comments are of nothing.
const std::vector<StoryRun::Token>& StoryRun::TokensOf(const std::string& chunk) {
    if (const auto known = _names.find(chunk); known != _names.end()) {
        return known->second;
    }
    const std::string_view text = _chunks.at(chunk);
    std::vector<Token> names;
    int line = 1;
    bool isField = false;
    bool isAssigned = false;
    std::size_t at = 0;
    const auto skipTo = [&](std::size_t end) {
        end = std::min(end, text.size());
        line += static_cast<int>(std::count(text.begin() + at, text.begin() + end, '\n'));
        at = end;
    };
    // A lone "=", not one of "==", "~=", "<=" or ">=".
    const auto isAssignment = [&](std::size_t from) {
        return from < text.size() && text[from] == '=' && (from + 1 >= text.size() || text[from + 1] != '=') &&
               (from == 0 || std::string_view("=~<>").find(text[from - 1]) == std::string_view::npos);
    };
    while (at < text.size()) {
        const char c = text[at];
        if (text.substr(at, 2) == "--") {
            const std::size_t end = LongBracketEnd(text, at + 2);
            skipTo(end != std::string_view::npos ? end : text.find('\n', at));
        } else if (c == '"' || c == '\'') {
            std::size_t end = at + 1;
            while (end < text.size() && text[end] != c && text[end] != '\n') {
                end += text[end] == '\\' ? 2 : 1;
            }
            skipTo(end + 1);
            isField = isAssigned = false;
        } else if (const std::size_t end = LongBracketEnd(text, at); end != std::string_view::npos) {
            skipTo(end);
            isField = isAssigned = false;
        } else if (IsNameStart(c)) {
            std::size_t end = at;
            while (end < text.size() && IsNamePart(text[end])) {
                ++end;
            }
            const std::size_t next = std::min(text.find_first_not_of(" \t\r\n", end), text.size());
            names.push_back({.name = std::string(text.substr(at, end - at)),
                             .line = line,
                             .isField = isField,
                             .isKey = isAssignment(next),
                             .isAssigned = isAssigned,
                             .isNamed = next < text.size() && IsNameStart(text[next])});
            skipTo(end);
            isField = isAssigned = false;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            std::size_t end = at;
            while (end < text.size() && (IsNamePart(text[end]) || text[end] == '.')) {
                ++end;
            }
            skipTo(end);
            isField = isAssigned = false;
        } else if (c == '.' || c == ':') {
            // Two dots join texts, three stand for the arguments; one, or a colon, names a field.
            const std::size_t end = text.find_first_not_of(c, at);
            isField = (end == std::string_view::npos ? text.size() : end) - at == 1;
            isAssigned = false;
            skipTo(end);
        } else {
            if (!std::isspace(static_cast<unsigned char>(c))) {
                isField = false;
                isAssigned = isAssignment(at);
            }
            skipTo(at + 1);
        }
    }
    return _names[chunk] = std::move(names);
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
