/*
 * Runs Lua scripts through the embedded runner and checks which calls reach the story, which are
 * refused and what gets logged. The StoryScript fixture binds a WalkRecorder as the character
 * controller, so a script's walks turn into notes and into tasks that the test ends by hand. Init
 * runs the script's text and returns the task built from its calls, which Outcome then executes;
 * data tests call a getter after Init, which runs a function of the script and converts its result
 * into records. The tests at the end drive Dialog directly, without a script.
 */
#include <gtest/gtest.h>

#include "game_harness/log_capture.h"
#include "game_harness/task_fixtures.h"
#include "platform/script/script_interpreter.h"
#include "presentation/animation/entity_animation.h"
#include "presentation/scene/navigation/navigation.h"
#include "story/chapter/chapter_data.h"
#include "story/investigation/investigation_data.h"
#include "story/location/interactive/interactive_data.h"
#include "story/script/api/live_script_api.h"
#include "story/script/character/character.h"
#include "story/script/character/character_controller.h"
#include "story/script/dialog/dialog.h"
#include "story/script/runner/embedded_script_api_invoker.h"
#include "story/script/runner/embedded_script_runner.h"
#include "story/script/runner/script_calls.h"

namespace calverin {
namespace {

/// Notes each walk as it starts, and leaves it to the test to end it.
class WalkRecorder final : public Controller, public ICharacterController {
public:
    // The two lists fill at different moments: walks when a call creates its task, started when
    // that task is executed. A walk that waits for its turn is therefore in walks but not yet in
    // started.
    std::vector<std::string> started;
    std::vector<Ref<ScriptedTask>> walks;

    Ref<ITask> CreateWalkToPoint(std::string_view uid, std::string point, Ref<IEntityAnimation> animation, float speed,
                                 bool animate) override {
        // The note reads uid, point, animation, speed and whether to animate, so Walk('A', 'q',
        // 2.5) gives "A>q - 2.5 True", where the dash stands for no animation. An empty uid throws
        // here, before a walk is recorded.
        const std::string note = Concat(RequireNotEmpty(uid, "uid"), ">", point, " ",
                                        animation ? animation->uid() : "-", " ", speed, " ", animate);
        const Ref<ScriptedTask> walk = walks.emplace_back(Make<ScriptedTask>());
        // The note is copied into the callback because the callback runs after this method has
        // returned. It also holds a plain pointer to the recorder, which must still exist when the
        // walk starts.
        walk->onExecute = [this, note] { started.push_back(note); };
        return walk;
    }
    Ref<ICharacter> GetCharacter(std::string_view uid) const override {
        return Make<Character>(std::string(uid), "Name");
    }
    Ref<ITask> CreateResetAnim(std::string_view uid) override {
        RefuseStiff(uid);
        // An empty sequence ends by itself, so a script that resets an animation moves on without
        // the test having to end anything.
        return Make<TaskSequence>();
    }

    // The method returns a reference and the recorder keeps no cast to refer to, so it throws
    // where its neighbours can return null.
    const Ref<ICharacters>& characters() const override { throw NotImplementedException(); }
    void InitCharacters(const std::vector<Ref<ICharacter>>&) override {}
    void ClearCharacters() override {}
    void WalkToPoint(std::string_view, std::string, TaskDidExecuteCallback) override {}
    Ref<ITask> CreateChangePlayerCharacter(std::string) override { return nullptr; }
    Ref<ITask> CreateWalkToObject(std::string_view, std::string, Ref<IEntityAnimation>, float, bool) override {
        return nullptr;
    }
    Ref<ITask> CreateApplyAnim(std::string_view uid, Ref<IEntityAnimation>) override {
        RefuseStiff(uid);
        return nullptr;
    }
    Ref<ITask> CreateCharacterMove(std::vector<PathNodeData>, const Ref<ICharacter>&, Vec2,
                                   Ref<IEntityAnimation>) override {
        return nullptr;
    }
    Ref<ITask> CreateShowCharacterInputNameWindow(Ref<IPlayer>, bool) override { return nullptr; }

private:
    LogSection defaultLogSection() const override { return LogSection::Character; }
    /// "Stiff" has no figure that can be animated.
    static void RefuseStiff(std::string_view uid) {
        if (uid == "Stiff") {
            throw InvalidOperationException("Character Stiff has no animated view.");
        }
    }
};

// Gives each test its own container, recorder and log capture. The capture is declared first, so
// it is there before the other two are made and goes after them.
class StoryScript : public testing::Test {
protected:
    StoryScript() {
        // Animations are built by the real factory, so SetupAnim is tested with real models, while
        // the characters are played by the recorder.
        container->BindSingleton<IAnimationModelFactory, AnimationModelFactory>().BindTo<ICharacterController>(cast);
    }

    // Making a runner does not run the script; that waits for Init. The second text is a common
    // script whose functions share the globals of the first.
    Ref<IEmbeddedScriptRunner> Runner(std::string script, std::string common = {}) {
        return Make<EmbeddedScriptRunner>(std::move(script), std::move(common),
                                          container->Resolve<EmbeddedScriptApiFactory>());
    }

    /// Plays the script, ending the walks in the order in which they were asked for.
    std::vector<std::string> Play(std::string script) {
        // Init has run the whole script by the time it returns, so every walk is already created;
        // Outcome then starts the first of them.
        const Outcome outcome(Runner(std::move(script))->Init());
        // Ending one walk starts the next, so going through them in the order of their creation
        // plays a plain script to its end. Taking the list out of the recorder leaves it empty for
        // another Play in the same test.
        for (const Ref<ScriptedTask>& walk : std::exchange(cast->walks, {})) {
            walk->Succeed();
        }
        // A call that failed and was logged does not fail the script as a whole, so this holds for
        // scripts with mistakes in them as well.
        EXPECT_TRUE(outcome.succeeded());
        return std::exchange(cast->started, {});
    }

    // Turns the absence of an exception into a text, so that a call wrongly accepted shows up as a
    // mismatch in the comparison.
    static std::string MessageOf(const Action& action) {
        try {
            action();
        } catch (const Exception& exception) {
            return exception.message();
        }
        return "no error";
    }

    using Notes = std::vector<std::string>;

    LogCapture log;
    TestContainer container;
    Ref<WalkRecorder> cast = Make<WalkRecorder>();
};

TEST_F(StoryScript, DefaultsStandForArgumentsThatAreLeftOut) {
    // Without a speed and a flag the walk goes at 1 and animates. A fifth argument is ignored.
    EXPECT_EQ(Play("Walk('A', 'p') Walk('A', 'q', 2.5) Walk('A', 'r', 3, false, 'extra')"),
              (Notes{"A>p - 1 True", "A>q - 2.5 True", "A>r - 3 False"}));
    for (const char* call :
         {"Delay()", "Walk('A', 'p', nil)", "SetActive('Door')", "Parallel(1)", "Speech('A', {1})"}) {
        EXPECT_NE(MessageOf([&] { Runner(Concat("\n", call))->Init(); }).find("script.lua:2:"), std::string::npos)
            << call;
    }
}

// No number of seconds, speed, zoom or strength is infinite or not a number: a wait for ever would hold the story with
// the player's input off. Each such parameter of the calls refuses them at the call, as it refuses a text.
TEST_F(StoryScript, EveryNumberOfTheCallsMustBeFinite) {
    // In Lua 1/0 is infinity and 0/0 is not a number. 1e39 is finite as Lua's double but lies
    // beyond a float's largest value, about 3.4e38, and becomes infinite when narrowed, so the
    // check has to look at the narrowed value. 2^31 is 2147483648, one more than a 32-bit int can
    // hold, and is refused as no integer.
    const struct {
        const char* call;
        const char* error;
    } cases[] = {
        {"Delay(1/0)", "in Delay: a finite number expected, got inf"},
        {"Delay(0/0)", "in Delay: a finite number expected, got nan"},
        {"Walk('A', 'p', 1/0)", "in Walk: a finite number expected, got inf"},
        {"WalkToObject('A', 'Desk', 0/0)", "in WalkToObject: a finite number expected, got nan"},
        {"ShowAnimatedEmotion('A', 'Idea', 1/0)", "in ShowAnimatedEmotion: a finite number expected, got inf"},
        {"MoveTo('A', 'p', 1e39)", "in MoveTo: a finite number expected, got inf"},
        {"MoveCamera('A', -1/0)", "in MoveCamera: a finite number expected, got -inf"},
        {"MoveCamera('A', 1, 0/0)", "in MoveCamera: a finite number expected, got nan"},
        {"MoveCamera('A', 1, 1, 1/0)", "in MoveCamera: a finite number expected, got inf"},
        {"CameraTo('A', 1/0)", "in CameraTo: a finite number expected, got inf"},
        {"CameraTo('A', 1, 0/0)", "in CameraTo: a finite number expected, got nan"},
        {"ZoomCamera(1/0, 1)", "in ZoomCamera: a finite number expected, got inf"},
        {"ZoomCamera(1, 0/0)", "in ZoomCamera: a finite number expected, got nan"},
        {"ShakeCamera(1/0, 1, 10)", "in ShakeCamera: a finite number expected, got inf"},
        {"ShakeCamera(1, 0/0, 10)", "in ShakeCamera: a finite number expected, got nan"},
        {"ShakeCamera(1, 1, 2^31)", "in ShakeCamera: integer expected, got number"},
        {"FadeIn(1/0)", "in FadeIn: a finite number expected, got inf"},
        {"FadeOut(0/0)", "in FadeOut: a finite number expected, got nan"},
    };
    for (const auto& [call, error] : cases) {
        // A plain variable for the lambda to capture, as not every compiler lets a lambda capture
        // a structured binding.
        const char* script = call;
        // The refusal comes from Init, while the script is running, and not from executing the
        // task that it would return.
        const std::string message = MessageOf([&] { Runner(script)->Init(); });
        EXPECT_NE(message.find(Concat("script.lua:1: ", error)), std::string::npos) << call << ": " << message;
    }
    // The counterpart to 1e39 above: 1e38 still fits a float and is accepted.
    EXPECT_EQ(Play("Walk('A', 'p', 1e38)"), Notes{"A>p - 1e+38 True"});
}

// Each parameter of each call that takes any refuses a value of another kind at its line, before the call does
// anything; StartDialog, EndDialog, ActionCompleted, InvestigationCompleted, ShowChapterTitle, ShowInputNameWindow and
// OfferEnableNotifications take none. A number stands for its text, as Lua itself has it.
TEST_F(StoryScript, EachParameterOfTheCallsRefusesAValueOfAnotherKind) {
    // A row puts a value of the wrong kind in one place, so the error must come from that
    // parameter. Conversions that Lua would make are not made here: the text '1' is no number for
    // Delay, and 1 is no boolean for SetInteractive. Speech takes a list of lists of texts, hence
    // its rows for the list, for an entry in it and for a text within an entry.
    const struct {
        const char* call;
        const char* error;
    } cases[] = {
        {"Parallel(5)", "in Parallel: function expected, got number"},
        {"Sequence('steps')", "in Sequence: function expected, got string"},
        {"Delay('1')", "in Delay: number expected, got string"},
        {"Walk({}, 'p')", "in Walk: string expected, got table"},
        {"Walk('A', {})", "in Walk: string expected, got table"},
        {"Walk('A', 'p', 'fast')", "in Walk: number expected, got string"},
        {"Walk('A', 'p', 1, 'no')", "in Walk: boolean expected, got string"},
        {"WalkToObject({}, 'Desk')", "in WalkToObject: string expected, got table"},
        {"WalkToObject('A', {})", "in WalkToObject: string expected, got table"},
        {"WalkToObject('A', 'Desk', 'fast')", "in WalkToObject: number expected, got string"},
        {"WalkToObject('A', 'Desk', 1, 'no')", "in WalkToObject: boolean expected, got string"},
        {"SetupAnim({}, 'Hop')", "in SetupAnim: string expected, got table"},
        {"SetupAnim('A', {})", "in SetupAnim: string expected, got table"},
        {"SetupAnim('A', 'Hop', 5)", "in SetupAnim: table expected, got number"},
        {"ApplyAnim({})", "in ApplyAnim: string expected, got table"},
        {"ResetAnim(true)", "in ResetAnim: string expected, got boolean"},
        {"SetPlayerCharacter({})", "in SetPlayerCharacter: string expected, got table"},
        {"Say({}, 'Default', 'key')", "in Say: string expected, got table"},
        {"Say('A', {}, 'key')", "in Say: string expected, got table"},
        {"Say('A', 'Default', {})", "in Say: string expected, got table"},
        {"Say('A', 'Default', 'key', {})", "in Say: string expected, got table"},
        {"Say('A', 'Default', 'key', 'B', {})", "in Say: string expected, got table"},
        {"Say('A', 'Default', 'key', 'B', 'name', {})", "in Say: string expected, got table"},
        {"Say('A', 'Default', 'key', 'B', 'name', 'Default', {})", "in Say: string expected, got table"},
        {"Say('A', 'Default', 'key', 'B', 'name', 'Default', 'Joy', 'yes')", "in Say: boolean expected, got string"},
        {"Say('A', 'Default', 'key', 'B', 'name', 'Default', 'Joy', true, 'yes')",
         "in Say: boolean expected, got string"},
        {"Speech({}, {})", "in Speech: string expected, got table"},
        {"Speech('A', 'key')", "in Speech: table expected, got string"},
        {"Speech('A', {'key'})", "in Speech: table expected, got string"},
        {"Speech('A', {{{}}})", "in Speech: string expected, got table"},
        {"ShowAnimatedEmotion({}, 'Idea', 1)", "in ShowAnimatedEmotion: string expected, got table"},
        {"ShowAnimatedEmotion('A', {}, 1)", "in ShowAnimatedEmotion: string expected, got table"},
        {"ShowAnimatedEmotion('A', 'Idea', 'long')", "in ShowAnimatedEmotion: number expected, got string"},
        {"SetTo({}, 'p')", "in SetTo: string expected, got table"},
        {"SetTo('A', {})", "in SetTo: string expected, got table"},
        {"MoveTo({}, 'p')", "in MoveTo: string expected, got table"},
        {"MoveTo('A', {})", "in MoveTo: string expected, got table"},
        {"MoveTo('A', 'p', 'soon')", "in MoveTo: number expected, got string"},
        {"SetActive({}, true)", "in SetActive: string expected, got table"},
        {"SetActive('Door', 'yes')", "in SetActive: boolean expected, got string"},
        {"SetState({}, 'Open')", "in SetState: string expected, got table"},
        {"SetState('Door', {})", "in SetState: string expected, got table"},
        {"Play({}, 'Hop')", "in Play: string expected, got table"},
        {"Play('A', {})", "in Play: string expected, got table"},
        {"SetEnd({}, 'Hop')", "in SetEnd: string expected, got table"},
        {"SetEnd('A', {})", "in SetEnd: string expected, got table"},
        {"SetAllInteractive('yes')", "in SetAllInteractive: boolean expected, got string"},
        {"SetInteractive({}, true)", "in SetInteractive: string expected, got table"},
        {"SetInteractive('Desk', 1)", "in SetInteractive: boolean expected, got number"},
        {"SetLock({}, true)", "in SetLock: string expected, got table"},
        {"SetLock('Desk', 'no')", "in SetLock: boolean expected, got string"},
        {"SetCustomizableLock({}, true)", "in SetCustomizableLock: string expected, got table"},
        {"SetCustomizableLock('Chair', 'no')", "in SetCustomizableLock: boolean expected, got string"},
        {"Customize({})", "in Customize: string expected, got table"},
        {"CleanCustomize({})", "in CleanCustomize: string expected, got table"},
        {"CustomizableStatePlay({}, 'Rock')", "in CustomizableStatePlay: string expected, got table"},
        {"CustomizableStatePlay('Chair', {})", "in CustomizableStatePlay: string expected, got table"},
        {"SetupLocation(5)", "in SetupLocation: function expected, got number"},
        {"ChangeLocation({})", "in ChangeLocation: string expected, got table"},
        {"ShowLocationCaption({}, 'late')", "in ShowLocationCaption: string expected, got table"},
        {"ShowLocationCaption('study', {})", "in ShowLocationCaption: string expected, got table"},
        {"MoveCamera({}, 1)", "in MoveCamera: string expected, got table"},
        {"MoveCamera('A', 'slow')", "in MoveCamera: number expected, got string"},
        {"MoveCamera('A', 1, 'near')", "in MoveCamera: number expected, got string"},
        {"MoveCamera('A', 1, 1, 'slow')", "in MoveCamera: number expected, got string"},
        {"MoveCamera('A', 1, 1, 1, 'yes')", "in MoveCamera: boolean expected, got string"},
        {"CameraTo({})", "in CameraTo: string expected, got table"},
        {"CameraTo('A', 'fast')", "in CameraTo: number expected, got string"},
        {"CameraTo('A', 1, 'near')", "in CameraTo: number expected, got string"},
        {"CameraTo('A', 1, 1, 'yes')", "in CameraTo: boolean expected, got string"},
        {"ZoomCamera('near', 1)", "in ZoomCamera: number expected, got string"},
        {"ZoomCamera(1, 'slow')", "in ZoomCamera: number expected, got string"},
        {"ZoomCamera(1, 1, 'yes')", "in ZoomCamera: boolean expected, got string"},
        {"ShakeCamera('long', 1, 10)", "in ShakeCamera: number expected, got string"},
        {"ShakeCamera(1, 'hard', 10)", "in ShakeCamera: number expected, got string"},
        {"ShakeCamera(1, 1, 'many')", "in ShakeCamera: integer expected, got string"},
        {"ShakeCamera(1, 1, 10, 'yes')", "in ShakeCamera: boolean expected, got string"},
        {"ShakeCamera(1, 1, 10, true, 'no')", "in ShakeCamera: boolean expected, got string"},
        {"ShakeCamera(1, 1, 10, true, false, {})", "in ShakeCamera: string expected, got table"},
        {"FadeIn('slow')", "in FadeIn: number expected, got string"},
        {"FadeOut('slow')", "in FadeOut: number expected, got string"},
        {"PlayLevel('yes')", "in PlayLevel: boolean expected, got string"},
        {"TmpAction('five')", "in TmpAction: integer expected, got string"},
    };
    for (const auto& [call, error] : cases) {
        const char* script = call;
        const std::string message = MessageOf([&] { Runner(script)->Init(); });
        EXPECT_NE(message.find(Concat("script.lua:1: ", error)), std::string::npos) << call << ": " << message;
    }
    // The one conversion allowed: the numbers 7 and 8 arrive as the texts "7" and "8".
    EXPECT_EQ(Play("Walk(7, 8)"), Notes{"7>8 - 1 True"});
}

/// The functions that a script finds among its globals.
std::set<std::string> GlobalFunctions(ScriptInterpreter& script) {
    std::set<std::string> names;
    script.SetGlobal("__Note", [&](const ScriptArguments& arguments) {
        names.insert(arguments[0].AsText());
        return ScriptValue();
    });
    script.Run("for name, value in pairs(_G) do if type(value) == 'function' then __Note(name) end end", "list");
    names.erase("__Note");
    return names;
}

// What the catalogue says of the calls is what the content check holds scripts to, so it names each call that a script
// can make, and no other.
TEST(StoryScriptCalls, TheRuntimeBindsTheCallsOfTheCatalogueAndNoOther) {
    // A fresh interpreter already has functions from Lua's own library. They are collected first
    // and subtracted below, which leaves what BindGlobals has added. A call named like a library
    // function would be subtracted as well and then be missing from the comparison, which fails
    // the test.
    const std::set<std::string> library = GlobalFunctions(*ScriptInterpreter::Create());
    const Ref<ScriptInterpreter> script = ScriptInterpreter::Create();
    Make<EmbeddedScriptApiInvoker>()->BindGlobals(*script);
    std::set<std::string> bound;
    for (const std::string& name : GlobalFunctions(*script)) {
        if (!library.contains(name)) {
            bound.insert(name);
        }
    }
    std::set<std::string> listed;
    for (const ScriptCallInfo& call : ScriptCalls()) {
        listed.emplace(call.name);
    }
    EXPECT_EQ(bound, listed);
    // The set drops repeated names, so equal sizes show that the catalogue lists no call twice.
    EXPECT_EQ(listed.size(), ScriptCalls().size());
}

TEST_F(StoryScript, CompositesNest) {
    // Both branches of the Parallel start at once, while A's second walk waits for the first. The
    // empty Sequence must end by itself, or the Parallel would never finish and C would never
    // start.
    const Outcome outcome(Runner(R"(
        Parallel(function()
            Sequence(function() Walk('A', '1') Walk('A', '2') end)
            Walk('B', '1')
            Sequence(function() end)
        end)
        Walk('C', '1'))")
                              ->Init());
    EXPECT_EQ(cast->started, (Notes{"A>1 - 1 True", "B>1 - 1 True"}));
    // The indices follow the order of the calls in the script and not the order of starting: 0 and
    // 1 are A's walks, 2 is B's and 3 is C's.
    cast->walks[0]->Succeed();
    cast->walks[2]->Succeed();
    // B has finished by now but A has not, so the latest start must be A's second walk and not
    // C's.
    EXPECT_EQ(cast->started.back(), "A>2 - 1 True");
    cast->walks[1]->Succeed();
    // C's walk could start when the walk before it was ended, as that was the last thing the
    // Parallel waited for.
    cast->walks[3]->Succeed();
    EXPECT_TRUE(outcome.succeeded());
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(StoryScript, AMistakeCostsOnlyItsOwnCallOrComposite) {
    // Holds four mistakes: an error inside a composite, a call of a function that does not exist,
    // a line spoken outside a dialog and a walk without a character. The walk that the Parallel
    // had collected before its error is still played, and the script runs on after each mistake.
    EXPECT_EQ(Play(R"(
        Parallel(function() Walk('A', '1') error('oops') end)
        SetupLocation(function() Missing() end)
        Say('A', 'Default', 'key')
        Walk(nil, '2')
        Walk('A', '3'))"),
              (Notes{"A>1 - 1 True", "A>3 - 1 True"}));
    // One error for each mistake, in the order of the script, so index 2 is the line of dialog; it
    // is logged under DoSay and not under the name that the script uses.
    ASSERT_EQ(log.errors.size(), 4u);
    EXPECT_TRUE(log.errors[0].starts_with("Error in ES API method Parallel(): Something has gone wrong!"));
    EXPECT_EQ(log.errors[2], "Error in ES API method DoSay(): Dialog not started");
}

TEST_F(StoryScript, AnAnimationThatTheCharactersRefuseCostsOnlyItsOwnCall) {
    // The recorder throws for "Stiff" while the tasks are being created. The exception is logged
    // and its call left out, so the walk behind it still plays.
    EXPECT_EQ(Play("ApplyAnim('Stiff') ResetAnim('Stiff') Walk('A', '1')"), Notes{"A>1 - 1 True"});
    ASSERT_EQ(log.errors.size(), 2u);
    for (const std::string& error : log.errors) {
        EXPECT_NE(error.find("Character Stiff has no animated view."), std::string::npos) << error;
    }
}

TEST_F(StoryScript, AUidLeftOutIsToldFromAnEmptyOne) {
    // A missing uid is treated differently from one of the wrong kind: ApplyAnim({}) throws out of
    // Init, whereas these calls are logged and skipped. A uid left out or nil is reported as null,
    // an empty one as an empty text.
    const struct {
        const char* call;
        const char* error;
    } cases[] = {
        {"ApplyAnim()", "Error in ES API method DoApplyAnim(): ApplyAnim with invalid characterUid: null"},
        {"ApplyAnim('')", "Error in ES API method DoApplyAnim(): ApplyAnim with invalid characterUid: "},
        {"ResetAnim(nil)", "Error in ES API method DoResetAnim(): ResetAnim with invalid characterUid: null"},
        {"ResetAnim('')", "Error in ES API method DoResetAnim(): ResetAnim with invalid characterUid: "},
        {"ChangeLocation()", "Error in ES API method ChangeLocation(): locationUid is null"},
        {"ChangeLocation('')", "Error in ES API method ChangeLocation(): locationUid is empty"},
    };
    for (const auto& [call, error] : cases) {
        EXPECT_EQ(Play(call), Notes{}) << call;
        // Taking the errors out of the capture empties it, so the next row is compared with its
        // own error alone.
        EXPECT_EQ(std::exchange(log.errors, {}), std::vector<std::string>{error}) << call;
    }
}

TEST_F(StoryScript, APreparedAnimationServesOnceUnlessItIsConst) {
    // Hop is waiting when Refused is set up, so the second is turned down with the one error
    // expected below. The first walk uses Hop up and the second has no animation. Run is const and
    // serves both the third and fourth walks; Limp may replace it without an error and stays until
    // ResetAnim clears it.
    EXPECT_EQ(Play(R"(
        SetupAnim('A', 'Hop') SetupAnim('A', 'Refused') Walk('A', '1') Walk('A', '2')
        SetupAnim('A', 'Run', {const = true}) Walk('A', '3') Walk('A', '4')
        SetupAnim('A', 'Limp', {const = true}) Walk('A', '5') Walk('A', '6')
        ResetAnim('A') Walk('A', '7'))"),
              (Notes{"A>1 Hop 1 True", "A>2 - 1 True", "A>3 Run 1 True", "A>4 Run 1 True", "A>5 Limp 1 True",
                     "A>6 Limp 1 True", "A>7 - 1 True"}));
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(StoryScript, TheRunnerCallsWhatBothScriptsDefined) {
    // The main script ends in an error on purpose, after both of its functions are defined, and Go
    // relies on Step from the common script.
    const Ref<IEmbeddedScriptRunner> runner =
        Runner("function Go() Step() end function Debug() TmpAction(5) end error('late')",
               "Walk('A', 'never') function Step() Walk('A', 'p') end");
    EXPECT_EQ(MessageOf([&] { runner->Call("Go"); }), "You should call Init() first.");
    EXPECT_THROW(runner->Init(), ScriptRuntimeException);
    // A failed Init still counts as the one allowed, so it cannot be repeated. The functions
    // defined before the error stay callable, as the calls below show.
    EXPECT_EQ(MessageOf([&] { runner->Init(); }), "Runner already initialized");
    // Call takes the bare name of a function and not an expression; a well-formed name that the
    // script lacks fails differently, as an error of the script.
    EXPECT_THROW(runner->Call("Go(1)"), ArgumentException);
    EXPECT_THROW(runner->Call("Missing"), ScriptRuntimeException);
    EXPECT_EQ(Outcome(runner->Call("Debug")).code(), 1);

    runner->Call("Go")->Execute();
    // The walk at the top level of the common script has not started, because Init threw instead
    // of returning a task that could be executed.
    EXPECT_EQ(cast->started, Notes{"A>p - 1 True"});
    // A text that does not parse is told by its exception's type from one that fails while it
    // runs.
    EXPECT_THROW(Runner("Go(")->Init(), ScriptSyntaxException);
}

TEST_F(StoryScript, DataFunctionsBuildRecords) {
    // The factory's operations work with a colon as well as with a dot. In Lua f:Chapter(1, 2)
    // passes f itself as a first argument, which must not shift the others.
    const Ref<IEmbeddedScriptRunner> runner = Runner(R"(
        function CreateChapter(f) return f:Chapter(1, 2, 'title', {f.Character('A', 'name')}, {}, {}) end
        function CreateInvestigation(f)
            return f.Investigation(2, {f.Mission(3, 'm', {1, 2}, {f.SimpleAction(), f.ActionWithTimer(60, 'why')}, 1)})
        end
        function CreateInteractiveEnvironment(f)
            local union = f.InvestigationRestrictionUnion('and', {f.InvestigationRestriction(4, '<=')})
            local tap = f.InteractiveAction(function() Walk('A', 'desk') end, union)
            local desk = f.InteractiveObject('Desk', {{tap, tap}, {tap}})
            return f.InteractiveEnvironment({f.InteractiveLocation('Room', {nil, desk})})
        end)");
    // This merely defines the three functions; each getter below then calls the one that it needs.
    runner->Init();

    const ChapterData chapter = runner->GetChapterData();
    EXPECT_EQ(chapter.characters->at(0)->uid, "A");
    EXPECT_EQ(chapter.keyPointsComics->chapter, 2);
    // The script passed neither, and what is left out stays empty instead of failing the chapter.
    EXPECT_FALSE(chapter.newspaper || chapter.notifications);

    const MissionData mission = runner->GetInvestigationData().missions.at(0);
    EXPECT_EQ(mission.dependencies, (std::vector<std::uint16_t>{1, 2}));
    EXPECT_EQ(mission.actions.at(1).type, MissionActionType::WithTimer);
    EXPECT_EQ(mission.actions.at(1).timerSeconds, 60);

    // This copies the list, so the objects do not depend on the record that the getter returned.
    const auto objects = *runner->GetInteractiveEnvironmentData().locations->at(0)->interactiveObjects;
    // A nil in a script's list keeps its place as an empty entry, so the desk stays at index 1.
    EXPECT_FALSE(objects.at(0));
    // The desk's actions come as groups of two and one, which are joined into a single list; index
    // 2 is therefore the action of the second group.
    const InteractiveActionData tap = *objects.at(1)->actions->at(2);
    // The text '<=' becomes two flags combined, Less and Equal.
    EXPECT_EQ(tap.restrictionUnion->restrictions->at(0)->relation, MathRelation::Less | MathRelation::Equal);
    // The action keeps the Lua function itself, and Call accepts it in place of a name. As with a
    // named function, the walk inside starts when the returned task is executed.
    runner->Call(tap.value)->Execute();
    EXPECT_EQ(cast->started, Notes{"A>desk - 1 True"});
}

TEST_F(StoryScript, ABadDataFunctionIsNamed) {
    // The first two scripts fail before there is anything to convert, which throws but logs
    // nothing, hence the null warnings. The third returns a record of another kind and fails in
    // the conversion. The fourth fails inside the function, as 70000 exceeds the 65535 that a
    // 16-bit number can hold.
    const struct {
        const char* script;
        const char* message;
        const char* warning;
    } cases[] = {
        {"CreateChapter = 1", "Script must contain generation method <CreateChapter>", nullptr},
        {"function CreateChapter() end", "Function <CreateChapter> does not return TData object.", nullptr},
        {"function CreateChapter(f) return f.SimpleAction() end",
         "Runtime exception in result type conversion\nInfo: \n",
         "Error in GetChapterData - ToObject<InvestigationData>: "},
        {"function CreateChapter(f) return f.Chapter(70000, 1) end",
         "Runtime exception in function <CreateChapter>\nInfo: \nscript.lua:1: ",
         "Error in GetChapterData - Call(CreateChapter): "},
    };
    for (const auto& [script, message, warning] : cases) {
        SCOPED_TRACE(script);
        const Ref<IEmbeddedScriptRunner> runner = Runner(script);
        runner->Init();
        // Cleared after Init, so the counts below cover just what the getter logs.
        log.warnings.clear();
        const std::string error = MessageOf([&] { runner->GetChapterData(); });
        EXPECT_TRUE(error.starts_with(message)) << error;
        if (warning) {
            ASSERT_EQ(log.warnings.size(), 1u);
            EXPECT_NE(log.warnings[0].find(warning), std::string::npos) << log.warnings[0];
            // The failures that are logged also carry a call stack in their message.
            EXPECT_NE(error.find("\nCallStack: \n"), std::string::npos) << error;
        } else {
            EXPECT_TRUE(log.warnings.empty());
        }
    }
}

// A chapter's script may come in a downloaded bundle that no check has read, so each parameter of each operation of the
// data factory refuses a value of the wrong kind or out of its width, and the data function stops with it.
TEST_F(StoryScript, EachParameterOfTheDataFactoryRefusesAValueItCannotHold) {
    // Many rows sit right at a limit: -1 and 65536 lie just outside 16 bits, and 256 just outside
    // 8 bits. For Action, 0 and 4 are integers but no type of action, while 1 gets through to the
    // check of the next argument. Records are told apart by type, so a speech is refused where an
    // action belongs. A nil group of actions is refused, although a nil object in a location is
    // kept as an empty entry.
    const struct {
        const char* call;
        const char* error;
    } cases[] = {
        {"f.Action('one', 0)", "integer expected, got string"},
        {"f.Action(0, 0)", "MissionActionType expected, got 0"},
        {"f.Action(4, 0)", "MissionActionType expected, got 4"},
        {"f.Action(1, '60')", "integer expected, got string"},
        {"f.Action(1, 2^31)", "integer expected, got number"},
        {"f.Action(1, 0/0)", "integer expected, got number"},
        {"f.Action(1, 0, {})", "string expected, got table"},
        {"f.ActionWithTimer(nil, 'key')", "integer expected, got nil"},
        {"f.ActionWithTimer(60, true)", "string expected, got boolean"},
        {"f.Mission(-1, 't', {}, {}, 0)", "a number from 0 to 65535 expected, got -1"},
        {"f.Mission(1, {}, {}, {}, 0)", "string expected, got table"},
        {"f.Mission(1, 't', 2, {}, 0)", "table expected, got number"},
        {"f.Mission(1, 't', {'a'}, {}, 0)", "integer expected, got string"},
        {"f.Mission(1, 't', {65536}, {}, 0)", "a number from 0 to 65535 expected, got 65536"},
        {"f.Mission(1, 't', {}, {f.Speech({})}, 0)", "MissionActionData expected"},
        {"f.Mission(1, 't', {}, {}, 65536)", "a number from 0 to 65535 expected, got 65536"},
        {"f.Mission(1, 't', {}, {}, 0, {f.SimpleAction()})", "SpeechData expected"},
        {"f.Investigation(256, {})", "a number from 0 to 255 expected, got 256"},
        {"f.Investigation(1, {f.SimpleAction()})", "MissionData expected"},
        {"f.Chapter('one', 1, 't', {}, {}, {})", "integer expected, got string"},
        {"f.Chapter(1, 65536, 't', {}, {}, {})", "a number from 0 to 65535 expected, got 65536"},
        {"f.Chapter(1, 1, {}, {}, {}, {})", "string expected, got table"},
        {"f.Chapter(1, 1, 't', {f.Location('a', {})}, {}, {})", "CharacterData expected"},
        {"f.Chapter(1, 1, 't', {}, {'a'}, {})", "LocationData expected"},
        {"f.Chapter(1, 1, 't', {}, {}, 'pages')", "table expected, got string"},
        {"f.Chapter(1, 1, 't', {}, {}, {}, f.Speech({}))", "NewspaperData expected"},
        {"f.Chapter(1, 1, 't', {}, {}, {}, nil, {f.ReturningNotification('a', 'b')})",
         "ReturningNotificationsKeyPointData expected"},
        {"f.Character({}, 'name')", "string expected, got table"},
        {"f.Character('A', function() end)", "string expected, got function"},
        {"f.Location(true, {})", "string expected, got boolean"},
        {"f.Location('Room', 'scene')", "table expected, got string"},
        {"f.Location('Room', {{}})", "string expected, got table"},
        {"f.Newspaper({}, 't', 'a', 'w')", "string expected, got table"},
        {"f.Newspaper('n', {}, 'a', 'w')", "string expected, got table"},
        {"f.Newspaper('n', 't', {}, 'w')", "string expected, got table"},
        {"f.Newspaper('n', 't', 'a', {})", "string expected, got table"},
        {"f.KeyPointPage(-1, 'd', {})", "a number from 0 to 65535 expected, got -1"},
        {"f.KeyPointPage(1, {}, {})", "string expected, got table"},
        {"f.KeyPointPage(1, 'd', {-1})", "a number from 0 to 65535 expected, got -1"},
        {"f.ReturningNotificationsKeyPoint('one', {})", "integer expected, got string"},
        {"f.ReturningNotificationsKeyPoint(1, {f.Speech({})})", "ReturningNotificationData expected"},
        {"f.ReturningNotification({}, 'd')", "string expected, got table"},
        {"f.ReturningNotification('t', {})", "string expected, got table"},
        {"f.Speech('key')", "table expected, got string"},
        {"f.Speech({{}})", "string expected, got table"},
        {"f.InteractiveEnvironment({f.InteractiveObject('Desk', {})})", "InteractiveLocationData expected"},
        {"f.InteractiveLocation({}, {})", "string expected, got table"},
        {"f.InteractiveLocation('Room', {1})", "InteractiveObjectData expected"},
        {"f.InteractiveObject({}, {})", "string expected, got table"},
        {"f.InteractiveObject('Desk')", "a list of groups of actions expected, got nil"},
        {"f.InteractiveObject('Desk', {nil, {}})", "a group of actions expected, got nil"},
        {"f.InteractiveObject('Desk', {{1}})", "InteractiveActionData expected"},
        {"f.InteractiveAction(5)", "function expected, got number"},
        {"f.InteractiveAction(function() end, f.Speech({}))", "InteractiveActionRestrictionUnionData expected"},
        {"f.InteractiveAction(function() end, nil, 'A')", "table expected, got string"},
        {"f.InteractiveAction(function() end, nil, {}, 'yes')", "boolean expected, got string"},
        {"f.InvestigationRestrictionUnion(nil, {})", "a logic operator expected, got nil"},
        {"f.InvestigationRestrictionUnion('and', {1})", "InteractiveActionRestrictionData expected"},
        {"f.InvestigationRestriction('one', '<')", "integer expected, got string"},
        {"f.InvestigationRestriction(1, {})", "string expected, got table"},
    };
    for (const auto& [call, error] : cases) {
        SCOPED_TRACE(call);
        // Most of these calls would not return a chapter even if they were accepted. They must
        // therefore fail inside the function: a value let through would fail later, in the
        // conversion of the result, with a message that begins differently.
        const Ref<IEmbeddedScriptRunner> runner = Runner(Concat("function CreateChapter(f) return ", call, " end"));
        // Succeeds for each row, because the faulty call sits in the body of a function that has
        // only been defined so far.
        runner->Init();
        const std::string message = MessageOf([&] { runner->GetChapterData(); });
        EXPECT_TRUE(message.starts_with("Runtime exception in function <CreateChapter>\nInfo: \nscript.lua:1: "))
            << message;
        EXPECT_NE(message.find(error), std::string::npos) << message;
    }
}

TEST_F(StoryScript, AFailedRunIsLoggedByWhatRan) {
    // Go is defined before the arithmetic on nil stops the script, so it can still be called after
    // the failed Init and fail in its own way.
    const Ref<IEmbeddedScriptRunner> runner = Runner("function Go() error('late') end x = nil + 1");
    EXPECT_THROW(runner->Init(), ScriptRuntimeException);
    EXPECT_THROW(runner->Call("Go"), ScriptRuntimeException);
    ASSERT_EQ(log.warnings.size(), 2u);
    EXPECT_NE(log.warnings[0].find("Error on Init(): "), std::string::npos) << log.warnings[0];
    EXPECT_NE(log.warnings[1].find("Error on Call(Go): "), std::string::npos) << log.warnings[1];

    // A quiet runner, one that runs ahead of the build, logs the same as info alone.
    log.warnings.clear();
    const Ref<IEmbeddedScriptRunner> quiet = Runner("function CreateChapter(f) error('late') end x = nil + 1");
    // Has to come before Init, which already logs its own failure.
    quiet->setQuiet(true);
    EXPECT_THROW(quiet->Init(), ScriptRuntimeException);
    EXPECT_THROW(quiet->GetChapterData(), InvalidOperationException);
    // The message after the check is evaluated when the check fails, so the first warning is read
    // just when there is one.
    EXPECT_TRUE(log.warnings.empty()) << log.warnings[0];
    // The infos were not cleared in between, so a count of two also shows that the first runner
    // logged nothing at this level.
    ASSERT_EQ(log.infos.size(), 2u);
    EXPECT_NE(log.infos[0].find("Error on Init(): "), std::string::npos) << log.infos[0];
    EXPECT_NE(log.infos[1].find("Error in GetChapterData - Call(CreateChapter): "), std::string::npos) << log.infos[1];
}

TEST(DialogLines, FindTheirListenerThatFaceAndTheirSides) {
    const Ref<ICharacter> player = Make<Character>("P", "P");
    const Ref<ICharacter> x = Make<Character>("X", "X");
    const Ref<ICharacter> y = Make<Character>("Y", "Y");
    player->setIsPlayerCharacter(true);
    const Ref<Dialog> dialog = Make<Dialog>();
    const auto say = [&](const Ref<ICharacter>& who, const char* face) {
        return dialog->AddLine({who, CharacterEmotion(face), "text"});
    };

    // Checked while the line is alone in the dialog: there is no listener yet, and the speaker
    // stands on the right with the left side empty.
    const Ref<DialogLine> first = say(x, "Sad");
    EXPECT_EQ(first->sides().right, x);
    EXPECT_FALSE(first->sides().left);

    const Ref<DialogLine> second = say(y, "Glad");
    const Ref<DialogLine> third = say(player, "Wry");
    // The first line is looked at again on purpose. Adding the second line gave it Y as its
    // listener and moved X to the left, so a line already returned goes on changing as the dialog
    // grows.
    EXPECT_EQ(first->collocutor(), y);
    // Y had shown no face before the first line, so the default stands in; by the second line X
    // had already looked sad, and that is the face shown there.
    EXPECT_EQ(first->collocutorEmotion().uid(), "Default");
    EXPECT_EQ(second->collocutorEmotion().uid(), "Sad");
    EXPECT_EQ(first->sides().left, x);
    EXPECT_EQ(second->sides().left, x);
    // The player's character takes the left as soon as it speaks, and Y, whom it answers, stands
    // on the right.
    EXPECT_EQ(third->sides().left, player);
    EXPECT_EQ(third->sides().right, y);
}

TEST(DialogLines, AListenerNamedOnceServesTheSpeakersNextLinesAndOthersKeepTheirSides) {
    const Ref<ICharacter> x = Make<Character>("X", "X");
    const Ref<ICharacter> y = Make<Character>("Y", "Y");
    const Ref<ICharacter> z = Make<Character>("Z", "Z");
    const Ref<Dialog> dialog = Make<Dialog>();
    // Leaving the listener and the face out lets the dialog work them out, which is what the
    // second and third lines below depend on.
    const auto say = [&](const Ref<ICharacter>& who, const Ref<ICharacter>& to = nullptr,
                         std::optional<CharacterEmotion> toFace = std::nullopt) {
        return dialog->AddLine({who, CharacterEmotion("Calm"), "text", nullptr, to, std::move(toFace)});
    };
    const Ref<DialogLine> toZ = say(x, z, CharacterEmotion("Wary"));
    // Names nobody, so the line keeps Z as the listener from the speaker's previous line, together
    // with the face given there.
    const Ref<DialogLine> again = say(x);
    // Z names nobody either and has no earlier line, so the listener is X, who spoke last to Z.
    const Ref<DialogLine> answer = say(z);
    const Ref<DialogLine> aside = say(y, x);

    EXPECT_EQ(again->collocutor(), z);
    EXPECT_EQ(again->collocutorEmotion().uid(), "Wary");
    EXPECT_EQ(answer->collocutor(), x);
    // Nobody plays here: whoever spoke first keeps the left, and a newcomer takes the side across from whom he talks
    // to.
    for (const Ref<DialogLine>& line : {toZ, again, answer}) {
        EXPECT_EQ(line->sides().left, x);
        EXPECT_EQ(line->sides().right, z);
    }
    EXPECT_EQ(aside->sides().left, x);
    EXPECT_EQ(aside->sides().right, y);
    // Z has not spoken before the answer, whereas X speaks again after the first line.
    EXPECT_FALSE(answer->isPreviousLineExistCurrentCharacter());
    EXPECT_TRUE(toZ->isNextLineExistCurrentCharacter());
}

TEST(DialogLines, AListenerShowsTheFaceLastShownByWhoeverHadItsUid) {
    const Ref<ICharacter> x = Make<Character>("X", "X");
    const Ref<ICharacter> y = Make<Character>("Y", "Y");
    const Ref<Dialog> dialog = Make<Dialog>();
    dialog->AddLine({x, CharacterEmotion("Sad"), "text"});
    // The listener is a second object with the uid "X" and not x itself, so a search by identity
    // would miss the sad line and show another face.
    const Ref<DialogLine> reply =
        dialog->AddLine({y, CharacterEmotion("Calm"), "text", nullptr, Make<Character>("X", "X")});
    EXPECT_EQ(reply->collocutorEmotion().uid(), "Sad");
}

}  // namespace
}  // namespace calverin
