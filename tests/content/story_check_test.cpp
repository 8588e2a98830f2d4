// The check of the chapter scripts, on a room of the kit and a chapter that gets much wrong.
#include "base/format.h"
#include "content/content_fixture.h"
#include "content/inspect/check.h"
#include "story/script/runner/script_calls.h"

namespace calverin::content {
namespace {

using testing::HasSubstr;

constexpr const char* kRoom = R"(
    local location = require "kit.location"
    local m = require "kit.motion"
    location.scene("0009_Room", {
        size = {4, 4}, camera = {border = {{-9, -5}, {-9, 9}, {9, 9}, {9, -5}}},
        location.thing {"Lamp", at = {1, 1}, size = {1, 1, 1}, tappable = true, states = {{"Off"}, {"On"}}},
        location.point {"Door", at = {3, 3}},
        location.marker {"mission_action_2_0", at = {2, 2}},
        location.thing {"Fan", at = {3, 0}, size = {1, 1, 1}, look = "Dot",
            with.Animator {stateMachine = machine("Fan", {triggers = {Spin = {["Body/Look"] = m.spin()}}})},
            with.EngineAnimator {}, with.EngineAnimatedView {animator = "."}},
        node {"Calverin"},
    }))";

/// A story with what the game needs of it; each case spoils one function.
constexpr const char* kStory = R"(
function CreateChapter(f)
    return f.Chapter(1, 5, "t", {f.Character("Calverin", "n")}, {f.Location("0009_Room", {"0009_Room"})},
        {f.KeyPointPage(1, "p", {0})})
end
function CreateInvestigation(f)
    return f.Investigation(1, {f.Mission(1, "m", {0}, {f.SimpleAction()}, 1), f.Mission(2, "m", {1}, {f.ActionWithTimer(60, "w")}, 1)})
end
function CreateInteractiveEnvironment(f)
    local tap = f.InteractiveAction(function() WalkToObject("Calverin", "Lamp") end)
    return f.InteractiveEnvironment({f.InteractiveLocation("0009_Room", {f.InteractiveObject("Lamp", {{tap}})})})
end
function PrepareLocation() SetupLocation(function() SetState("Lamp", "Off") SetTo("Calverin", "Door") end) ChangeLocation("0009_Room") end
function StartInvestigation() StartDialog() Say("Calverin", "spec:Proud", "t") EndDialog() end
function ApplyMission1Action0() Walk("Calverin", "Door") SetState("Lamp", "On") ActionCompleted() end
function ApplyMission2Action0Start() MoveCamera("Lamp", 1) Play("Fan", "Spin") end
function ApplyMission2Action0TimeUp() end
function ApplyMission2Action0Completed() ActionCompleted() InvestigationCompleted() end
function ApplyMissionActionBeforeNextChapter() end
)";

/// The common animated emotions: only "Idea".
constexpr const char* kEmotions = R"(
    local m = require "kit.motion"
    sprite("Idea", {20, 20}, require("kit.draw").fill(require("kit.draw").rect(0, 0, 9, 9), "#ffcc00"))
    skeleton("CommonEmotions", {{"symbol", sprite = "Idea"}, animations = {
        AppearIdea = {symbol = m.pop {time = 0.1}}, IdleIdea = {symbol = m.pop {time = 0.1}},
        DisappearIdea = {symbol = m.vanish {time = 0.1}},
    }}))";

class StoryCheck : public ContentFixture {
protected:
    /// The problems once the first `replaced` of the story, or of the room, has become `by`, with `appended` after the
    /// story.
    std::vector<std::string> Check(const std::string& replaced = "", const std::string& by = "", bool inRoom = false,
                                   const std::string& appended = "") {
        std::string story = kStory + appended;
        std::string room = kRoom;
        if (!replaced.empty()) {
            std::string& text = inRoom ? room : story;
            const std::size_t at = text.find(replaced);
            EXPECT_NE(at, std::string::npos) << replaced;
            text.replace(at, replaced.size(), by);
        }
        Write("locations/0009_Room/Locations/0009_Room/room.lua", room);
        Write("locations/0009_Room/Locations/0009_Room/dots.lua", kDotSource);
        Write("scripts/common.lua", "");
        // The everyday face, and one that this chapter alone has.
        Write("characters/Calverin/Emotions/Calverin/portraits.lua", Portrait("Default"));
        Write("chapters/s01c05/Emotions/Calverin/s01c05/portraits.lua", Portrait("Proud"));
        Write("assets/Animations/Emotions/CommonEmotions/emotions.lua", kEmotions);
        Write("scripts/s01c05/script.lua", story);
        Build();
        Problems problems;
        CheckContent(catalogue, pack(), {"scripts", "locations"}, problems);
        return problems.Describe();
    }

    static std::string Portrait(const char* name) {
        return Concat(R"(sprite(")", name,
                      R"(", {20, 20}, require("kit.draw").fill(require("kit.draw").rect(0, 0, 9, 9), "#ff0000")))");
    }
};

TEST_F(StoryCheck, AStoryThatTheGameCanPlayAndReplayPasses) {
    EXPECT_THAT(Check(), testing::IsEmpty());
}

TEST_F(StoryCheck, ItFindsWhatWouldStallPlayOrLoseTheSceneOnReplay) {
    const struct {
        const char* replaced;
        const char* by;
        const char* problem;
        bool inRoom = false;
    } cases[] = {
        {R"(f.Character("Calverin", "n"))", R"(f.Character("Tock", "n"))", "does not cast \"Calverin\""},
        {R"({f.KeyPointPage(1, "p", {0})})", R"({f.KeyPointPage(1, "p", {2})})",
         "a key-point page with the dependencies {0}"},
        {R"(f.Mission(2, "m", {1})", R"(f.Mission(2, "m", {})", "mission 2 has no dependencies"},
        {R"(f.Mission(2, "m", {1})", R"(f.Mission(3, "m", {1})", "mission 3 stands where mission 2 belongs"},
        {"ApplyMission2Action0Completed", "ApplyMission2Action0Done", "no function ApplyMission2Action0Completed"},
        {R"(SetState("Lamp", "Off"))", R"(Customize("Lamp"))", "Customize cannot stand in SetupLocation"},
        {R"(SetState("Lamp", "On"))", R"(SetState("Lamp", "Blue"))", "SetState names in the state \"Blue\""},
        {R"(Walk("Calverin", "Door"))", R"(Walk("Calverin", "Window"))", "the point \"Window\", which 0009_Room lacks"},
        {R"(Walk("Calverin", "Door"))", R"(WalkToObject("Calverin", "Lamp"))", "WalkToObject is for taps"},
        {R"(WalkToObject("Calverin", "Lamp"))", "Delay(1)", "the tap on Lamp: Delay cannot stand in a tap"},
        {"EndDialog() end", "end", "StartInvestigation: leaves a dialog open"},
        {R"("spec:Proud")", R"("Proud")", "Calverin has no portrait \"Proud\""},
        {R"("spec:Proud")", R"("spec:Vain")", "Calverin has no portrait \"spec:Vain\""},
        {"ApplyMission2Action0TimeUp() end", "ApplyMission2Action0TimeUp() StartDialog() EndDialog() end",
         "ApplyMission2Action0TimeUp: shows a dialog"},
        {"ActionCompleted() InvestigationCompleted()", "ActionCompleted()", "InvestigationCompleted; 0 do"},
        {R"(ActionCompleted() end)", R"(ActionCompleted() InvestigationCompleted() end)", "closes the case before"},
        {R"(MoveCamera("Lamp", 1))", R"(ChangeLocation("0009_Room") Customize("Lamp"))",
         "Customize must come before the ChangeLocation"},
        {R"(MoveCamera("Lamp", 1))", "count = (count or 0) + 1", "changes the global count"},
        {R"(MoveCamera("Lamp", 1))", "Delay(math.random(3))", "calls math.random"},
        {R"(Play("Fan", "Spin"))", R"(Play("Fan", "Spin_Fast"))", "for the one-shot \"Spin_Fast\" the state machine"},
        {"\"mission_action_2_0\"", "\"mission_action_2_1\"", "has no marker \"mission_action_2_0\"", true},
        {"{9, 9}, {9, -5}", "{2, 9}, {2, -5}", "the camera's border must be convex and wider", true},
        {"{9, 9}, {9, -5}", "{0, 0}, {9, -5}", "the camera's border must be convex", true},
    };
    for (const auto& [replaced, by, problem, inRoom] : cases) {
        EXPECT_THAT(Check(replaced, by, inRoom), testing::Contains(HasSubstr(problem))) << by;
    }
}

// At the line that names it, so that the shipped story never plays a step that would be left out.
TEST_F(StoryCheck, AClipOrAnimatedEmotionThatTheContentLacksIsRefusedAtItsLine) {
    constexpr const char* kAt = "scripts/s01c05/script.lua:";
    constexpr const char* kPlay = R"(Play("Fan", "Spin"))";
    constexpr const char* kSay = R"(Say("Calverin", "spec:Proud", "t"))";
    const struct {
        const char* replaced;
        const char* by;
        const char* problem;
    } cases[] = {
        {kPlay, R"(Play("Fan", "Whirl"))",
         "16: ApplyMission2Action0Start: Play names with the clip \"Whirl\" the animated view \"Fan\", which "
         "0009_Room lacks"},
        {kPlay, R"(SetEnd("Fan", "Whirl"))", "16: ApplyMission2Action0Start: SetEnd names with the clip \"Whirl\""},
        {kPlay, R"(SetupAnim("Fan", "Whirl") Play("Fan"))",
         "16: ApplyMission2Action0Start: SetupAnim names with the clip \"Whirl\" the view \"Fan\""},
        {kPlay, R"(ShowAnimatedEmotion("Calverin", "Gloom"))",
         "16: ApplyMission2Action0Start: ShowAnimatedEmotion names the animated emotion \"Gloom\", whose animation "
         "AppearGloom the pack lacks"},
        {kPlay, R"(ShowAnimatedEmotion("Calverin", "spec:Idea"))",
         "16: ApplyMission2Action0Start: ShowAnimatedEmotion names the animated emotion \"spec:Idea\", whose "
         "animation AppearIdea the pack lacks"},
        {kSay, R"(Say("Calverin", "spec:Proud", "t", nil, nil, nil, "Gloom"))",
         "14: StartInvestigation: Say names the animated emotion \"Gloom\""},
    };
    for (const auto& [replaced, by, problem] : cases) {
        EXPECT_THAT(Check(replaced, by), testing::ElementsAre(testing::StartsWith(Concat(kAt, problem)))) << by;
    }
    for (const char* by : {R"(Play("Fan", "Spin") ShowAnimatedEmotion("Calverin", "Idea"))", R"(SetEnd("Fan"))"}) {
        EXPECT_THAT(Check(kPlay, by), testing::IsEmpty()) << by;
    }
    EXPECT_THAT(Check(kSay, R"(Say("Calverin", "spec:Proud", "t", nil, nil, nil, "Idea"))"), testing::IsEmpty());
}

// A tap may be cut short at any step, by another tap or by the casebook: what it switches off and on again in
// between would stay off. What it switches off for good, or only on, is its own business.
TEST_F(StoryCheck, ATapThatTakesInteractionAwayForAWhileIsRefusedAtItsLine) {
    constexpr const char* kTap = R"(WalkToObject("Calverin", "Lamp") end)";
    const struct {
        const char* by;
        const char* problem;
        const char* appended = "";
        bool refused = true;
    } cases[] = {
        {"SetAllInteractive(false)\n WalkToObject(\"Calverin\", \"Lamp\")\n SetAllInteractive(true) end",
         "scripts/s01c05/script.lua:10: the tap on Lamp: SetAllInteractive(false) is undone only at line 12"},
        {"SetInteractive(\"Lamp\", false) Parallel(function()\n SetInteractive(\"Lamp\", true) end) end",
         "scripts/s01c05/script.lua:10: the tap on Lamp: SetInteractive(\"Lamp\", false) is undone only at line 11"},
        {"\n SetLock(\"Lamp\", true) SetLock(\"Lamp\", false) end",
         "scripts/s01c05/script.lua:11: the tap on Lamp: SetLock(\"Lamp\", true) is undone only at line 11"},
        {"Delay(1) end", "scripts/s01c05/script.lua:10: the tap on Lamp: Delay cannot stand in a tap"},
        // Undone by another call that switches the same state back.
        {"SetInteractive(\"Lamp\", false)\n SetAllInteractive(true) end",
         "scripts/s01c05/script.lua:10: the tap on Lamp: SetInteractive(\"Lamp\", false) is undone only at line 11"},
        {"SetActive(\"Lamp\", false)\n SetActive(\"Lamp\", true) end",
         "scripts/s01c05/script.lua:10: the tap on Lamp: SetActive(\"Lamp\", false) is undone only at line 11"},
        // A window that opens, or a level, interrupts the tap that began it.
        {"ShowInputNameWindow() end", "scripts/s01c05/script.lua:10: the tap on Lamp: ShowInputNameWindow cannot"},
        {"PlayLevel() end", "scripts/s01c05/script.lua:10: the tap on Lamp: PlayLevel cannot"},
        {"OfferEnableNotifications() end",
         "scripts/s01c05/script.lua:10: the tap on Lamp: OfferEnableNotifications cannot"},
        {"Customize(\"Lamp\") end", "scripts/s01c05/script.lua:10: the tap on Lamp: Customize cannot"},
        // Switched off and back on where the tap may do it, on a branch that the check's run does not take, or in a
        // function of the chapter that it calls there.
        {"if skipped then\n SetInteractive(\"Lamp\", false)\n WalkToObject(\"Calverin\", \"Lamp\")\n "
         "SetInteractive(\"Lamp\", true) end end",
         "scripts/s01c05/script.lua:11: the tap on Lamp: SetInteractive(\"Lamp\", false) is undone only at line 13"},
        {"if skipped then\n SetAllInteractive(false) end\n WalkToObject(\"Calverin\", \"Lamp\")\n "
         "SetAllInteractive(true) end",
         "scripts/s01c05/script.lua:11: the tap on Lamp: SetAllInteractive(false) is undone only at line 13"},
        {"SetActive(\"Lamp\", false)\n WalkToObject(\"Calverin\", \"Lamp\")\n if skipped then\n "
         "SetActive(\"Lamp\", true) end end",
         "scripts/s01c05/script.lua:10: the tap on Lamp: SetActive(\"Lamp\", false) is undone only at line 13"},
        {"if skipped then\n Blink() end end",
         "scripts/s01c05/script.lua:11: the tap on Lamp: SetActive(\"Lamp\", false) is undone only at line 11",
         "function Blink() SetActive(\"Lamp\", false) WalkToObject(\"Calverin\", \"Lamp\") SetActive(\"Lamp\", true) "
         "end\n"},
        // Through a function of the chapter that is handed the flag, as it stands or on the way through another.
        {"if skipped then\n Toggle(false)\n WalkToObject(\"Calverin\", \"Lamp\")\n Lamp:Set(true) end end",
         "scripts/s01c05/script.lua:11: the tap on Lamp: SetInteractive(\"Lamp\", false) is undone only at line 13",
         "function Toggle(v) SetInteractive(\"Lamp\", v) end\nLamp = {}\nfunction Lamp:Set(on) Toggle(on) end\n"},
        // Each branch of one choice in turn: in a function called twice, or in a loop.
        {"if skipped then\n Switch(false)\n WalkToObject(\"Calverin\", \"Lamp\")\n Switch(true) end end",
         "scripts/s01c05/script.lua:11: the tap on Lamp: SetInteractive(\"Lamp\", false) is undone only at line 13",
         "function Switch(on) if on then SetInteractive(\"Lamp\", true) else SetInteractive(\"Lamp\", false) end "
         "end\n"},
        {"if skipped then for i = 1, 2 do if i == 1 then\n SetLock(\"Lamp\", true) WalkToObject(\"Calverin\", "
         "\"Lamp\") else\n "
         "SetLock(\"Lamp\", false) end end end end",
         "scripts/s01c05/script.lua:11: the tap on Lamp: SetLock(\"Lamp\", true) is undone only at line 12"},
        {"if skipped then\n Switch(false)\n WalkToObject(\"Calverin\", \"Lamp\")\n Switch(true) end end",
         "scripts/s01c05/script.lua:11: the tap on Lamp: SetInteractive(\"Lamp\", false) is undone only at line 13",
         "function Switch(on) if not on then SetInteractive(\"Lamp\", false) elseif on then SetInteractive(\"Lamp\", "
         "true) end end\n"},
        // A helper handed a constant flag takes only the branch that the flag picks: on, then off, lasts.
        {"Switch(true)\n WalkToObject(\"Calverin\", \"Lamp\")\n Switch(false) end", "",
         "function Switch(on) if on then SetInteractive(\"Lamp\", true) else SetInteractive(\"Lamp\", false) end "
         "end\n",
         false},
        {"if skipped then\n Switch(true)\n WalkToObject(\"Calverin\", \"Lamp\")\n Switch(false) end end", "",
         "function Switch(on) if on then SetInteractive(\"Lamp\", true) else SetInteractive(\"Lamp\", false) end "
         "end\n",
         false},
        {"if skipped then Lock(false)\n Lock(true) end end", "",
         "function Lock(off) if not off then SetLock(\"Lamp\", false) else SetLock(\"Lamp\", true) end end\n", false},
    };
    for (const auto& [by, problem, appended, refused] : cases) {
        if (refused) {
            EXPECT_THAT(Check(kTap, by, false, appended), testing::Contains(testing::StartsWith(problem))) << by;
        } else {
            EXPECT_THAT(Check(kTap, by, false, appended), testing::IsEmpty()) << by;
        }
    }
    // Behind a branch that the check's run does not take, and in a function of the chapter that the tap calls there.
    EXPECT_THAT(
        Check(kTap, "if skipped then\n AskName() end end", false, "function AskName() ShowInputNameWindow() end\n"),
        testing::Contains(testing::StartsWith(
            "scripts/s01c05/script.lua:11: the tap on Lamp: ShowInputNameWindow cannot stand in a tap: it "
            "opens a window, which interrupts the tap that runs it; AskName calls it")));
    // However many functions stand between.
    std::string chain;
    for (int index = 0; index < 30000; ++index) {
        chain += Concat("function F", index, "() F", index + 1, "() end\n");
    }
    EXPECT_THAT(
        Check(kTap, "if skipped then\n F0() end end", false, chain + "function F30000() ShowInputNameWindow() end\n"),
        testing::Contains(testing::StartsWith(
            "scripts/s01c05/script.lua:11: the tap on Lamp: ShowInputNameWindow cannot stand in a tap: it "
            "opens a window, which interrupts the tap that runs it; F0 calls it")));
    // As well in a function of the chapter that the tap reaches by another name than a global one: a local function
    // of the chapter, one held in a table, and one handed to a function as a value.
    const struct {
        const char* before;
        const char* branch;
        const char* after;
    } reached[] = {
        {"local function AskName() ShowInputNameWindow() end\n", "AskName()", ""},
        {"local AskName = function() ShowInputNameWindow() end\n", "AskName()", ""},
        {"", "Helpers.AskName()", "Helpers = {AskName = function() ShowInputNameWindow() end}\n"},
        {"", "Later(Helpers.AskName)",
         "Helpers = {AskName = function() ShowInputNameWindow() end}\nfunction Later(action) action() end\n"},
        // Another name for it, or for the call itself, made outside the tap, and a field that holds a local one.
        {"Helpers = {AskName = function() ShowInputNameWindow() end}\nlocal ask = Helpers.AskName\n", "ask()", ""},
        {"local ask = ShowInputNameWindow\n", "ask()", ""},
        {"Helpers = {AskName = function() ShowInputNameWindow() end}\n", "local tools = Helpers\n tools.AskName()", ""},
        {"local function AskName() ShowInputNameWindow() end\nHelpers = {Ask = AskName}\n", "Helpers.Ask()", ""},
        // A table handed on as a value, a method that calls another of its table, and a table that a call returns.
        {"", "Run(Helpers)",
         "Helpers = {AskName = function() ShowInputNameWindow() end}\nfunction Run(t) t.AskName() end\n"},
        {"", "Run(Find())",
         "Helpers = {AskName = function() ShowInputNameWindow() end}\nfunction Run(t) t.AskName() end\n"},
        {"", "Helpers:Ask()",
         "Helpers = {}\nfunction Helpers:Ask() self:Open() end\nfunction Helpers:Open() ShowInputNameWindow() end\n"},
        {"local Helpers = {}\nfunction Helpers:Ask() self:Open() end\nfunction Helpers:Open() ShowInputNameWindow() "
         "end\n",
         "Helpers:Ask()", ""},
        {"", "GetTools().AskName()",
         "Helpers = {AskName = function() ShowInputNameWindow() end}\nfunction GetTools() return Helpers end\n"},
        // A table that the tap builds, once set anew or given a field that only a run knows.
        {"", "local t = {Ask = function() end}\n t = Find()\n t.Ask()",
         "Helpers = {Ask = function() ShowInputNameWindow() end}\n"},
        {"", "local t = {Ask = function() end}\n t.Ask = Find()\n t.Ask()",
         "Helpers = {Ask = function() ShowInputNameWindow() end}\n"},
        {"", "local t = {}\n t.Ask = Helpers.Ask\n t.Ask()",
         "Helpers = {Ask = function() ShowInputNameWindow() end}\n"},
        // A global of the name of a local or a parameter, read after its block has ended.
        {"", "do local AskName = function() end end\n AskName()", "function AskName() ShowInputNameWindow() end\n"},
        {"", "if c then local AskName = Quiet else AskName() end",
         "function AskName() ShowInputNameWindow() end\nfunction Quiet() end\n"},
        {"", "Each(function(AskName) AskName() end)\n AskName()",
         "function AskName() ShowInputNameWindow() end\nfunction Each(fn) end\n"},
        // Read at an index: a constant text is a field, any other index any of what the table holds.
        {"", "Helpers[\"AskName\"]()", "Helpers = {AskName = function() ShowInputNameWindow() end}\n"},
        {"", "_G[ 'ShowInputNameWindow' ]()", ""},
        {"", "STEPS[1]()", "STEPS = {function() ShowInputNameWindow() end}\n"},
        {"", "STEPS[n]()", "STEPS = {{function() ShowInputNameWindow() end}}\n"},
        {"", "for _, s in ipairs(STEPS) do s() end", "STEPS = {function() ShowInputNameWindow() end}\n"},
        // Two functions that begin on one line are two, and so are two that also end on it.
        {"", "Helpers.AskName()",
         "Helpers = {Greet = function() end, AskName = function() ShowInputNameWindow() end}\n"},
        {"", "Helpers.Greet() Helpers.AskName()",
         "Helpers = {Greet = function() end, AskName = function()\n ShowInputNameWindow() end}\n"},
        // A field of a table that only a run knows, called in any form or handed on, where another table than the
        // globals holds the call or a function that makes it under that name.
        {"", "local s = \"x\" s.Open()", "string.Open = ShowInputNameWindow\n"},
        {"", "(\"x\"):Open()", "string.Open = ShowInputNameWindow\n"},
        {"", "local s = \"x\" s.ShowInputNameWindow()", "string.ShowInputNameWindow = ShowInputNameWindow\n"},
        {"", "local s = \"x\" Later(s.Open)",
         "string.Open = function() ShowInputNameWindow() end\nfunction Later(a) if skipped then a() end end\n"},
        {"", "local s = \"x\" Later(1, s.Open)",
         "string.Open = function() ShowInputNameWindow() end\nfunction Later(_, a) if skipped then a() end end\n"},
        {"", "local s = \"x\" s.Open[[y]]", "string.Open = function() ShowInputNameWindow() end\n"},
        {"", "local s = \"x\" s.Open[==[y]==]", "string.Open = function() ShowInputNameWindow() end\n"},
        {"", "local s = \"x\" s.Open --[[c]] ()", "string.Open = function() ShowInputNameWindow() end\n"},
        {"", "local s = \"x\" s.Open -- c\n ()", "string.Open = function() ShowInputNameWindow() end\n"},
        {"", "local s = \"x\" s.Open {}", "string.Open = function() ShowInputNameWindow() end\n"},
    };
    constexpr const char* kEnvironment =
        "function CreateInteractiveEnvironment(f)\n    local tap = "
        "f.InteractiveAction(function() WalkToObject(\"Calverin\", \"Lamp\") end)";
    const auto reaching = [&](const std::string& before, const std::string& branch) {
        return Concat(before,
                      "function CreateInteractiveEnvironment(f)\n    local tap = "
                      "f.InteractiveAction(function() if skipped then\n ",
                      branch, " end end)");
    };
    for (const auto& [before, branch, after] : reached) {
        EXPECT_THAT(Check(kEnvironment, reaching(before, branch), false, after),
                    testing::Contains(HasSubstr("the tap on Lamp: ShowInputNameWindow cannot stand in a tap")))
            << before << branch << after;
    }
    // A function that makes the tap, and calls in it a function that it was handed.
    EXPECT_THAT(Check(kEnvironment,
                      "function CreateInteractiveEnvironment(f)\n    local tap = "
                      "MakeTap(f, function() ShowInputNameWindow() end)",
                      false,
                      "function MakeTap(f, after)\n return f.InteractiveAction(function() if skipped then\n after() "
                      "end end) end\n"),
                testing::Contains(
                    HasSubstr("the tap on Lamp: ShowInputNameWindow cannot stand in a tap: it opens a window, which "
                              "interrupts the tap that runs it; after calls it")));
    // A field is the one of its own table, whatever the other tables hold under its name.
    for (const char* before : {"", "local "}) {
        const std::string tables = Concat(before, "Safe = {Open = function() end}\n", before,
                                          "Window = {Open = function() if never then ShowInputNameWindow() end end}\n");
        EXPECT_THAT(Check(kEnvironment, reaching(tables, "Safe.Open() Safe:Open() local safe = Safe safe.Open()")),
                    testing::IsEmpty())
            << before;
    }
    // Switched off and on in different branches of one choice, either of which the tap takes alone; an off in one
    // branch and the on after the whole choice are still a pair.
    EXPECT_THAT(Check(kTap,
                      "if c then\n SetInteractive(\"Lamp\", false) WalkToObject(\"Calverin\", \"Lamp\")\n elseif d "
                      "then SetAllInteractive(true) else\n SetInteractive(\"Lamp\", true) end\n "
                      "SetInteractive(\"Lamp\", true) end"),
                testing::ElementsAre(testing::StartsWith("scripts/s01c05/script.lua:11: the tap on Lamp: "
                                                         "SetInteractive(\"Lamp\", false) is undone only at line 14")));
    for (const char* lasting : {R"(SetInteractive("Lamp", false) end)", R"(SetLock("Lamp", false) end)",
                                R"(if c then SetInteractive("Lamp", false) else SetInteractive("Lamp", true) end end)",
                                "if c then SetActive(\"Lamp\", false) WalkToObject(\"Calverin\", \"Lamp\") elseif "
                                "e then if d then else SetActive(\"Lamp\", true) end end end",
                                R"(SetInteractive("Lamp", true) SetLock("Lamp", true) SetAllInteractive(false) end)",
                                R"(SetActive("Lamp", false) SetInteractive("Lamp", true) end)",
                                // The name of such a call as the key of a field, in a text or in a comment.
                                "local options = {Delay = 1, [\"PlayLevel\"] = 2}\n options.Customize = "
                                "[[ShowInputNameWindow()]] -- OfferEnableNotifications()\n end"}) {
        EXPECT_THAT(Check(kTap, lasting), testing::IsEmpty()) << lasting;
    }
    // A local or a parameter of the tap's own is not the global of its name, a method's table is its own, and of two
    // functions written on one line the one called is read.
    const struct {
        const char* by;
        const char* appended;
    } own[] = {
        {"local AskName = function() end\n AskName() end", "function AskName() ShowInputNameWindow() end\n"},
        {"Each(function(AskName) AskName() end) end",
         "function AskName() ShowInputNameWindow() end\nfunction Each(fn) fn(function() end) end\n"},
        {"for _, AskName in ipairs({}) do AskName() end end", "function AskName() ShowInputNameWindow() end\n"},
        {"Helpers.Greet() end", "Helpers = {Greet = function() end, AskName = function() ShowInputNameWindow() end}\n"},
        {"Safe:Go() end",
         "Safe = {}\nfunction Safe:Go() self:Open() end\nfunction Safe:Open() end\nWindow = {Open = function() "
         "ShowInputNameWindow() end}\n"},
        // A field of a table that only a run knows, read but not called, under the name of a call of the game.
        {"local o = {Delay = 1} if o.Delay then WalkToObject(\"Calverin\", \"Lamp\") end end", ""},
        {"Each(function(o) if o.Customize then end end) end", "function Each(fn) end\n"},
        {"local o = {Delay = 1} if (o.Delay) and (o.Delay + 1) > 0 then WalkToObject(\"Calverin\", \"Lamp\") end end",
         ""},
        // A table that the tap builds itself holds its own fields, whatever another table of the name holds.
        {"if skipped then\n local Helpers = {Ask = function() end}\n Helpers.Ask() end end",
         "Helpers = {Ask = function() ShowInputNameWindow() end}\n"},
        {"local Tools = {}\n function Tools.Ask() end\n Tools.Ask() Tools:Ask() end",
         "Helpers = {Ask = function() ShowInputNameWindow() end}\n"},
        {"local Tools = {Ask = Quiet} local tools = Tools tools.Ask() end",
         "function Quiet() end\nHelpers = {Ask = function() ShowInputNameWindow() end}\n"},
        // Switched off in a function that one branch calls, and on in another branch.
        {"if c then Dim() else SetInteractive(\"Lamp\", true) end end",
         "function Dim() SetInteractive(\"Lamp\", false) WalkToObject(\"Calverin\", \"Lamp\") end\n"},
        // Handed a flag that only a run knows, or none.
        {"if skipped then Toggle(on) WalkToObject(\"Calverin\", \"Lamp\") Toggle(true) Toggle() end end",
         "function Toggle(v) SetInteractive(\"Lamp\", v) end\n"},
        // Tables nested deeper than a recursion could follow.
        {"if skipped then X.Ask() T[n]() end end", "T = {} local t = T for i = 1, 300000 do t.n = {} t = t.n end\n"},
    };
    for (const auto& [by, appended] : own) {
        EXPECT_THAT(Check(kTap, by, false, appended), testing::IsEmpty()) << by;
    }
}

// Each call that the runtime has, by what it does: one whose step ends the tap that runs it as it begins, or one that
// switches a state off that a later call of the tap switches back, is refused in a tap and only there; the others are
// refused for neither, in a tap or in the story.
TEST_F(StoryCheck, EveryCallIsJudgedInATapByWhatItDoes) {
    enum Kind { Free, Breaks, SwitchesBack };
    const struct {
        const char* name;
        const char* arguments;
        Kind kind;
        /// For a state, those that switch it back on.
        const char* back = nullptr;
    } calls[] = {
        {"Walk", R"("Calverin", "Door")", Free},
        {"SetTo", R"("Calverin", "Door")", Free},
        {"StartDialog", "", Breaks},
        {"EndDialog", "", Free},
        {"SetupAnim", R"("Calverin", "Wave")", Free},
        {"Say", R"("Calverin", "spec:Proud", "t")", Free},
        {"SetActive", R"("Lamp", false)", SwitchesBack, R"("Lamp", true)"},
        {"Delay", "1", Breaks},
        {"Play", R"("Fan", "Spin")", Free},
        {"SetEnd", R"("Fan", "Spin")", Free},
        {"SetupLocation", R"(function() SetTo("Calverin", "Door") end)", Free},
        {"ChangeLocation", R"("0009_Room")", Breaks},
        {"MoveCamera", R"("Lamp", 1)", Free},
        {"CameraTo", R"("Lamp")", Free},
        {"InvestigationCompleted", "", Free},
        {"Parallel", R"(function() SetTo("Calverin", "Door") end)", Free},
        {"Sequence", R"(function() SetTo("Calverin", "Door") end)", Free},
        {"ShowChapterTitle", "", Free},
        {"ShowInputNameWindow", "", Breaks},
        {"ActionCompleted", "", Free},
        {"PlayLevel", "", Breaks},
        {"ShowLocationCaption", R"("t", "t")", Free},
        {"ZoomCamera", "1, 1", Free},
        {"MoveTo", R"("Fan", "Door", 1)", Free},
        {"ApplyAnim", R"("Calverin")", Free},
        {"ResetAnim", R"("Calverin")", Free},
        {"SetPlayerCharacter", R"("Calverin")", Free},
        {"OfferEnableNotifications", "", Breaks},
        {"FadeIn", "1", Breaks},
        {"FadeOut", "1", Breaks},
        {"Speech", R"("Calverin", {{"t"}})", Free},
        {"SetInteractive", R"("Lamp", false)", SwitchesBack, R"("Lamp", true)"},
        {"SetAllInteractive", "false", SwitchesBack, "true"},
        {"SetLock", R"("Lamp", true)", SwitchesBack, R"("Lamp", false)"},
        {"SetState", R"("Lamp", "On")", Free},
        {"ShowAnimatedEmotion", R"("Calverin", "Joy")", Free},
        {"WalkToObject", R"("Calverin", "Lamp")", Free},
        {"ShakeCamera", "1, 1, 10", Free},
        {"Customize", R"("Lamp")", Breaks},
        {"CleanCustomize", R"("Lamp")", Free},
        {"SetCustomizableLock", R"("Lamp", true)", SwitchesBack, R"("Lamp", false)"},
        {"CustomizableStatePlay", R"("Lamp", "Spin")", Free},
        {"TmpAction", "1", Free},
    };
    std::vector<std::string_view> listed;
    for (const auto& call : calls) {
        listed.push_back(call.name);
    }
    std::vector<std::string_view> known;
    for (const ScriptCallInfo& call : ScriptCalls()) {
        known.push_back(call.name);
    }
    ASSERT_THAT(listed, testing::UnorderedElementsAreArray(known)) << "a call of the runtime that this table lacks";
    constexpr const char* kTap = R"(WalkToObject("Calverin", "Lamp") end)";
    constexpr const char* kStoryStep = R"(Walk("Calverin", "Door"))";
    const auto inStory = [&](const std::string& snippet) { return Concat(kStoryStep, " ", snippet); };
    const auto refusals = [](const std::vector<std::string>& problems) {
        std::vector<std::string> found;
        for (const std::string& problem : problems) {
            if (problem.find("cannot stand in a tap") != std::string::npos ||
                problem.find("is undone only at line") != std::string::npos) {
                found.push_back(problem);
            }
        }
        return found;
    };
    std::string free;
    for (const auto& call : calls) {
        const std::string made = Concat(call.name, "(", call.arguments, ")");
        if (call.kind == Free) {
            free += made + " ";
            continue;
        }
        const std::string snippet = call.kind == Breaks ? made
                                                        : Concat(made, "\n WalkToObject(\"Calverin\", \"Lamp\")\n ",
                                                                 call.name, "(", call.back, ")");
        const std::string problem =
            call.kind == Breaks
                ? Concat("scripts/s01c05/script.lua:10: the tap on Lamp: ", call.name, " cannot stand in a tap")
                : Concat("scripts/s01c05/script.lua:10: the tap on Lamp: ", made, " is undone only at line 12");
        EXPECT_THAT(refusals(Check(kTap, snippet + " end")), testing::ElementsAre(testing::StartsWith(problem)))
            << snippet;
        EXPECT_THAT(refusals(Check(kStoryStep, inStory(snippet))), testing::IsEmpty()) << snippet;
        if (call.kind == Breaks) {
            // As well where the tap may make it, behind a branch that the check's run does not take.
            const std::string branch = Concat("if skipped then\n ", made, " end");
            EXPECT_THAT(refusals(Check(kTap, branch + " end")),
                        testing::ElementsAre(testing::StartsWith(Concat(
                            "scripts/s01c05/script.lua:11: the tap on Lamp: ", call.name, " cannot stand in a tap"))))
                << branch;
            EXPECT_THAT(refusals(Check(kStoryStep, inStory(branch))), testing::IsEmpty()) << branch;
        }
    }
    EXPECT_THAT(refusals(Check(kTap, free + "end")), testing::IsEmpty()) << free;
    EXPECT_THAT(refusals(Check(kStoryStep, inStory(free))), testing::IsEmpty()) << free;
}

}  // namespace
}  // namespace calverin::content
