// A run of a chapter's script in which every call of the game is written down instead of carried out, and every
// change of a global and every chance taken is noticed.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/sources/problems.h"
#include "platform/script/script_interpreter.h"
#include "story/script/runner/data_factory.h"
#include "story/script/runner/script_conversions.h"

namespace calverin::content {

struct ScriptCall {
    std::string operation;
    std::vector<std::string> texts;
    /// Made inside the function of a `SetupLocation`.
    bool isSetup = false;
    /// Of the chapter's script, where its innermost function made the call; 0 for a call that it made in none.
    int line = 0;

    const std::string& operator[](std::size_t index) const {
        static const std::string none;
        return index < texts.size() ? texts[index] : none;
    }
};

/// One branch of an `if`, `elseif` and `else` that a written call stands in: the `if` by where it is written and by
/// the call of its function that reaches it, and which of its branches, counted from 0.
struct Branch {
    std::string_view chunk;
    std::size_t at = 0;
    /// Each function of the scripts that the tap reaches counts its calls apart, the tap's own being 0.
    std::size_t activation = 0;
    int arm = 0;

    bool operator==(const Branch&) const = default;
};

/// A call of the game written in a function of the scripts, whether a run of it makes the call or not.
struct WrittenCall {
    std::string operation;
    /// Of the chapter's script, where the function names the call, or names the function of the scripts that makes
    /// it; 0 for a function written elsewhere.
    int line = 0;
    /// The function of the scripts that makes the call, named by the function; empty for a call that it names itself.
    std::string through;
    /// As the call is written: a text without its quotes, any other argument as it stands.
    std::vector<std::string> texts;
    /// The branches that it stands in, outermost first: in the tap, then in each function of the scripts on the way.
    std::vector<Branch> branches;

    /// Whether no run makes both: the two stand in different branches of one `if`.
    bool ExcludesEither(const WrittenCall& other) const;
};

class StoryRun {
public:
    /// Runs the common script and then the chapter's.
    StoryRun(const std::string& common, const std::string& chapter);

    /// What the script's function of that name makes, read as `Data`.
    template <class Data>
    Data Describe(const std::string& function) {
        const Ref<ScriptFunction> found = _script->FindFunction(function);
        if (!found) {
            throw ContentError(fmt::format("the script has no function {}", function));
        }
        return FromScript<Data>(found->Call({ScriptValue(MakeFactory())}));
    }

    /// The function of an interactive action that `Describe` made; null for another.
    Ref<ScriptFunction> TapOf(const Action& action) const;

    /// The calls written in the function, and in the functions of the scripts that it names, as far as those go:
    /// what a run of it may make on a branch that the check's run does not take.
    std::vector<WrittenCall> WrittenCalls(const Ref<ScriptFunction>& function);

    bool Defines(const std::string& function) { return _script->FindFunction(function) != nullptr; }

    /// The calls that the function makes, and the globals that it changes or the chances that it takes.
    std::vector<ScriptCall> Calls(const std::function<void()>& function);
    std::vector<ScriptCall> Calls(const std::string& function);

    const std::set<std::string>& misused() const { return _misused; }

private:
    struct Token {
        std::string name;
        int line = 0;
        /// After a "." or a ":", or a text in brackets after a name.
        bool isField = false;
        /// After a ":".
        bool isMethod = false;
        /// Brackets after a name that hold no text alone: an index that only a run knows. The name is empty.
        bool isIndex = false;
        /// A local or a parameter that it makes.
        bool isDeclared = false;
        /// A field of the name just before it, as in "Table.Name" or "Table:Name".
        bool joins = false;
        /// Before a "=": the name that an assignment or a field of a table sets.
        bool isKey = false;
        /// Right after "function": the name of the function that it begins.
        bool isNamed = false;
        /// Right after a lone "=".
        bool isAssigned = false;
        /// What stands after it, but for space.
        char next = '\0';
        /// Where it ends in its chunk.
        std::size_t end = 0;
        /// How many "{" are open where it stands.
        int braces = 0;
    };
    /// Where a function is written in its chunk: the tokens from its "function" to its "end".
    struct Body {
        int firstLine = 0;
        int lastLine = 0;
        std::size_t first = 0;
        std::size_t last = 0;
    };
    /// Orders bodies, or the first and last lines of one, by those lines.
    struct LinesBefore {
        static std::pair<int, int> LinesOf(const Body& body) { return {body.firstLine, body.lastLine}; }
        static std::pair<int, int> LinesOf(const std::pair<int, int>& lines) { return lines; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return LinesOf(a) < LinesOf(b);
        }
    };
    struct Reference;
    /// The fields of a table that a function builds itself, by what each holds.
    using Fields = std::map<std::string, Reference, std::less<>>;
    /// A name, with the fields of it that follow, that a function writes. None stands for a value that only a run
    /// knows: a local or a parameter of the function's own, what a call returns, or an index. No name at all stands
    /// for a function written in the function itself, whose calls are read with its text.
    struct Reference {
        std::vector<std::optional<std::string>> names;
        int line = 0;
        /// As written.
        std::string written;
        /// Where it ends in its chunk.
        std::size_t end = 0;
        /// Its first token.
        std::size_t at = 0;
        /// For a table that the function builds itself: the fields written into it so far. A field that it lacks is
        /// one that only a run knows.
        std::shared_ptr<Fields> fields;
        /// Called with a ":".
        bool isMethod = false;
        /// The parameters of the function that hold a constant there, with the constant.
        std::map<std::string, std::string, std::less<>> constants;
    };
    /// The branches of the chunk's `if`s, and the innermost that each token stands in.
    struct Choices {
        struct Arm {
            /// Where its `if` is written.
            std::size_t at = 0;
            int arm = 0;
            /// The branch that this one's `if` stands in; none for -1.
            int within = -1;
        };
        std::vector<Arm> arms;
        /// By token; -1 for one in no branch.
        std::vector<int> armOf;
    };

    Ref<ScriptModule> MakeFactory();
    /// The names that the chunk writes, with their lines, outside its texts and comments.
    const std::vector<Token>& TokensOf(const std::string& chunk);
    /// In the order of their lines, and of their ends for those on the same lines.
    const std::vector<Body>& BodiesOf(const std::string& chunk);
    const Choices& ChoicesOf(const std::string& chunk);
    /// The branches that the token at `at` of the chunk stands in, outermost first.
    std::vector<Branch> BranchesAt(const std::string& chunk, std::size_t at, std::size_t activation);
    /// What a call passes to a function, by position, as `WrittenCall::texts` holds it where it is a constant, and
    /// none where only a run knows it.
    using Constants = std::vector<std::optional<std::string>>;

    /// The names that the function reads, calls or hands on, but not those that it sets; its parameters hold the
    /// constants that it is handed.
    std::vector<Reference> ReferencesIn(const ScriptFunction& function, const Constants& constants);
    /// Whether the name that ends at `end` of the chunk is called there.
    bool IsCalledAt(const std::string& chunk, std::size_t end) const;
    /// Whether what the reference stands for is handed to a call as it is.
    bool IsHandedOnAt(const std::string& chunk, const Reference& reference);
    /// The arguments of the call that the reference makes, as `WrittenCall::texts` holds them, each with whether it is
    /// a constant: a text, a number, true or false as written, or a parameter that holds one.
    std::vector<std::pair<std::string, bool>> ArgumentsOf(const std::string& chunk, const Reference& reference) const;
    /// The call of the game that the function is; empty for another.
    std::string_view CallOf(const ScriptFunction& function) const;
    /// The functions that the reference stands for where the function writes it.
    std::vector<Ref<ScriptFunction>> ReachedBy(const ScriptFunction& function, const Reference& reference);
    HostFunction Record(std::string_view name);
    int LineOfChapter() const;
    HostFunction Compose(std::string_view name);

    Ref<ScriptInterpreter> _script;
    std::map<std::string, std::string, std::less<>> _chunks;
    std::map<std::string, std::vector<Token>, std::less<>> _names;
    std::map<std::string, std::vector<Body>, std::less<>> _bodies;
    std::map<std::string, Choices, std::less<>> _choices;
    /// By the identity of the function that each is bound to.
    std::map<const void*, std::pair<std::string_view, Ref<ScriptFunction>>> _gameCalls;
    std::vector<std::pair<Action, Ref<ScriptFunction>>> _taps;
    std::vector<ScriptCall> _calls;
    std::set<std::string> _misused;
    int _setupDepth = 0;
};

}  // namespace calverin::content
