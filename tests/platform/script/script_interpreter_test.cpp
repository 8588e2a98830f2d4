#include "platform/script/script_interpreter.h"

#include <gmock/gmock.h>

#include "base/format.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class Clue final : public virtual Object {
public:
    explicit Clue(std::string name) : name(std::move(name)) {}

    std::string name;
};

class ClueFactory final : public ScriptModule {
public:
    std::map<std::string, HostFunction> Operations() override {
        return {{"Clue", [](const ScriptArguments& args) -> ScriptValue { return Make<Clue>(args[0].AsText()); }}};
    }
};

class Script : public testing::Test {
protected:
    Script() {
        script->SetGlobal("Wait", [this](const ScriptArguments& args) {
            heard.push_back(ToText(args.FloatOr(0, 1.5f)));
            return ScriptValue();
        });
        script->SetGlobal("Nested", [this](const ScriptArguments& args) {
            const auto closes = std::shared_ptr<void>(nullptr, [this](void*) { heard.push_back("closed"); });
            args[0].AsFunction()->Call();
            return ScriptValue();
        });
    }

    std::string ErrorOf(const std::string& secondLine) {
        try {
            script->Run("-- first line\n" + secondLine, "story.lua");
        } catch (const ScriptRunError& error) {
            return error.message();
        }
        return "no error";
    }

    Ref<ScriptInterpreter> script = ScriptInterpreter::Create({.instructions = 1'000'000, .bytes = 4 << 20});
    std::vector<std::string> heard;
};

TEST_F(Script, AHostileLineGetsAnErrorWithItsPlaceAndTheInterpreterGoesOn) {
    const char* lines[] = {
        "while true do end",
        "local s = 'x' while true do s = s .. s end",
        "local t = {} for i = 1, 1e9 do t[i] = ('x'):rep(1000) .. i end",
        "os.exit()",
        "io.open('save')",
        "load('return 1')()",
        "_G.pcall(error)",
        "setmetatable({}, {})",
        "Wait('soon')",
        "Wait(nil)",
        "local t = {} t[1] = t Wait(t)",
        "Wait({[1e15] = 1})",
        "error({})",
        "error('no place', 0)",
        "error('beyond the script', 2)",
        "local function f() error('beyond the script', 3) end f()",
        "local function f() Nested(f) end Nested(function() error('inside') end)",
    };
    for (const char* line : lines) {
        EXPECT_THAT(ErrorOf(line), StartsWith("story.lua:2:")) << line;
    }
    EXPECT_THAT(ErrorOf("local function f() Nested(f) end f()"), HasSubstr("overflow"));
    EXPECT_EQ(ErrorOf("Wait(bit32.band(#string.rep('x', 7), math.floor(6.5)))"), "no error");
    EXPECT_EQ(heard.back(), "6");
}

TEST_F(Script, RefusesBadSyntaxAndCompiledCode) {
    try {
        script->Run("Wait()\nif then", "story.lua");
        ADD_FAILURE() << "no error";
    } catch (const ScriptSyntaxException& error) {
        EXPECT_THAT(error.message(), StartsWith("story.lua:2:"));
    }
    EXPECT_TRUE(heard.empty());
    EXPECT_THROW(script->Run("\x1bLuaR", "story.lua"), ScriptSyntaxException);
}

TEST_F(Script, AnErrorInANestedCallUnwindsTheHostProperly) {
    EXPECT_EQ(ErrorOf("Nested(function() Wait() error('no tea') end) Wait(2)"), "story.lua:2: no tea");
    EXPECT_THAT(heard, ElementsAre("1.5", "closed"));
}

TEST_F(Script, AModuleTakesDotsAndColonsAndAListKeepsItsHoles) {
    script->Run("function Make(f) return {f.Clue('fur'), nil, f:Clue('glass'), later = function() Wait(3) end} end",
                "a");
    const ScriptValue made = script->FindFunction("Make")->Call({Make<ClueFactory>()});

    const std::vector<ScriptValue>& clues = made.AsTable().items;
    ASSERT_EQ(clues.size(), 3u);
    EXPECT_EQ(clues[0].AsObject<Clue>()->name, "fur");
    EXPECT_TRUE(clues[1].isNil());
    EXPECT_EQ(clues[2].AsObject<Clue>()->name, "glass");

    const Ref<ScriptFunction> later = made.AsTable()["later"].AsFunction();
    later->Call();
    EXPECT_THAT(heard, ElementsAre("3"));
    script = nullptr;
    EXPECT_THROW(later->Call(), InvalidOperationException);
}

}  // namespace
}  // namespace platform
