#include "content/inspect/story_run.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <unordered_set>

#include "base/format.h"
#include "base/text.h"
#include "story/location/interactive/interactive_data.h"
#include "story/script/runner/script_calls.h"

namespace calverin::content {

bool WrittenCall::ExcludesEither(const WrittenCall& other) const {
    return std::any_of(branches.begin(), branches.end(), [&](const Branch& branch) {
        return std::any_of(other.branches.begin(), other.branches.end(), [&](const Branch& theirs) {
            return theirs.chunk == branch.chunk && theirs.at == branch.at && theirs.activation == branch.activation &&
                   theirs.arm != branch.arm;
        });
    });
}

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

/// Past the space and the comments that stand from `at` on.
std::size_t SpaceEnd(std::string_view text, std::size_t at) {
    while (at < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[at]))) {
            ++at;
        } else if (text.substr(at, 2) == "--") {
            const std::size_t end = LongBracketEnd(text, at + 2);
            at = end != std::string_view::npos ? end : std::min(text.find('\n', at), text.size());
        } else {
            break;
        }
    }
    return at;
}

/// Where the arguments of a call of what ends at `end` begin, in any form that the language has: in brackets, a text
/// in quotes or long brackets, or a table; none where nothing calls it.
std::optional<std::size_t> ArgumentsStartAt(std::string_view text, std::size_t end) {
    const std::size_t at = SpaceEnd(text, end);
    if (at < text.size() && (std::string_view("(\"'{").find(text[at]) != std::string_view::npos ||
                             LongBracketEnd(text, at) != std::string_view::npos)) {
        return at;
    }
    return std::nullopt;
}

bool IsNameStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool IsNamePart(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// The game's factory of data, which also keeps the function of each interactive action.
class TapNotingFactory final : public ScriptModule {
public:
    explicit TapNotingFactory(std::vector<std::pair<Action, Ref<ScriptFunction>>>& taps) : _taps(taps) {}

    std::map<std::string, HostFunction> Operations() override {
        std::map<std::string, HostFunction> operations = Make<DataFactory>()->Operations();
        operations["InteractiveAction"] =
            [this, make = operations.at("InteractiveAction")](const ScriptArguments& arguments) {
                ScriptValue made = make(arguments);
                if (Ref<ScriptFunction> function = arguments[0].AsFunction()) {
                    _taps.emplace_back(FromScript<InteractiveActionData>(made).value, std::move(function));
                }
                return made;
            };
        return operations;
    }

private:
    std::vector<std::pair<Action, Ref<ScriptFunction>>>& _taps;
};

bool IsKeyword(std::string_view name) {
    static const std::set<std::string_view> keywords = {
        "and", "break", "do",  "else", "elseif", "end",    "false",  "for",  "function", "goto",  "if",
        "in",  "local", "nil", "not",  "or",     "repeat", "return", "then", "true",     "until", "while"};
    return keywords.contains(name);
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
    _chunks = {{std::string(kCommonChunk), common}, {std::string(kChapterChunk), chapter}};
    _script->Run(common, kCommonChunk);
    _script->Run(chapter, kChapterChunk);
    _script->Run("__known = {}\nfor name, value in pairs(_G) do __known[name] = value end", "checks");
    for (const ScriptCallInfo& call : ScriptCalls()) {
        if (Ref<ScriptFunction> bound = _script->FindFunction(std::string(call.name))) {
            const void* identity = bound->identity();
            _gameCalls.try_emplace(identity, call.name, std::move(bound));
        }
    }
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
    return Make<TapNotingFactory>(_taps);
}

Ref<ScriptFunction> StoryRun::TapOf(const Action& action) const {
    const auto found =
        std::find_if(_taps.begin(), _taps.end(), [&](const auto& noted) { return noted.first == action; });
    return found == _taps.end() ? nullptr : found->second;
}

// Each name that a function of the scripts writes stands for what a run of it would find under that name: what the
// function holds from the functions around it, such as a parameter of the one that made it or a local alias, or else
// a global, and then the fields of that, each in its own table; a table stands for every function that it holds. Where
// that is a call of the game, the function may make it; where it is another function of the scripts, whether called,
// kept or handed on, the function may make the calls of that one in turn, with the constants that the call hands it.
// Each function is followed once for each set of constants that it is handed, as the value that it is, and no more than
// a few times in all. The functions being read wait on a stack of their own, since a script may chain more of them than
// a recursion could follow, and the calls of each one reached come where the name that reaches it is written.
std::vector<WrittenCall> StoryRun::WrittenCalls(const Ref<ScriptFunction>& function) {
    constexpr std::size_t kTimesFollowed = 16;
    struct Reading {
        Ref<ScriptFunction> function;
        /// The call of the function that reached this one, as far as it is known.
        std::optional<WrittenCall> via;
        std::vector<Reference> references;
        /// The reference after the one being followed.
        std::size_t reference = 0;
        /// What the one being followed reaches, and the next of that to follow; the branches that it stands in and the
        /// arguments that it is called with, once something is reached.
        std::vector<Ref<ScriptFunction>> reached;
        std::size_t next = 0;
        std::vector<Branch> branches;
        std::vector<std::pair<std::string, bool>> arguments;
        /// How many functions were followed before this one.
        std::size_t activation = 0;
    };
    // By identity, the constants that each function has been followed with.
    std::unordered_map<const void*, std::vector<Constants>> followed{{function->identity(), {Constants()}}};
    std::vector<WrittenCall> calls;
    std::vector<Reading> readings;
    std::size_t activations = 0;
    readings.push_back({function, std::nullopt, ReferencesIn(*function, {})});
    while (!readings.empty()) {
        Reading& reading = readings.back();
        const ScriptSource& source = reading.function->source();
        if (reading.next == reading.reached.size()) {
            if (reading.reference == reading.references.size()) {
                readings.pop_back();
                continue;
            }
            const Reference& reference = reading.references[reading.reference++];
            reading.reached = ReachedBy(*reading.function, reference);
            reading.next = 0;
            if (!reading.reached.empty()) {
                reading.branches = BranchesAt(source.chunk, reference.at, reading.activation);
                reading.arguments = ArgumentsOf(source.chunk, reference);
            }
            continue;
        }
        const Reference& reference = reading.references[reading.reference - 1];
        const Ref<ScriptFunction> found = reading.reached[reading.next++];
        WrittenCall call =
            reading.via ? *reading.via : WrittenCall{"", source.chunk == kChapterChunk ? reference.line : 0, ""};
        call.branches.insert(call.branches.end(), reading.branches.begin(), reading.branches.end());
        if (const std::string_view operation = CallOf(*found); !operation.empty()) {
            call.operation = operation;
            call.texts.clear();
            for (const auto& [text, isConstant] : reading.arguments) {
                call.texts.push_back(text);
            }
            calls.push_back(std::move(call));
            continue;
        }
        if (!_chunks.contains(found->source().chunk)) {
            continue;
        }
        // A call with a ":" hands the table on first.
        Constants handed(reference.isMethod ? 1 : 0);
        for (const auto& [text, isConstant] : reading.arguments) {
            handed.push_back(isConstant ? std::optional(text) : std::nullopt);
        }
        std::vector<Constants>& times = followed[found->identity()];
        if (times.size() >= kTimesFollowed || std::find(times.begin(), times.end(), handed) != times.end()) {
            continue;
        }
        times.push_back(handed);
        if (!reading.via) {
            call.through = reference.written;
        }
        std::vector<Reference> references = ReferencesIn(*found, handed);
        readings.push_back({.function = found,
                            .via = std::move(call),
                            .references = std::move(references),
                            .activation = ++activations});
    }
    return calls;
}

// A field of a table that only a run would know stands for every function that any table of the scripts holds under
// that name, where the function calls that field or hands it on, but for a call of the game that the globals hold there
// themselves: the check reads the globals by their names, so such a table is none of them.
std::vector<Ref<ScriptFunction>> StoryRun::ReachedBy(const ScriptFunction& function, const Reference& reference) {
    if (reference.names.front()) {
        if (std::optional<std::vector<Ref<ScriptFunction>>> reached = function.Reach(reference.names)) {
            return std::move(*reached);
        }
    }
    const std::string& chunk = function.source().chunk;
    const std::optional<std::string>& field = reference.names.back();
    if (reference.names.size() < 2 || !field ||
        (!IsCalledAt(chunk, reference.end) && !IsHandedOnAt(chunk, reference))) {
        return {};
    }
    std::vector<Ref<ScriptFunction>> reached = _script->FunctionsHeldAs(*field, true);
    const auto isGameCall = [&](const Ref<ScriptFunction>& found) { return !CallOf(*found).empty(); };
    if (std::any_of(reached.begin(), reached.end(), isGameCall)) {
        std::unordered_set<const void*> elsewhere;
        for (const Ref<ScriptFunction>& found : _script->FunctionsHeldAs(*field, false)) {
            elsewhere.insert(found->identity());
        }
        std::erase_if(reached, [&](const Ref<ScriptFunction>& found) {
            return isGameCall(found) && !elsewhere.contains(found->identity());
        });
    }
    return reached;
}

bool StoryRun::IsCalledAt(const std::string& chunk, std::size_t end) const {
    return ArgumentsStartAt(_chunks.at(chunk), end).has_value();
}

// As one of the arguments of a call, with nothing more to it: after the bracket that opens them or a comma, and before
// the bracket that closes them or a comma.
bool StoryRun::IsHandedOnAt(const std::string& chunk, const Reference& reference) {
    const std::string_view text = _chunks.at(chunk);
    const Token& first = TokensOf(chunk)[reference.at];
    const std::size_t start = first.end - first.name.size();
    const std::size_t after = SpaceEnd(text, reference.end);
    if (start == 0 || after >= text.size() || (text[after] != ',' && text[after] != ')')) {
        return false;
    }
    const std::size_t before = text.find_last_not_of(" \t\r\n", start - 1);
    if (before == std::string_view::npos || (text[before] != ',' && text[before] != '(')) {
        return false;
    }
    if (text[before] == ',') {
        return true;
    }
    // The bracket of a call follows what it calls, and not a word such as "if" or "and".
    const std::size_t called = before == 0 ? std::string_view::npos : text.find_last_not_of(" \t\r\n", before - 1);
    if (called == std::string_view::npos) {
        return false;
    }
    if (!IsNamePart(text[called])) {
        return std::string_view(")]\"'").find(text[called]) != std::string_view::npos;
    }
    std::size_t word = called;
    while (word > 0 && IsNamePart(text[word - 1])) {
        --word;
    }
    return !IsKeyword(text.substr(word, called + 1 - word));
}

// A text written alone stands for itself, without its quotes or brackets, and a table alone as it is written.
std::vector<std::pair<std::string, bool>> StoryRun::ArgumentsOf(const std::string& chunk,
                                                                const Reference& reference) const {
    const std::string_view text = _chunks.at(chunk);
    const std::optional<std::size_t> start = ArgumentsStartAt(text, reference.end);
    std::vector<std::pair<std::string, bool>> arguments;
    if (!start) {
        return arguments;
    }
    std::size_t at = *start;
    if (const std::size_t close = LongBracketEnd(text, at); close != std::string_view::npos) {
        const std::size_t level = text.find('[', at + 1) - at - 1;
        const std::size_t inner = at + level + 2;
        arguments.emplace_back(text.substr(inner, std::max(close, inner + level + 2) - level - 2 - inner), true);
        return arguments;
    }
    const auto add = [&](std::size_t from, std::size_t to) {
        std::string_view argument = text.substr(from, to - from);
        const std::size_t first = argument.find_first_not_of(" \t\r\n");
        argument = first == std::string_view::npos
                       ? std::string_view()
                       : argument.substr(first, argument.find_last_not_of(" \t\r\n") - first + 1);
        const bool isText = argument.size() >= 2 && (argument.front() == '"' || argument.front() == '\'') &&
                            argument.back() == argument.front() &&
                            argument.find_first_of("\\\"'", 1) == argument.size() - 1;
        if (isText) {
            arguments.emplace_back(argument.substr(1, argument.size() - 2), true);
        } else if (const auto held = reference.constants.find(argument); held != reference.constants.end()) {
            arguments.emplace_back(held->second, true);
        } else {
            const bool isNumber =
                !argument.empty() && std::isdigit(static_cast<unsigned char>(argument.front())) &&
                std::all_of(argument.begin(), argument.end(), [](char c) { return IsNamePart(c) || c == '.'; });
            arguments.emplace_back(argument, isNumber || argument == "true" || argument == "false");
        }
    };
    // A text alone ends at its closing quote, a table alone where its bracket closes, and the arguments in brackets at
    // the closing one.
    const char opening = text[at];
    std::size_t from = opening == '(' ? at + 1 : at;
    for (int depth = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"' || c == '\'') {
            while (++at < text.size() && text[at] != c && text[at] != '\n') {
                at += text[at] == '\\';
            }
            if (opening == c) {
                add(from, at + 1);
                break;
            }
        } else if ((c == '(' && at > *start) || c == '{' || c == '[') {
            ++depth;
        } else if ((c == ')' || c == '}' || c == ']') && depth > 0) {
            if (--depth == 0 && opening == '{') {
                add(from, at + 1);
                break;
            }
        } else if (opening == '(' && (c == ')' || (c == ',' && depth == 0))) {
            if (c == ',' || at > from || !arguments.empty()) {
                add(from, at);
            }
            if (c == ')') {
                break;
            }
            from = at + 1;
        }
    }
    return arguments;
}

std::string_view StoryRun::CallOf(const ScriptFunction& function) const {
    if (_chunks.contains(function.source().chunk)) {
        return {};
    }
    const auto found = _gameCalls.find(function.identity());
    return found == _gameCalls.end() ? std::string_view() : found->second.first;
}

// A name that a field of it follows is read only through that field; one that an assignment sets, or that names the
// function which "function" begins, is read not at all. A local or a parameter that the function makes holds what only
// a run knows, but for one that it makes another name for what a name stands for, as in "local tools = Helpers",
// which stands for that name from there on, one that holds a table that it builds, as in "local tools = {Ask = Quiet}",
// which holds the fields written into it, and a parameter that is handed a constant, which holds that; set anew, it
// holds what only a run knows. The "self" of a function written as "function Table:Name" is the table.
std::vector<StoryRun::Reference> StoryRun::ReferencesIn(const ScriptFunction& value, const Constants& constants) {
    const ScriptSource& function = value.source();
    std::vector<Reference> references;
    if (!_chunks.contains(function.chunk)) {
        return references;
    }
    // What each function written on its lines reads, and the names that it reads from outside.
    std::vector<std::vector<Reference>> read;
    std::vector<std::set<std::string, std::less<>>> outside;
    const std::vector<Token>& tokens = TokensOf(function.chunk);
    const auto fieldOf = [](const Token& token) {
        return token.isIndex ? std::optional<std::string>() : std::optional<std::string>(token.name);
    };
    const std::vector<Body>& bodies = BodiesOf(function.chunk);
    const auto [from, to] =
        std::equal_range(bodies.begin(), bodies.end(), std::pair(function.firstLine, function.lastLine), LinesBefore{});
    for (auto same = from; same != to; ++same) {
        const Body& body = *same;
        std::vector<Reference>& made = read.emplace_back();
        std::set<std::string, std::less<>>& names = outside.emplace_back();
        std::map<std::string, Reference, std::less<>> held;
        // Its name is set by the function around it.
        std::size_t start = body.first + 1;
        bool isMethod = false;
        if (start <= body.last && tokens[start].isNamed) {
            while (start + 1 <= body.last && tokens[start + 1].joins) {
                ++start;
            }
            isMethod = tokens[start].isMethod;
            if (isMethod) {
                Reference& self = held["self"];
                for (std::size_t at = body.first + 1; at < start; ++at) {
                    self.names.push_back(fieldOf(tokens[at]));
                }
            }
            ++start;
        }
        // Its parameters, which hold the constants that it is handed, "self" first for a method.
        std::size_t parametersEnd = start;
        while (parametersEnd <= body.last && tokens[parametersEnd].isDeclared) {
            ++parametersEnd;
        }
        std::map<std::string, std::string, std::less<>> bound;
        std::size_t aliasAt = 0;
        // The table that "local name = {" builds, while its braces are open, with the blocks open within them; and
        // the field whose value a name written at `valueAt` is.
        std::shared_ptr<Fields> building;
        int buildingBraces = 0;
        int blocks = 0;
        std::shared_ptr<Fields> valueOf;
        std::string valueKey;
        std::size_t valueAt = 0;
        // The field of a table that the function builds, set by the token at `key`: to a function written there, to
        // what the name after it stands for, or else to what only a run knows.
        const auto setField = [&](const std::shared_ptr<Fields>& table, std::size_t key, bool isFunction) {
            const Token& value = tokens[key + 1];
            table->erase(tokens[key].name);
            if (isFunction || (value.isAssigned && !value.isField && value.name == "function")) {
                (*table)[tokens[key].name] = Reference{};
            } else if (value.isAssigned && !value.isField && !IsKeyword(value.name)) {
                valueOf = table;
                valueKey = tokens[key].name;
                valueAt = key + 1;
            }
        };
        // The blocks open, each with what the names that it declares held before; a local or a parameter is
        // declared until the end of its block.
        struct Scope {
            bool isChoice = false;
            std::map<std::string, std::pair<std::optional<Reference>, std::optional<std::string>>, std::less<>> before;
            /// For a choice: whether a branch before the open one is surely taken, and whether the open one surely is
            /// not, by a parameter that holds a constant.
            bool isDecided = false;
            bool isSkipped = false;
        };
        std::vector<Scope> scopes(1);
        bool opensLoop = false;
        const auto declare = [&](const std::string& name, Scope& scope) {
            if (scope.before.contains(name)) {
                return;
            }
            const auto was = held.find(name);
            const auto wasBound = bound.find(name);
            scope.before[name] = {was == held.end() ? std::nullopt : std::optional(was->second),
                                  wasBound == bound.end() ? std::nullopt : std::optional(wasBound->second)};
        };
        // A condition that is a parameter holding a constant, or "not" one, as in "if on then", is known: only false
        // fails it, since a text or a number holds for true.
        const std::string_view text = _chunks.at(function.chunk);
        const auto spaceOnly = [&](std::size_t from, std::size_t to) {
            return from <= to && text.substr(from, to - from).find_first_not_of(" \t\r\n") == std::string_view::npos;
        };
        const auto conditionAt = [&](std::size_t at) -> std::optional<bool> {
            const bool negated = at + 1 <= body.last && !tokens[at + 1].isField && tokens[at + 1].name == "not";
            const std::size_t name = at + (negated ? 2 : 1);
            if (name + 1 > body.last || tokens[name].isField || tokens[name + 1].isField ||
                tokens[name + 1].name != "then" || IsKeyword(tokens[name].name)) {
                return std::nullopt;
            }
            const auto held = bound.find(tokens[name].name);
            if (held == bound.end() || !spaceOnly(tokens[name - 1].end, tokens[name].end - tokens[name].name.size()) ||
                (negated && !spaceOnly(tokens[at].end, tokens[at + 1].end - 3)) ||
                !spaceOnly(tokens[name].end, tokens[name + 1].end - 4)) {
                return std::nullopt;
            }
            return (held->second != "false") != negated;
        };
        const auto decide = [&](Scope& scope, std::size_t at) {
            const std::optional<bool> holds = scope.isDecided ? std::optional(false) : conditionAt(at);
            scope.isSkipped = holds == false;
            scope.isDecided = scope.isDecided || holds == true;
        };
        const auto leave = [&](Scope& scope) {
            for (auto& [name, was] : scope.before) {
                held.erase(name);
                bound.erase(name);
                if (was.first) {
                    held[name] = std::move(*was.first);
                }
                if (was.second) {
                    bound[name] = std::move(*was.second);
                }
            }
            scope.before.clear();
        };
        for (std::size_t at = start; at <= body.last; ++at) {
            const Token& first = tokens[at];
            if (!first.isField) {
                const std::string& word = first.name;
                if (word == "function" || word == "if" || word == "repeat" || word == "for" || word == "while" ||
                    (word == "do" && !opensLoop)) {
                    scopes.push_back({word == "if", {}});
                    opensLoop = word == "for" || word == "while";
                    if (word == "if") {
                        decide(scopes.back(), at);
                    }
                } else if (word == "do") {
                    opensLoop = false;
                } else if ((word == "elseif" || word == "else") && scopes.back().isChoice) {
                    leave(scopes.back());
                    if (word == "elseif") {
                        decide(scopes.back(), at);
                    } else {
                        scopes.back().isSkipped = scopes.back().isDecided;
                    }
                } else if ((word == "end" || word == "until") && scopes.size() > 1) {
                    leave(scopes.back());
                    scopes.pop_back();
                }
            }
            if (building && first.braces < buildingBraces) {
                building.reset();
            } else if (building && first.braces == buildingBraces && !first.isField) {
                const bool opens =
                    first.name == "function" || first.name == "if" || first.name == "do" || first.name == "repeat";
                blocks += opens ? 1 : (first.name == "end" || first.name == "until") && blocks > 0 ? -1 : 0;
            }
            if (building && first.braces == buildingBraces && blocks == 0 && first.isKey && !first.joins &&
                at < body.last) {
                setField(building, at, false);
            }
            if (first.isIndex || (!first.isField && IsKeyword(first.name))) {
                continue;
            }
            if (first.isDeclared) {
                // "local function Name" declares the name around the function that it begins.
                declare(first.name, scopes[first.isNamed && scopes.size() > 1 ? scopes.size() - 2 : scopes.size() - 1]);
                held[first.name] = Reference{{std::nullopt}};
                bound.erase(first.name);
                if (const std::size_t position = at - start + (isMethod ? 1 : 0);
                    at < parametersEnd && position < constants.size() && constants[position]) {
                    bound[first.name] = *constants[position];
                }
                aliasAt = first.isKey && tokens[at - 1].name == "local" && !tokens[at - 1].isField ? at : 0;
                if (aliasAt > 0 &&
                    text[std::min(text.find_first_not_of(" \t\r\n", text.find('=', first.end) + 1), text.size() - 1)] ==
                        '{') {
                    building = held[first.name].fields = std::make_shared<Fields>();
                    buildingBraces = first.braces + 1;
                    blocks = 0;
                }
                continue;
            }
            Reference reference{{first.name}, first.line, first.name, 0, at};
            if (first.isField) {
                // Of a table that a call returns, or that an index reads.
                reference.names.front() = std::nullopt;
                reference.names.push_back(first.name);
            } else if (const auto known = held.find(first.name); known != held.end()) {
                // Set anew by a statement of its own, it holds what only a run knows.
                if (first.isKey && !tokens[at + 1].joins && first.braces == tokens[body.first].braces) {
                    known->second = Reference{{std::nullopt}};
                    bound.erase(first.name);
                }
                reference.names = known->second.names;
                reference.fields = known->second.fields;
            } else {
                names.insert(first.name);
            }
            std::size_t last = at;
            // The table that the function builds which holds the last field, if any.
            std::shared_ptr<Fields> table;
            while (last + 1 <= body.last && tokens[last + 1].joins) {
                const Token& field = tokens[++last];
                reference.written += field.isIndex ? "[...]" : Concat(".", field.name);
                table = std::exchange(reference.fields, nullptr);
                const auto own = table && !field.isIndex ? table->find(field.name) : Fields::iterator();
                if (table && !field.isIndex && own != table->end()) {
                    reference.names = own->second.names;
                    reference.fields = own->second.fields;
                } else if (!reference.names.empty()) {
                    reference.names.push_back(fieldOf(field));
                }
            }
            reference.end = tokens[last].end;
            reference.isMethod = tokens[last].isMethod;
            reference.constants = bound;
            at = last;
            if (table && !tokens[last].isIndex && (first.isNamed || tokens[last].isKey) && last < body.last) {
                setField(table, last, first.isNamed);
            }
            const bool isCalled = std::string_view("({[\"'").find(tokens[last].next) != std::string_view::npos;
            if (valueOf && &first == &tokens[valueAt]) {
                if (!isCalled) {
                    (*valueOf)[valueKey] = reference;
                }
                valueOf.reset();
            }
            if (aliasAt > 0 && &first == &tokens[aliasAt + 1] && first.isAssigned && !isCalled) {
                held[tokens[aliasAt].name] = reference;
                continue;
            }
            const bool isSkipped =
                std::any_of(scopes.begin(), scopes.end(), [](const Scope& scope) { return scope.isSkipped; });
            if (!tokens[last].isKey && !first.isNamed && !reference.names.empty() && !isSkipped) {
                made.push_back(std::move(reference));
            }
        }
    }
    // Functions written on the same lines are told apart by what they hold from outside, as far as that goes: each
    // name of it that they read, and the globals only where they read any other. Where none fits, all are read.
    if (read.size() > 1) {
        const std::vector<std::string> held = value.HeldNames();
        const bool readsGlobals = std::find(held.begin(), held.end(), "_ENV") != held.end();
        std::vector<std::vector<Reference>> fitting;
        for (std::size_t index = 0; index < read.size(); ++index) {
            const auto& names = outside[index];
            const bool holdsAll = std::all_of(held.begin(), held.end(), [&](const std::string& name) {
                return name == "_ENV" || names.contains(name);
            });
            const bool readsOthers = std::any_of(names.begin(), names.end(), [&](const std::string& name) {
                return std::find(held.begin(), held.end(), name) == held.end();
            });
            if (holdsAll && readsOthers == readsGlobals) {
                fitting.push_back(std::move(read[index]));
            }
        }
        if (!fitting.empty()) {
            read = std::move(fitting);
        }
    }
    for (std::vector<Reference>& body : read) {
        std::move(body.begin(), body.end(), std::back_inserter(references));
    }
    return references;
}

const std::vector<StoryRun::Body>& StoryRun::BodiesOf(const std::string& chunk) {
    if (const auto known = _bodies.find(chunk); known != _bodies.end()) {
        return known->second;
    }
    const std::vector<Token>& tokens = TokensOf(chunk);
    std::vector<Body> bodies;
    std::vector<std::size_t> opened;
    // Every block that "end" closes opens with one of these; "while" and "for" open theirs with "do".
    std::vector<bool> isFunction;
    for (std::size_t at = 0; at < tokens.size(); ++at) {
        const Token& token = tokens[at];
        if (token.isField) {
            continue;
        }
        if (token.name == "function" || token.name == "if" || token.name == "do" || token.name == "repeat") {
            opened.push_back(at);
            isFunction.push_back(token.name == "function");
        } else if ((token.name == "end" || token.name == "until") && !opened.empty()) {
            if (isFunction.back()) {
                bodies.push_back({tokens[opened.back()].line, token.line, opened.back(), at});
            }
            opened.pop_back();
            isFunction.pop_back();
        }
    }
    std::stable_sort(bodies.begin(), bodies.end(), LinesBefore{});
    return _bodies[chunk] = std::move(bodies);
}

// A branch holds the tokens from its "then", or its "else", to the "elseif", "else" or "end" that closes it; the
// condition of an "elseif" stands in none of its branches. A choice in a loop of its function may take each branch in
// turn, and counts as none.
const StoryRun::Choices& StoryRun::ChoicesOf(const std::string& chunk) {
    if (const auto known = _choices.find(chunk); known != _choices.end()) {
        return known->second;
    }
    const std::vector<Token>& tokens = TokensOf(chunk);
    Choices choices;
    choices.armOf.assign(tokens.size(), -1);
    // For each block open: whether it is a choice, and then the branch of it that is open, if any.
    struct Open {
        bool isChoice = false;
        int arm = -1;
        int arms = 0;
        std::size_t at = 0;
        bool isLoop = false;
        bool isFunction = false;
    };
    std::vector<Open> opened;
    // The innermost branch open.
    int current = -1;
    bool opensLoop = false;
    const auto inLoop = [&] {
        for (auto open = opened.rbegin(); open != opened.rend() && !open->isFunction; ++open) {
            if (open->isLoop) {
                return true;
            }
        }
        return false;
    };
    const auto close = [&] {
        Open& open = opened.back();
        if (open.arm >= 0) {
            current = choices.arms[open.arm].within;
            open.arm = -1;
        }
    };
    const auto begin = [&] {
        Open& open = opened.back();
        open.arm = static_cast<int>(choices.arms.size());
        choices.arms.push_back({open.at, open.arms++, current});
        current = open.arm;
    };
    for (std::size_t at = 0; at < tokens.size(); ++at) {
        const Token& token = tokens[at];
        if (token.isField) {
            choices.armOf[at] = current;
            continue;
        }
        const std::string& word = token.name;
        const bool inChoice = !opened.empty() && opened.back().isChoice;
        if (word == "if") {
            opened.push_back({.isChoice = !inLoop(), .at = at});
        } else if (word == "for" || word == "while") {
            opensLoop = true;
        } else if (word == "function" || word == "do" || word == "repeat") {
            opened.push_back(
                {.isLoop = word == "repeat" || (word == "do" && opensLoop), .isFunction = word == "function"});
            opensLoop = opensLoop && word != "do";
        } else if ((word == "then" || word == "else") && inChoice) {
            close();
            begin();
        } else if (word == "elseif" && inChoice) {
            close();
        } else if ((word == "end" || word == "until") && !opened.empty()) {
            close();
            opened.pop_back();
        }
        choices.armOf[at] = current;
    }
    return _choices[chunk] = std::move(choices);
}

std::vector<Branch> StoryRun::BranchesAt(const std::string& chunk, std::size_t at, std::size_t activation) {
    std::vector<Branch> branches;
    const std::string_view name = _chunks.find(chunk)->first;
    const Choices& choices = ChoicesOf(chunk);
    for (int arm = at < choices.armOf.size() ? choices.armOf[at] : -1; arm >= 0; arm = choices.arms[arm].within) {
        branches.push_back({name, choices.arms[arm].at, activation, choices.arms[arm].arm});
    }
    std::reverse(branches.begin(), branches.end());
    return branches;
}

// Names that follow a "." or a ":" are of fields, as is a text alone in brackets after a name, and those in texts and
// comments are of nothing.
const std::vector<StoryRun::Token>& StoryRun::TokensOf(const std::string& chunk) {
    if (const auto known = _names.find(chunk); known != _names.end()) {
        return known->second;
    }
    const std::string_view text = _chunks.at(chunk);
    std::vector<Token> names;
    int line = 1;
    bool isField = false;
    bool isMethod = false;
    // What stood last, but for space: a name; a name and then a lone "." or ":"; the keyword "function"; a lone "=";
    // a closing bracket.
    bool afterName = false;
    bool joins = false;
    bool isNamed = false;
    bool isAssigned = false;
    bool afterClose = false;
    // Within "local" or "for" and the names that they make; within the name of a function that "function" begins, or
    // within its parameters.
    bool declaring = false;
    bool afterDeclared = false;
    bool naming = false;
    bool inParameters = false;
    int braces = 0;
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
    const auto nextAfter = [&](std::size_t end) {
        return std::min(text.find_first_not_of(" \t\r\n", end), text.size());
    };
    const auto endOfOther = [&] {
        isField = isMethod = afterName = joins = isNamed = isAssigned = afterClose = false;
        declaring = afterDeclared = naming = false;
    };
    // The text alone in the brackets that open at `from`, and where they close; none for anything else there.
    const auto indexText = [&](std::size_t from) -> std::optional<std::pair<std::string_view, std::size_t>> {
        const std::size_t open = nextAfter(from + 1);
        if (open >= text.size() || (text[open] != '"' && text[open] != '\'')) {
            return std::nullopt;
        }
        const std::size_t close = text.find_first_of(Concat(std::string(1, text[open]), "\\\n"), open + 1);
        if (close == std::string_view::npos || text[close] != text[open]) {
            return std::nullopt;
        }
        const std::size_t end = nextAfter(close + 1);
        if (end >= text.size() || text[end] != ']') {
            return std::nullopt;
        }
        return std::pair(text.substr(open + 1, close - open - 1), end + 1);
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
            endOfOther();
        } else if (const std::size_t end = LongBracketEnd(text, at); end != std::string_view::npos) {
            skipTo(end);
            endOfOther();
        } else if (c == '[' && (afterName || afterClose)) {
            // An index: a constant text is a field, anything else leaves the field to a run.
            const auto index = indexText(at);
            const std::size_t end = index ? index->second : at + 1;
            const std::size_t next = nextAfter(end);
            if (index || afterName) {
                names.push_back({.name = index ? std::string(index->first) : "",
                                 .line = line,
                                 .isField = true,
                                 .isIndex = !index,
                                 .joins = afterName,
                                 .isKey = index && isAssignment(next),
                                 .next = next < text.size() ? text[next] : '\0',
                                 .end = end,
                                 .braces = braces});
            }
            skipTo(end);
            const bool isConstant = index.has_value();
            endOfOther();
            afterName = isConstant;
        } else if (IsNameStart(c)) {
            std::size_t end = at;
            while (end < text.size() && IsNamePart(text[end])) {
                ++end;
            }
            const std::size_t next = nextAfter(end);
            std::string name(text.substr(at, end - at));
            const bool isWord = !isField && IsKeyword(name);
            const bool isDeclared = !isField && !isWord && (declaring || inParameters);
            names.push_back({.name = std::move(name),
                             .line = line,
                             .isField = isField,
                             .isMethod = isMethod,
                             .isDeclared = isDeclared,
                             .joins = joins,
                             .isKey = isAssignment(next),
                             .isNamed = isNamed,
                             .isAssigned = isAssigned,
                             .next = next < text.size() ? text[next] : '\0',
                             .end = end,
                             .braces = braces});
            const std::string& made = names.back().name;
            isNamed = isWord && made == "function";
            naming = isNamed || (naming && !isWord);
            // "local function Name" makes a local as well.
            declaring = isWord && (made == "local" || made == "for" || (made == "function" && declaring));
            afterDeclared = isDeclared && !inParameters;
            skipTo(end);
            isField = isMethod = joins = isAssigned = afterClose = false;
            afterName = true;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            std::size_t end = at;
            while (end < text.size() && (IsNamePart(text[end]) || text[end] == '.')) {
                ++end;
            }
            skipTo(end);
            endOfOther();
        } else if (c == '.' || c == ':') {
            // Two dots join texts, three stand for the arguments; one, or a colon, names a field.
            const std::size_t end = text.find_first_not_of(c, at);
            isField = (end == std::string_view::npos ? text.size() : end) - at == 1;
            isMethod = isField && c == ':';
            joins = isField && afterName;
            afterName = isAssigned = afterClose = declaring = afterDeclared = false;
            skipTo(end);
        } else {
            if (!std::isspace(static_cast<unsigned char>(c))) {
                const bool listsMore = c == ',' && afterDeclared;
                inParameters = (inParameters || (c == '(' && naming)) && c != ')';
                endOfOther();
                declaring = listsMore;
                isAssigned = isAssignment(at);
                afterClose = c == ')' || c == ']';
                braces += c == '{' ? 1 : c == '}' && braces > 0 ? -1 : 0;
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
