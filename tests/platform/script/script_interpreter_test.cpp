/*
 * Runs Lua text through a ScriptInterpreter and checks what comes back: the message of an error,
 * the values handed to host functions, and the functions and tables that the host can reach. The
 * fixture gives each test an interpreter with a limit on instructions and on bytes, and two host
 * functions, Wait and Nested, that write into one shared list of strings. The tests of limits pass
 * a line of script to ErrorOf, which runs it as the second line of a chunk named story.lua, so an
 * expected message begins with "story.lua:2:". One test replaces the interpreter to set a limit of
 * time, and with it go the two host functions.
 */
#include "platform/script/script_interpreter.h"

#include <gmock/gmock.h>

#include "base/format.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// A host object that carries only a text, so that a test can tell which argument reached the
// function that made it.
class Clue final : public virtual Object {
public:
    explicit Clue(std::string name) : name(std::move(name)) {}

    std::string name;
};

class ClueFactory final : public ScriptModule {
public:
    std::map<std::string, HostFunction> Operations() override {
        // The text is read from args[0] for both f.Clue('fur') and f:Clue('glass'), so the module
        // that a colon passes along must be gone before the call gets here.
        return {{"Clue", [](const ScriptArguments& args) -> ScriptValue { return Make<Clue>(args[0].AsText()); }}};
    }
};

// Both host functions hold a pointer to the fixture and write into `heard`, so the order of its
// entries is the order in which the script made its calls.
class Script : public testing::Test {
protected:
    Script() {
        script->SetGlobal("Wait", [this](const ScriptArguments& args) {
            // A call without an argument is written down as "1.5" and Wait(44) as "44", which
            // tells an empty call from one with a number.
            heard.push_back(ToText(args.FloatOr(0, 1.5f)));
            return ScriptValue();
        });
        script->SetGlobal("Nested", [this](const ScriptArguments& args) {
            // A shared pointer to nothing still runs its deleter at the end of the scope. "closed"
            // is therefore written whether Call returns or throws, and would be absent if an error
            // jumped over the host's frames without running destructors.
            const auto closes = std::shared_ptr<void>(nullptr, [this](void*) { heard.push_back("closed"); });
            args[0].AsFunction()->Call();
            return ScriptValue();
        });
    }

    // The line comes second in its chunk, so that a right place can be told from one that is
    // simply the first line. One interpreter serves all the calls of a test, so each line also
    // shows that the failures before it left the interpreter usable.
    std::string ErrorOf(const std::string& secondLine) {
        try {
            script->Run("-- first line\n" + secondLine, "story.lua");
        } catch (const ScriptRunError& error) {
            return error.message();
        }
        // The tables of outcomes compare with this text to choose between the message of an error
        // and what Wait heard.
        return "no error";
    }

    // 4 << 20 is 4,194,304 bytes. A list of 100,000 values, which some lines build, has to fit in
    // that, since those lines are expected to end with the message about running too long.
    Ref<ScriptInterpreter> script = ScriptInterpreter::Create({.instructions = 1'000'000, .bytes = 4 << 20});
    std::vector<std::string> heard;
};

TEST_F(Script, AHostileLineGetsAnErrorWithItsPlaceAndTheInterpreterGoesOn) {
    // Level 0 of `error` adds no place in Lua, and the levels 2 and 3 used here point past the
    // chunk to its caller, yet each message still has to begin with the place in the script. A
    // table that holds itself, and one with the index 1e15, would not end or not fit if they were
    // copied item by item into a host list.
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
    // Each round passes through the host and back, so it uses the native stack as well as the
    // script's. It has to end as an error of the script and not as a crash.
    EXPECT_THAT(ErrorOf("local function f() Nested(f) end f()"), HasSubstr("overflow"));
    // The text is 7 long, floor(6.5) is 6, and 7 and 6 in binary have 6 in common, so Wait hears
    // "6". This needs string, math and bit32 to work after all the failures above.
    EXPECT_EQ(ErrorOf("Wait(bit32.band(#string.rep('x', 7), math.floor(6.5)))"), "no error");
    EXPECT_EQ(heard.back(), "6");
}

// The work of these lines lies inside library calls, where no instruction of the script is
// counted. string.rep('', 1e15) shows why the charge must come first: its result is empty, so a
// limit on memory would not stop it, while a plain loop over the count would turn 10^15 times.
TEST_F(Script, TheWorkOfALibraryFunctionCountsAgainstTheLimitBeforeItStarts) {
    // Three calls build a list of 100,000 numbers without a loop in the script.
    const std::string bigTable = "local t = table.pack(string.byte(string.rep('x', 100000), 1, -1)) ";
    // The patterns end in a letter that the text lacks, after many optional parts. With forty
    // times a? before it, each may take a letter or leave it, so a matcher that goes back over its
    // choices has 2^40 ways to try before it can say no.
    const std::string lines[] = {
        "string.rep('', 1e15)",
        "string.rep('', 1e15, '')",
        // A long text or separator a few times over, as much as a short one many times.
        "string.rep(string.rep('x', 100000), 100)",
        "string.rep('x', 100, string.rep(',', 100000))",
        "string.find(string.rep('a', 40), string.rep('a?', 40) .. string.rep('a', 40) .. 'b')",
        "string.match(string.rep('x', 3000), string.rep('.-', 6) .. 'y')",
        "for w in string.gmatch(string.rep('a', 100), string.rep('a?', 30) .. 'b') do end",
        "string.gsub(string.rep('a', 100), string.rep('a*', 8) .. 'b', '')",
        "string.find(string.rep('a', 200000), string.rep('a', 200000) .. 'b', 1, true)",
        "local s = string.rep('x', 100000) for i = 1, 20 do string.byte(s, 1, -1) end",
        bigTable + "table.sort(t)",
        bigTable + "for i = 1, 20 do table.insert(t, 1, i) end",
        bigTable + "for i = 1, 20 do table.remove(t, 1) end",
        bigTable + "for i = 1, 20 do table.concat(t) end",
        "local t = table.pack(string.byte(string.rep('x', 50000), 1, -1)) for i = 1, 40 do select('#', "
        "table.unpack(t)) end",
    };
    for (const std::string& line : lines) {
        EXPECT_THAT(ErrorOf(line), StartsWith("story.lua:2: the script runs for too long")) << line;
    }

    // What a script may well do still works, and what the library refuses it says as before.
    const struct {
        // Some of the sums: "mood" and "calm" give 4 + 4 * 10 = 44; each 'a  b ' has two runs of
        // blanks, so 2000 of them give 4000; 1000 times 'ab' with 999 commas is 2999; the numbers
        // 1 to 1000 have 2893 digits, and 999 commas make 3892.
        const char* line;
        // The first thing that Wait heard or, where the line fails, the whole message.
        const char* outcome;
    } fine[] = {
        {"local k, v = ('  mood = calm  '):match('^%s*(.-)%s*=%s*(.-)%s*$') Wait(#k + #v * 10)", "44"},
        {"Wait(select(2, string.rep('a  b ', 2000):gsub('%s+', ' ')))", "4000"},
        {"Wait(string.find(string.rep('ab', 5000) .. 'c', 'c', 1, true))", "10001"},
        {"local n = 0 for w in string.rep('one two ', 500):gmatch('%a+') do n = n + 1 end Wait(n)", "1000"},
        {"Wait(#string.rep('ab', 1000, ','))", "2999"},
        {"local t = {} for i = 1, 1000 do table.insert(t, 1, i) end table.sort(t) Wait(#table.concat(t, ','))", "3892"},
        {"string.find('x', '(')", "story.lua:2: unfinished capture"},
        {"('x'):rep()", "story.lua:2: bad argument #1 to 'rep' (number expected, got no value)"},
    };
    for (const auto& [line, outcome] : fine) {
        heard.clear();
        const std::string error = ErrorOf(line);
        // at(0) throws if a line ended without an error and without a call of Wait, so such a line
        // cannot pass unseen.
        EXPECT_EQ(error == "no error" ? heard.at(0) : error, outcome) << line;
    }
}

// No single call here is out of measure; it is the sum over the loop that must pass the limit.
// Twenty times s:upper() on 100,000 letters handles 2,000,000 of them, against a limit of
// 1,000,000 instructions.
TEST_F(Script, WorkThatGrowsWithTheInputIsCountedSoThatALoopOfItStopsOnTheInstructions) {
    // Each loop runs a few thousand instructions; what it reads, moves or writes is some millions.
    const std::string text = "local s = string.rep('x', 100000) ";
    // 65 is a value that string.char, math.max and bit32.bor all take, so one list serves every
    // line.
    const std::string list = "local t = {} for i = 1, 50000 do t[i] = 65 end ";
    // Values passed through `...` count as well: 40 turns that each hand on 40,000 values move
    // 1,600,000, with a handful of instructions a turn.
    const std::string lines[] = {
        text + "for i = 1, 20 do s:upper() end",
        text + "for i = 1, 20 do s:lower() end",
        text + "for i = 1, 20 do s:reverse() end",
        text + "for i = 1, 400 do s:sub(2) end",
        text + "for i = 1, 400 do string.format('%s', s) end",
        text + "for i = 1, 400 do local longer = s .. 'y' end",
        text + "for i = 1, 100 do table.concat({s, s, s}) end",
        text + "for i = 1, 100 do string.rep(s, 3) end",
        "local s = string.rep('1', 100000) for i = 1, 20 do tonumber(s) end",
        "local s = string.rep('x', 500) for i = 1, 200 do s:gsub('x', s) end",
        list + "for i = 1, 40 do select('#', unpack(t)) end",
        list + "for i = 1, 40 do table.maxn(t) end",
        list + "for i = 1, 100 do collectgarbage() end",
        list + "local function f(...) for i = 1, 40 do select(2, ...) end end f(table.unpack(t, 1, 40000))",
        list + "local function f(...) for i = 1, 40 do table.pack(...) end end f(table.unpack(t, 1, 20000))",
        list + "local function f(...) for i = 1, 40 do string.char(...) end end f(table.unpack(t, 1, 40000))",
        list +
            "local function f(...) for i = 1, 40 do math.max(...) bit32.bor(...) end end f(table.unpack(t, 1, 20000))",
        list + "local function f(...) for i = 1, 40 do assert(...) end end f(table.unpack(t, 1, 40000))",
        list + "local function f(...) for i = 1, 40 do local copy = {...} end end f(table.unpack(t, 1, 40000))",
        "local t = {} for i = 1, 300 do t[i] = string.rep('x', 1000) .. i end for i = 1, 20 do table.sort(t) end",
        // A number may come as its text, which the library reads as the number.
        "for i = 1, 40 do table.unpack({}, 1, '40000') end",
        text + "for i = 1, 20 do s:byte('1', '-1') end",
        "for i = 1, 20 do string.rep('x', '100000') end",
    };
    for (const std::string& line : lines) {
        EXPECT_THAT(ErrorOf(line), StartsWith("story.lua:2: the script runs for too long")) << line;
    }

    // The same work in the measure that a story takes still goes through.
    const struct {
        // The sums: 200 times 'Tock ' is 1000 letters, sub(6) leaves 995 and the format makes
        // 1001, 2996 in all. In the order of texts 'CLUE 99' comes last, and has 7 letters. select
        // gives 5 as its first value, then 2 and the largest index 9 make 16.
        const char* line;
        const char* outcome;
    } fine[] = {
        {"local s = ('Tock '):rep(200) Wait(#s:upper() + #s:sub(6) + #string.format('%s!', s))", "2996"},
        {"local t = {} for i = 1, 300 do t[i] = ('clue ' .. i):upper() end table.sort(t) Wait(#t[300])", "7"},
        {"Wait(select(2, unpack({4, 5, 6})) + select('#', 1, 2) + table.maxn({1, 2, [9] = 3}))", "16"},
    };
    for (const auto& [line, outcome] : fine) {
        heard.clear();
        const std::string error = ErrorOf(line);
        EXPECT_EQ(error == "no error" ? heard.at(0) : error, outcome) << line;
    }
}

TEST_F(Script, ACallThatMovesManyValuesInFewInstructionsIsStoppedInTime) {
    // Each passes on many values in a single instruction; unbounded, each line here takes seconds.
    script = ScriptInterpreter::Create({.time = std::chrono::milliseconds(500)});
    const std::string list = "local t = {} for i = 1, 200000 do t[i] = i end ";
    // 20,000 turns with 200,000 values each move 4,000,000,000 values, while the count of
    // instructions stays small. Here the clock has to stop the script.
    const std::string lines[] = {
        list + "local function f(...) for i = 1, 20000 do select('#', ...) end end f(table.unpack(t))",
        list + "local function f(n, ...) if n > 0 then return f(n - 1, ...) end end f(20000, table.unpack(t))",
        list +
            "local function f(...) return ... end local function g(...) for i = 1, 20000 do f(...) end end "
            "g(table.unpack(t))",
    };
    for (const std::string& line : lines) {
        EXPECT_THAT(ErrorOf(line), StartsWith("story.lua:2: the script takes too much time")) << line;
    }
    // The same 200,000 values passed on a single time are allowed, so it is the repetition that is
    // refused and not the number of arguments.
    EXPECT_EQ(ErrorOf(list + "local function f(...) return select('#', ...) end assert(f(table.unpack(t)) == 200000)"),
              "no error");
}

TEST_F(Script, RefusesBadSyntaxAndCompiledCode) {
    try {
        // Wait() on the first line is sound by itself. That nothing was heard afterwards shows
        // that the whole chunk is parsed before any of it runs.
        script->Run("Wait()\nif then", "story.lua");
        ADD_FAILURE() << "no error";
    } catch (const ScriptSyntaxException& error) {
        EXPECT_THAT(error.message(), StartsWith("story.lua:2:"));
    }
    EXPECT_TRUE(heard.empty());
    // A compiled Lua chunk begins with the escape byte and "Lua". It has to be refused as bad
    // syntax rather than loaded. The hex escape ends before the L, which is no hex digit.
    EXPECT_THROW(script->Run("\x1bLuaR", "story.lua"), ScriptSyntaxException);
}

// The empty Wait is heard as "1.5", then the error leaves through Nested, whose guard writes
// "closed", and Wait(2) is not reached. The message keeps the place where the error arose.
TEST_F(Script, AnErrorInANestedCallUnwindsTheHostProperly) {
    EXPECT_EQ(ErrorOf("Nested(function() Wait() error('no tea') end) Wait(2)"), "story.lua:2: no tea");
    EXPECT_THAT(heard, ElementsAre("1.5", "closed"));
}

TEST_F(Script, AHostFunctionFindsTheLinesThatHaveCalledIt) {
    std::vector<std::string> places;
    // The lambda holds `places` by reference, so it may be called only while this test runs.
    script->SetGlobal("Where", [&](const ScriptArguments&) {
        for (const ScriptRunError::Frame& frame : script->CallStack()) {
            places.push_back(frame.location);
        }
        return ScriptValue();
    });
    script->Run("function Inner()\n  Where()\nend\n\nNested(function() Inner() end)", "story.lua");
    EXPECT_THAT(places, ElementsAre("story.lua:2", "story.lua:5", "story.lua:5"));
}

TEST_F(Script, CollectingGarbageFreesWhatNoValueHoldsAndCountsWhatIsKept) {
    std::vector<std::size_t> counted;
    script->SetGlobal("Collect", [&](const ScriptArguments&) {
        counted.push_back(script->CollectGarbage());
        return ScriptValue();
    });
    const std::size_t bare = script->CollectGarbage();
    // `kept` is a global, so its 10,000 small tables are still held at the second count and
    // released before the third.
    script->Run("Collect() kept = {} for i = 1, 10000 do kept[i] = {i} end Collect() kept = nil Collect()", "a");
    ASSERT_EQ(counted.size(), 3U);
    // This asks for more than 32 bytes for each table, 320,000 in all. The checks that follow
    // leave 1000 bytes of room for what a run leaves behind.
    EXPECT_GT(counted[1], counted[0] + 10000 * 32);
    EXPECT_LT(counted[2], counted[0] + 1000);
    EXPECT_LT(script->CollectGarbage(), bare + 1000);
}

TEST_F(Script, AModuleTakesDotsAndColonsAndAListKeepsItsHoles) {
    // In Lua a colon passes the value before it as an extra first argument and a dot does not. The
    // nil between the two clues makes a hole in the list.
    script->Run("function Make(f) return {f.Clue('fur'), nil, f:Clue('glass'), later = function() Wait(3) end} end",
                "a");
    const ScriptValue made = script->FindFunction("Make")->Call({Make<ClueFactory>()});

    const std::vector<ScriptValue>& clues = made.AsTable().items;
    // The hole counts as an item, so the second clue stays at index 2 and does not move up.
    ASSERT_EQ(clues.size(), 3u);
    EXPECT_EQ(clues[0].AsObject<Clue>()->name, "fur");
    EXPECT_TRUE(clues[1].isNil());
    EXPECT_EQ(clues[2].AsObject<Clue>()->name, "glass");

    const Ref<ScriptFunction> later = made.AsTable()["later"].AsFunction();
    later->Call();
    EXPECT_THAT(heard, ElementsAre("3"));
    // A function may outlive its interpreter. A call then has to throw, as there is nothing left
    // to run it.
    script = nullptr;
    EXPECT_THROW(later->Call(), InvalidOperationException);
}

TEST_F(Script, AFunctionReachesWhatItsNamesHoldNowWithoutRunningAnything) {
    // Make runs twice, so `first` and `second` are two closures, each with a Tools table of its
    // own. Both were handed the one global Tools.Ask as `after`.
    script->Run(
        "Tools = {Ask = function() Wait(1) end, Count = 3, Steps = {function() Wait(4) end}}\n"
        "local function Make(after)\n"
        "    local Tools = {Ask = function() Wait(2) end}\n"
        "    return function() after() Tools.Ask() Wait() end\n"
        "end\n"
        "first, second = Make(Tools.Ask), Make(Tools.Ask)\n"
        "function Plain() return Tools end\n"
        "Aliases = {Wait = Wait}",
        "a");
    using Path = std::vector<std::optional<std::string>>;
    const Ref<ScriptFunction> first = script->FindFunction("first");
    // The one function that a path reaches.
    const auto only = [&](const Ref<ScriptFunction>& from, const Path& path) -> Ref<ScriptFunction> {
        // Reach gives no value when only a run could tell, and a list otherwise. That case, an
        // empty list and a list of several all come out as null here.
        const auto reached = from->Reach(path);
        return reached && reached->size() == 1 ? reached->front() : nullptr;
    };
    const Ref<ScriptFunction> handed = only(first, {"after"});
    const Ref<ScriptFunction> own = only(first, {"Tools", "Ask"});
    ASSERT_TRUE(handed && own);
    EXPECT_THAT(heard, testing::IsEmpty());
    // What it holds comes before a global of the same name; a field is the one of its own table.
    handed->Call();
    own->Call();
    EXPECT_THAT(heard, ElementsAre("1", "2"));
    // Two closures lead to the same function, so sameness goes by the function and not by the path
    // to it.
    EXPECT_TRUE(handed->Is(*only(script->FindFunction("second"), {"after"})));
    EXPECT_TRUE(only(first, {"Wait"})->Is(*script->FindFunction("Wait")));
    EXPECT_FALSE(own->Is(*handed));
    EXPECT_FALSE(first->Is(*script->FindFunction("second")));
    // Its identity tells the same apart as `Is` does.
    EXPECT_EQ(handed->identity(), only(script->FindFunction("second"), {"after"})->identity());
    EXPECT_EQ(only(first, {"Wait"})->identity(), script->FindFunction("Wait")->identity());
    EXPECT_NE(own->identity(), handed->identity());
    EXPECT_NE(first->identity(), script->FindFunction("second")->identity());
    // `_ENV` is among the names because the closure calls the global Wait, which Lua looks up
    // through `_ENV`. Plain uses only a global, so it holds nothing else.
    EXPECT_THAT(first->HeldNames(), testing::UnorderedElementsAre("after", "Tools", "_ENV"));
    EXPECT_THAT(script->FindFunction("Plain")->HeldNames(), ElementsAre("_ENV"));
    // A table stands for all that it holds, and so does an index that only a run knows.
    const Ref<ScriptFunction> plain = script->FindFunction("Plain");
    // The empty optional stands for an unknown index. Steps holds a single function, so the answer
    // is still one.
    const Ref<ScriptFunction> step = only(plain, {"Tools", "Steps", std::nullopt});
    ASSERT_TRUE(step);
    step->Call();
    EXPECT_THAT(heard, ElementsAre("1", "2", "4"));
    const auto global = plain->Reach({"Tools"});
    ASSERT_TRUE(global);
    // Ask and the function within Steps make two; Count is a number and adds none.
    EXPECT_EQ(global->size(), 2U);
    // Each path is known to lead to no function, which gives an empty list and not a missing one.
    // The Tools that `first` holds has no Count, and Make is local to the chunk, so neither
    // `first` nor the globals have it.
    for (const Path& path : std::vector<Path>{{"Tools", "Count"}, {"Missing"}, {"Make"}, {}, {std::nullopt}}) {
        EXPECT_THAT(first->Reach(path), testing::Optional(testing::IsEmpty())) << path.size();
    }
    // A name before the last that holds no table leaves the rest to a run.
    EXPECT_EQ(first->Reach({"Missing", "Ask"}), std::nullopt);
    EXPECT_EQ(first->Reach({"Tools", "Count", "Ask"}), std::nullopt);
    // Under a key, in any table: the globals' and the one that only a function holds.
    const std::vector<Ref<ScriptFunction>> asked = script->FunctionsHeldAs("Ask", true);
    // Make has run twice, but the Ask written in it captures nothing of its call, and both runs
    // count as one function beside the global one.
    ASSERT_EQ(asked.size(), 2U);
    EXPECT_TRUE(std::any_of(asked.begin(), asked.end(), [&](const auto& found) { return found->Is(*own); }));
    EXPECT_TRUE(std::any_of(asked.begin(), asked.end(), [&](const auto& found) { return found->Is(*handed); }));
    // Steps is a table, and the one function in it is found under the name of the table.
    EXPECT_EQ(script->FunctionsHeldAs("Steps", true).size(), 1U);
    EXPECT_THAT(script->FunctionsHeldAs("Missing", true), testing::IsEmpty());
    // What the globals hold under the key themselves may be left out, but not where another table holds it too.
    EXPECT_EQ(script->FunctionsHeldAs("Plain", true).size(), 1U);
    EXPECT_THAT(script->FunctionsHeldAs("Plain", false), testing::IsEmpty());
    for (const bool byGlobals : {true, false}) {
        // Wait is held by the globals and by Aliases, so it is found with either flag, and once
        // rather than twice.
        const std::vector<Ref<ScriptFunction>> waits = script->FunctionsHeldAs("Wait", byGlobals);
        ASSERT_EQ(waits.size(), 1U) << byGlobals;
        EXPECT_TRUE(waits.front()->Is(*script->FindFunction("Wait")));
    }
    script = nullptr;
    EXPECT_THROW(first->Reach({"after"}), InvalidOperationException);
}

}  // namespace
}  // namespace platform
