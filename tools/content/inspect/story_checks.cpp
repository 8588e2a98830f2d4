/*
 * Runs chapter scripts together with the common script, without the game, and reports what in them
 * disagrees with the data, scenes and assets of the catalogue. CheckStories picks the scripts and
 * gives each its own StoryRun, from which a ChapterCheck first reads the chapter's descriptions
 * and indexes its scenes and cast. It then calls the story functions in the order of play and
 * walks the calls that each one recorded. The current location and the state of the table carry
 * over from function to function, so a call is judged by what earlier ones left behind. Taps come
 * last, each once as the run makes it and once as its branches are written.
 */
#include "content/inspect/story_checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "base/format.h"
#include "base/text.h"
#include "content/inspect/story_run.h"
#include "content/inspect/story_scene.h"
#include "platform/animator/state_machine.h"
#include "platform/assets/asset.h"
#include "platform/skeleton/skeleton_data.h"
#include "story/chapter/chapter_data.h"
#include "story/investigation/investigation_data.h"
#include "story/location/interactive/interactive_data.h"
#include "story/script/runner/script_calls.h"

namespace calverin::content {
namespace {

/// Why a call whose step ends the tap that runs it cannot stand in one.
std::string_view WhyNotInATap(ScriptCallBreak breaks) {
    // The texts begin with their own punctuation because the callers append them directly to
    // "cannot stand in a tap". The switch has no default, so a compiler that warns about unhandled
    // enumerators can point at a new kind of break; None leaves the switch and yields the empty
    // text.
    switch (breaks) {
        case ScriptCallBreak::None:
            break;
        case ScriptCallBreak::Waits:
            return ", which a later tap may interrupt";
        case ScriptCallBreak::OpensWindow:
            return ": it opens a window, which interrupts the tap that runs it";
        case ScriptCallBreak::PlaysLevel:
            return ": it leaves the location for a level, which interrupts the tap that runs it";
        case ScriptCallBreak::SwitchesInputOff:
            return ": it switches the location's input off, which interrupts the tap that runs it";
    }
    return "";
}

using Names = std::set<std::string, std::less<>>;

/// The names by which a view plays its clips: the animations of its skeletons, also without the direction after their
/// last "_", and the triggers, clips and states of its state machines. An asset that the pack lacks adds none; the
/// check of the pack tells it.
Names ClipsOf(const std::vector<std::string>& skeletons, const std::vector<std::string>& machines = {}) {
    Names names;
    for (const std::string& path : skeletons) {
        // An empty path is skipped before the asset system is asked for it, and a null result
        // leaves the set as it is. A view whose paths all lead nowhere therefore gives an empty
        // set, which some callers read as "clips unknown".
        if (const Ref<SkeletonData> data = path.empty() ? nullptr : Assets().Load<SkeletonData>(path)) {
            for (const SkeletonClip& clip : data->animations()) {
                names.insert(clip.name);
                // A clip "Walk_Left" is entered as "Walk_Left" and as "Walk", so a script may use
                // either. Without a "_", rfind gives npos, substr returns the whole name, and the
                // second insert changes nothing.
                names.insert(clip.name.substr(0, clip.name.rfind('_')));
            }
        }
    }
    for (const std::string& path : machines) {
        if (const Ref<StateMachine> machine = path.empty() ? nullptr : Assets().Load<StateMachine>(path)) {
            for (const AnimatorParameter& parameter : machine->parameters()) {
                // Parameters, clips and states share one set, so a script's name fits if it
                // matches any of the three; the set does not tell which kind it was.
                names.insert(parameter.name);
            }
            for (const AnimationClip& clip : machine->clips()) {
                names.insert(clip.name);
            }
            for (const AnimatorState& state : machine->states()) {
                names.insert(state.name);
            }
        }
    }
    return names;
}

// The slash at the end matters: ChapterFolder cuts exactly this many characters off a script's
// path to get the folder's name.
constexpr std::string_view kScriptsFolder = "Streaming/Scripts/";
constexpr std::string_view kCommonScript = "Streaming/Scripts/common.txt";
constexpr std::string_view kChapterScript = "/script.txt";
constexpr std::string_view kPlayer = "Calverin";
constexpr std::string_view kAssistant = "Ruvora";
/// Behind the levels of every location that has no picture of its own; the first chapters have one for each.
constexpr std::string_view kCommonBackdrop = "0000_CalverinApartment";

/// Follows a chapter from its start to its end, as the game plays it and as a replay rebuilds it.
class ChapterCheck {
    /// The calls of a tap that have switched a state off, by state and object, with where each is written when it is
    /// read from the text.
    using SwitchedOff = std::multimap<std::string, std::pair<const ScriptCall*, const WrittenCall*>, std::less<>>;

public:
    // The inspection, the script and the run are held by reference and must outlive the check;
    // CheckStories creates the run in the same block for that reason.
    ChapterCheck(Inspection& inspection, const SourceAsset& script, StoryRun& run)
        : _inspection(inspection), _script(script), _run(run) {}

    // The order counts. LoadPlaces needs the chapter's description, CheckChapter needs the cast
    // that LoadPlaces gathers, and FollowStory needs the scenes and the missions. CheckTaps
    // overwrites the current location and the recorded calls, so it must not come before the story
    // has been followed.
    void Check() {
        _chapter = _run.Describe<ChapterData>("CreateChapter");
        _investigation = _run.Describe<InvestigationData>("CreateInvestigation");
        const auto environment = _run.Describe<InteractiveEnvironmentData>("CreateInteractiveEnvironment");
        LoadPlaces();
        CheckChapter();
        CheckMissions();
        FollowStory();
        CheckTaps(environment);
    }

private:
    void Report(const std::string& message) { _inspection.Report(_script.origin, message); }
    void Report(const std::string& function, const std::string& message) { Report(function + ": " + message); }
    /// At the line of the call, where the script has one.
    void Report(const ScriptCall& call, const std::string& function, const std::string& message) {
        // A call without a line of its own, marked by zero or less, is reported at the script's
        // own origin, so the message still leads to the right script.
        _inspection.Report({_script.origin.file, call.line > 0 ? call.line : _script.origin.line},
                           function + ": " + message);
    }

    bool IsChapter(int season, int chapter) const { return _chapter.season == season && _chapter.num == chapter; }

    void LoadPlaces() {
        // value_or returns a copy, which the loop keeps alive while it runs; a chapter that
        // describes no locations is treated as one with an empty list.
        for (const auto& location : _chapter.locations.value_or(std::vector<std::optional<LocationData>>{})) {
            if (!location || location->scenes.empty()) {
                Report("a location of the chapter has no scene");
                continue;
            }
            // Only the first scene of a location is indexed and checked. With the uid
            // "0000_CalverinApartment" and the scene "Main", the path is
            // "Assets/BundlesContent/Locations/0000_CalverinApartment/Main.scene".
            const std::string path =
                fmt::format("Assets/BundlesContent/Locations/{}/{}.scene", location->uid, location->scenes.front());
            const SourceAsset* scene = _inspection.catalogue().Find(path);
            if (!scene) {
                Report(fmt::format("the location {} has no scene {}", location->uid, location->scenes.front()));
                continue;
            }
            // This is the one place that adds an entry to the map of scenes, after the scene has
            // been found. The other methods look up with find or contains, so a location missing
            // from the map is one whose scene could not be had, and they must not use operator[],
            // which would create it.
            IndexObjects(scene->data, _scenes[location->uid]);
            CheckScene(location->uid, _scenes[location->uid]);
            CheckBackdrop(location->uid);
        }
        for (const auto& character : _chapter.characters.value_or(std::vector<std::optional<CharacterData>>{})) {
            if (character) {
                _cast.insert(character->uid);
            }
        }
    }

    void CheckScene(const std::string& uid, const SceneIndex& scene) {
        const auto view = scene.find("SceneView");
        // The test for the end comes first, since the later operands read the object that was
        // found. One message covers a missing object and a missing component alike.
        if (view == scene.end() || !view->second.Has("SceneView") || !view->second.Has("IsoWorld") ||
            !view->second.Has("NavigationComponent")) {
            Report(fmt::format("{} needs a \"SceneView\" with an iso world and navigation", uid));
        }
        const auto camera = scene.find("Camera");
        if (camera == scene.end() || !camera->second.Has("LocationCameraBehaviour")) {
            Report(fmt::format("{} needs a \"Camera\" with a location camera", uid));
        } else if (!HoldsTheView(camera->second)) {
            Report(fmt::format("{}: the camera's border must be convex and wider and taller than its view", uid));
        }
        for (const auto& [name, object] : scene) {
            // Either component is enough: an interactive object passes with a polygon collider of
            // its own or with a collider state, and is reported only when it has neither.
            if (object.Has("InteractiveObjectComponent") && !object.Has("PolygonCollider2D") &&
                !object.Has("Collider2DState")) {
                Report(fmt::format("{}: the interactive object {} has no collider", uid, name));
            }
        }
    }

    void CheckBackdrop(const std::string& uid) {
        // The rule holds for chapters below 3 of the seasons below 2; from there on, and for the
        // common backdrop itself, no picture of the location's own is asked for.
        if (_chapter.season >= 2 || _chapter.num >= 3 || uid == kCommonBackdrop) {
            return;
        }
        const SourceAsset* backdrop =
            _inspection.catalogue().Find(fmt::format("Assets/BundlesContent/Gameplay/Backgrounds/{}.png", uid));
        // Being in the catalogue is not enough, as the picture must also belong to the bundle
        // named by the lower-case uid. For a location "0001_Street" that is the bundle
        // "0001_street"; the same picture in another bundle is reported.
        if (!backdrop || backdrop->bundle != ToLower(uid)) {
            Report(
                fmt::format("the levels played on {} need the background Gameplay/Backgrounds/{} in the location's "
                            "folder",
                            uid, uid));
        }
    }

    void CheckChapter() {
        if (!_cast.contains(kPlayer)) {
            Report(fmt::format("the chapter does not cast \"{}\"", kPlayer));
        }
        // The two arms have different types, so the result is a new optional, and binding it to a
        // const reference keeps it alive to the end of the method. It is empty both when the
        // chapter has no comics and when the comics have no pages.
        const auto& pages = _chapter.keyPointsComics ? _chapter.keyPointsComics->pages : std::nullopt;
        bool opens = false;
        for (const auto& page : pages.value_or(std::vector<std::optional<KeyPointComicsPageData>>{})) {
            if (!page || page->dependencies.empty()) {
                // This text does not go through fmt, so its braces are written once; the messages
                // below that are formatted must write {{0}} to show the same.
                Report("a key-point page needs the missions that unlock it, {0} for none");
            } else if (page->dependencies == std::vector<std::uint16_t>{0}) {
                // Only a list that is exactly {0} counts as open from the start. A page with {0,
                // 3} passes the test above but does not satisfy this one.
                opens = true;
            }
        }
        if (!opens) {
            Report("the chapter needs a key-point page with the dependencies {0}");
        }
    }

    void CheckMissions() {
        // Zero is in the set from the beginning because a dependency of 0 stands for none and must
        // not be reported as an unknown mission.
        std::set<std::uint16_t> numbers{0};
        for (std::size_t index = 0; index < _investigation.missions.size(); ++index) {
            const MissionData& mission = _investigation.missions[index];
            // Missions are numbered from 1 without gaps, in the order of the list: the entry at
            // index 0 must be mission 1. The names of the story functions are built from these
            // numbers.
            if (mission.num != index + 1) {
                Report(fmt::format("mission {} stands where mission {} belongs", mission.num, index + 1));
            }
            if (mission.dependencies.empty()) {
                Report(fmt::format("mission {} has no dependencies; {{0}} stands for none", mission.num));
            }
            for (const std::uint16_t dependency : mission.dependencies) {
                if (!numbers.contains(dependency)) {
                    Report(fmt::format("mission {} depends on {}, which does not come before it", mission.num,
                                       dependency));
                }
            }
            if (mission.actions.empty()) {
                Report(fmt::format("mission {} has no action", mission.num));
            }
            // Added only after the mission's own dependencies were looked at, so a mission that
            // depends on itself or on a later one is reported. With missions 1, 2 and 3, a
            // dependency of 2 on 3 fails, because the set then holds just 0 and 1.
            numbers.insert(mission.num);
        }
        if (IsChapter(1, 0)) {
            const MissionData* first = _investigation.missions.empty() ? nullptr : &_investigation.missions[0];
            if (!first || first->actionCost != 1 || first->actions.size() != 1 ||
                first->actions[0].type != MissionActionType::Simple) {
                Report("the prologue's first mission must be one simple action for one star");
            }
        }
        // The dependency may be indirect, through other missions; DependsOn follows the chain.
        if (IsChapter(1, 1) && (!DependsOn(2, 1) || !DependsOn(7, 6))) {
            Report("the customization tutorials need mission 2 to follow mission 1, and mission 7 mission 6");
        }
    }

    const MissionData* FindMission(std::uint16_t number) const {
        const auto found = std::find_if(_investigation.missions.begin(), _investigation.missions.end(),
                                        [&](const MissionData& mission) { return mission.num == number; });
        // The pointer leads into the list of missions, which stays unchanged once Check has read
        // it.
        return found == _investigation.missions.end() ? nullptr : &*found;
    }

    // Searches the dependencies depth first. If mission 4 depends on 3 and mission 3 on 1,
    // DependsOn(4, 1) finds no 1 among those of 4, goes on to 3 and finds it there. It follows
    // only numbers lower than the current one, so even a faulty list with a cycle cannot make it
    // run forever. An unknown mission depends on nothing.
    bool DependsOn(std::uint16_t later, std::uint16_t earlier) const {
        const MissionData* mission = FindMission(later);
        return mission && std::any_of(mission->dependencies.begin(), mission->dependencies.end(), [&](auto number) {
                   return number == earlier || (number != 0 && number < later && DependsOn(number, earlier));
               });
    }

    /// PrepareLocation, StartInvestigation and every mission's functions in the order of their numbers.
    void FollowStory() {
        Follow("PrepareLocation");
        // An empty list of calls is let through here: either the function is missing, which Follow
        // has reported, or it made no calls.
        if (!_calls.empty() && _calls.front().operation != "SetupLocation") {
            Report("PrepareLocation", "must begin with SetupLocation, which describes the whole location");
        }
        Follow("StartInvestigation");
        // Must come directly after StartInvestigation, whose calls it reads; the next Follow
        // replaces them.
        CheckOpening();
        int closings = 0;
        for (const MissionData& mission : _investigation.missions) {
            // Asked before mission 6's functions run, so the location and the table are as the
            // missions before it left them.
            if (IsChapter(1, 1) && mission.num == 6) {
                CheckFurnitureTutorialPlace();
            }
            for (std::size_t index = 0; index < mission.actions.size(); ++index) {
                // Missions count from 1 but actions from 0, so the first action of mission 2 is
                // "ApplyMission2Action0". With a timer it is three functions instead:
                // "ApplyMission2Action0Start", "ApplyMission2Action0TimeUp" and
                // "ApplyMission2Action0Completed".
                const std::string name = fmt::format("ApplyMission{}Action{}", mission.num, index);
                bool closes = false;
                if (mission.actions[index].type == MissionActionType::WithTimer) {
                    // The |= keeps each Follow running whatever the earlier ones returned. Writing
                    // it with || would skip functions once one had closed the case, and their
                    // calls would go unchecked.
                    closes |= Follow(name + "Start");
                    // Stands between the start and the end of the timer because the marker must be
                    // in the location where the start function has left the story.
                    CheckTimerPoint(mission.num, index);
                    closes |= Follow(name + "TimeUp");
                    if (Calls("StartDialog")) {
                        Report(name + "TimeUp", "shows a dialog, which a timer that runs out cannot wait for");
                    }
                    closes |= Follow(name + "Completed");
                } else {
                    closes |= Follow(name);
                }
                if (IsChapter(1, 1) && mission.num == 1 && index == 0) {
                    CheckCage();
                }
                // The mission is compared by address and the action by index, so closing is
                // accepted only in the last action of the last mission.
                if (closes && (&mission != &_investigation.missions.back() || index + 1 != mission.actions.size())) {
                    Report(name, "closes the case before its last mission");
                }
                // Adds at most one for an action, even if more than one of its timer functions
                // closes the case. Zero and two or more are both reported after the loop.
                closings += closes;
            }
        }
        if (closings != 1) {
            Report(fmt::format("one mission's script must call InvestigationCompleted; {} do", closings));
        }
        Follow("ApplyMissionActionBeforeNextChapter");
    }

    /// Runs a story function and checks its calls. Tells whether it closes the case.
    bool Follow(const std::string& function) {
        // Cleared before the function is looked for, so that after a missing one the checks that
        // read the calls see none, not those of the function before.
        _calls.clear();
        if (!_run.Defines(function)) {
            Report(fmt::format("the script has no function {}, which the game calls", function));
            return false;
        }
        _calls = _run.Calls(function);
        CheckMisuse(function);
        CheckCalls(function, false);
        return Calls("InvestigationCompleted") > 0;
    }

    int Calls(std::string_view operation) const {
        return static_cast<int>(std::count_if(_calls.begin(), _calls.end(),
                                              [&](const ScriptCall& call) { return call.operation == operation; }));
    }

    void CheckMisuse(const std::string& function) {
        for (const std::string& name : _run.misused()) {
            // The run hands over names only. Those in "math." are functions that were called and
            // get the message about replays; any other name is a global that was changed.
            Report(function,
                   name.starts_with("math.")
                       ? fmt::format("calls {}, but a replay must make the same scene", name)
                       : fmt::format("changes the global {}, which a replay at the next start forgets", name));
        }
    }

    // Walks the calls of one function in order, for the story and for taps alike. Whether a dialog
    // is open and whether the location has changed start afresh with each function, while the
    // current location and the table's state are members and carry over.
    void CheckCalls(const std::string& function, bool isTap) {
        bool inDialog = false;
        bool changed = false;
        std::vector<const ScriptCall*> setup;
        SwitchedOff switchedOff;
        for (const ScriptCall& call : _calls) {
            const std::string& op = call.operation;
            if (call.isSetup) {
                if (op == "Customize" || op == "CleanCustomize" || op == "SetPlayerCharacter") {
                    Report(function, op + " cannot stand in SetupLocation");
                }
                // A setup call describes a location that is not known yet, as ChangeLocation names
                // it later. It is kept aside, by pointer into the recorded calls, which must
                // therefore not change during this loop, and it takes no part in the rules on
                // dialogs and order below.
                setup.push_back(&call);
                continue;
            }
            if (op == "StartDialog") {
                if (inDialog) {
                    Report(function, "starts a dialog inside a dialog");
                }
                inDialog = true;
            } else if (op == "EndDialog") {
                if (!inDialog) {
                    Report(function, "ends a dialog that it has not started");
                }
                // Set even after a report, so that one stray call does not bring further messages
                // about the calls after it.
                inDialog = false;
            } else if (op == "Say" && !inDialog) {
                Report(function, fmt::format("has {} say \"{}\" outside a dialog", call[0], call[2]));
            } else if (op == "PlayLevel" && inDialog) {
                Report(function, "plays a level inside a dialog");
            } else if (op == "ChangeLocation") {
                // The exchange empties the list while its calls are checked against the new
                // location, so a second ChangeLocation in the function does not check them again.
                for (const ScriptCall* made : std::exchange(setup, {})) {
                    CheckNames(function, *made, call[0]);
                }
                if (!_scenes.contains(call[0])) {
                    Report(function, fmt::format("changes to {}, which is not a location of the chapter", call[0]));
                }
                // Taken over even when the chapter lacks the location. CheckNames then finds no
                // scene and skips the checks of objects, so one wrong name is not followed by a
                // message for each later call.
                _location = call[0];
                changed = true;
            } else if ((op == "Customize" || op == "CleanCustomize") && changed) {
                Report(function, op + " must come before the ChangeLocation of its function");
            } else if (op == "WalkToObject" && !isTap) {
                Report(function, "WalkToObject is for taps; the story walks to a point");
            }
            if (isTap) {
                CheckInTap(function, call, switchedOff);
            }
            if (op == "Customize" && call[0] == "Table") {
                _isTableCustomized = true;
            } else if (op == "SetCustomizableLock" && call[0] == "Table") {
                // The last call wins: locking the table and unlocking it again leaves it unlocked.
                // Only this final state matters when mission 6 opens.
                _isTableLocked = call[1] == "true";
            }
            CheckNames(function, call, _location);
        }
        if (inDialog) {
            Report(function, "leaves a dialog open; a dialog stays in one function");
        }
    }

    /// A tap plays until another tap or a window cuts it short, at any of its steps: a step that ends it as it begins
    /// cuts it short itself, and what it switches off for a while would stay off until a restart. Calls are told apart
    /// by what the runtime says they do, whatever their name.
    void CheckInTap(const std::string& function, const ScriptCall& call, SwitchedOff& switchedOff) {
        const ScriptCallInfo& info = RequireScriptCall(call.operation);
        // The two rules are independent: one call may end the tap and also switch a state, and is
        // then judged by both.
        if (info.breaks != ScriptCallBreak::None) {
            Report(call, function, Concat(call.operation, " cannot stand in a tap", WhyNotInATap(info.breaks)));
        }
        if (info.switches) {
            CheckSwitchBack(function, call, *info.switches, switchedOff);
        }
    }

    /// A state that a written call switches off and a later one back on is told once, whether the run makes both or
    /// only a run that takes another branch would.
    void CheckSwitchBack(const std::string& function, const ScriptCall& call, const ScriptStateSwitch& switches,
                         SwitchedOff& switchedOff, const WrittenCall* written = nullptr) {
        // A switch without an object argument acts on all objects and gets an empty target. For a
        // state "input" the key is then "input/", while the same state of an object "Door" has the
        // key "input/Door".
        const std::string target = switches.objectArgument ? call[*switches.objectArgument] : "";
        // Which flag means off depends on the state: with offFlag set, "true" switches it off,
        // otherwise "false" does. Any other text counts as switching on, which is why
        // CheckWrittenInTap holds back flags that are not written out.
        const bool isOff = call[switches.flagArgument] == (switches.offFlag ? "true" : "false");
        const std::string state(switches.state);
        const std::string key = state + "/" + target;
        // No run makes two calls that stand in different branches of one choice.
        const auto apart = [&](const WrittenCall* other) {
            // In the check of the run both pointers are null, so no two calls are apart; all of
            // them were made in one run.
            return written && other && written->ExcludesEither(*other);
        };
        if (isOff) {
            const auto [first, last] = switchedOff.equal_range(key);
            // The first of several calls that switch the same state off is the one kept and later
            // reported. Another is added only if it excludes each one kept so far, as with the two
            // branches of an if, since either may be the one that a later call undoes. For an
            // empty range all_of is true, so the first goes in.
            if (std::all_of(first, last, [&](const auto& off) { return apart(off.second.second); })) {
                switchedOff.emplace(key, std::pair(&call, written));
            }
            return;
        }
        // Switched on for all, it undoes what was switched off for any one of them.
        for (auto off = switchedOff.begin(); off != switchedOff.end();) {
            // Switching on "input/Door" undoes only that key. Switching on with no object undoes
            // "input/" and every key that begins with it. The reverse does not hold: switching one
            // object on leaves an entry for all in place.
            const bool isUndone = off->first == key || (target.empty() && off->first.starts_with(state + "/"));
            if (!isUndone || apart(off->second.second)) {
                ++off;
                continue;
            }
            const ScriptCall& made = *off->second.first;
            // The insert runs in both passes, but only the written pass stays silent on a key
            // already there. The check of the run thus records what it tells, and the walk of the
            // branches does not repeat it. The entry is still erased, as it has been undone.
            if (!_switchesTold.insert(off->first).second && written) {
                off = switchedOff.erase(off);
                continue;
            }
            // The call kept may be another operation than the one that undoes it, so its arguments
            // are read by its own description.
            const ScriptStateSwitch& madeSwitch = *RequireScriptCall(made.operation).switches;
            const std::string undone =
                madeSwitch.objectArgument
                    ? fmt::format("(\"{}\", {})", made[*madeSwitch.objectArgument], made[madeSwitch.flagArgument])
                    : fmt::format("({})", made[madeSwitch.flagArgument]);
            Report(
                made, function,
                fmt::format("{}{} is undone only at line {}: cut short in between, by another tap or the casebook, "
                            "the tap leaves it so until a restart{}",
                            made.operation, undone, call.line,
                            written && !written->through.empty() ? Concat("; ", written->through, " calls it") : ""));
            // Erasing returns the next entry, which is why the loop has no step of its own;
            // advancing an erased iterator would be undefined.
            off = switchedOff.erase(off);
        }
    }

    void CheckNames(const std::string& function, const ScriptCall& call, const std::string& location) {
        const std::string& op = call.operation;
        static const std::set<std::string, std::less<>> kCharacterOps = {
            "Walk",      "WalkToObject",       "Say",    "ApplyAnim",
            "ResetAnim", "SetPlayerCharacter", "Speech", "ShowAnimatedEmotion"};
        // Characters, portraits and emotions belong to the chapter and not to a scene, so they are
        // checked before the return for an unknown location.
        if (kCharacterOps.contains(op)) {
            CheckCharacter(function, call[0]);
        }
        if (op == "Say") {
            CheckPortrait(function, call[0], call[1]);
            // The second speaker of a line is optional. With call[3] "Ruvora" and call[5] empty,
            // she must be in the cast and have the portrait "Default".
            if (!call[3].empty()) {
                CheckCharacter(function, call[3]);
                CheckPortrait(function, call[3], call[5].empty() ? "Default" : call[5]);
            }
            CheckAnimatedEmotion(function, call, call[6]);
        } else if (op == "ShowAnimatedEmotion") {
            CheckAnimatedEmotion(function, call, call[1]);
        }
        const auto scene = _scenes.find(location);
        if (scene == _scenes.end()) {
            return;
        }
        // Looks the name up in the scene and asks the given predicate about the object. An empty
        // name passes, which lets a call leave out an optional view. The text in "what" may view a
        // temporary string; that is fine because it is used before the call returns, and must not
        // be stored.
        const auto need = [&](const std::string& name, std::string_view what, auto fits) {
            const auto found = scene->second.find(name);
            if (!name.empty() && (found == scene->second.end() || !fits(found->second))) {
                Report(call, function, fmt::format("{} names {} \"{}\", which {} lacks", op, what, name, location));
            }
        };
        // A view whose clips are not known here, such as one that only moves, is taken at its word.
        const auto playing = [&](const std::string& clip) {
            return [&clip](const SceneEntry& object) {
                const Names clips = ClipsOf(object.skeletons, object.machines);
                // The empty clip and the view with no known clips pass on purpose; a name is
                // refused only against a list that has something in it.
                return clip.empty() || clips.empty() || clips.contains(clip);
            };
        };
        const auto any = [](const SceneEntry&) { return true; };
        if (op == "Walk") {
            need(call[1], "the point", [](const SceneEntry& object) { return object.Has("MovePoint"); });
        } else if (op == "SetTo" || op == "MoveTo") {
            need(call[0], "the view", any);
            need(call[1], "the point", any);
        } else if (op == "SetActive" || op == "SetInteractive" || op == "SetLock" || op == "WalkToObject" ||
                   op == "MoveCamera" || op == "CameraTo") {
            need(call[op == "WalkToObject" ? 1 : 0], "the view", any);
        } else if (op == "ShakeCamera") {
            need(call[5], "the view", any);
        } else if (op == "SetState") {
            need(call[0], fmt::format("in the state \"{}\" the object", call[1]), [&](const SceneEntry& object) {
                return std::find(object.states.begin(), object.states.end(), call[1]) != object.states.end();
            });
        } else if (op == "SetupAnim") {
            need(call[0], fmt::format("with the clip \"{}\" the view", call[1]), playing(call[1]));
        } else if (op == "Play" || op == "SetEnd") {
            need(call[0], "the animated view", IsAnimated);
            need(call[0], fmt::format("with the clip \"{}\" the animated view", call[1]), playing(call[1]));
            // A state machine plays a one-shot by the trigger of its name, which "_" would split.
            need(call[0], fmt::format("for the one-shot \"{}\" the state machine", call[1]),
                 [&](const SceneEntry& object) {
                     // Only an object with an EngineAnimatedView is held to this. There "Wave" may
                     // be played and "Wave_Left" may not, though the clip test above could accept
                     // both.
                     return !object.Has("EngineAnimatedView") || call[1].find('_') == std::string::npos;
                 });
        } else if (op == "Customize" || op == "CleanCustomize" || op == "CustomizableStatePlay" ||
                   op == "SetCustomizableLock") {
            need(call[0], "the customizable object",
                 [](const SceneEntry& object) { return object.Has("CustomizableObject"); });
        }
        // The clip plays on whichever variant the player has chosen; the story plays none on the default look.
        if (op == "CustomizableStatePlay") {
            need(call[0], fmt::format("with the clip \"{}\" in each of its variants the customizable object", call[1]),
                 [&](const SceneEntry& object) {
                     // Each variant is tested by itself, so a clip found in one does not excuse
                     // another. An object without variants passes, but one whose clips cannot be
                     // loaded fails, unlike a view in the test of Play.
                     return std::all_of(object.looks.begin(), object.looks.end(),
                                        [&](const auto& look) { return ClipsOf(look).contains(call[1]); });
                 });
        }
    }

    /// An animated emotion that begins with "spec:" is drawn for this chapter alone; any other is one of the common
    /// skeleton. It appears, idles and disappears.
    void CheckAnimatedEmotion(const std::string& function, const ScriptCall& call, const std::string& uid) {
        if (uid.empty()) {
            return;
        }
        constexpr std::string_view kSpec = "spec:";
        const std::string name = ReplaceAll(uid, kSpec, "");
        // For "spec:Joy" in the folder "S1/C2" the path ends in
        // "Emotions/S1/C2/Joy/Joy_SkeletonData.asset", and the clips wanted are "AppearJoy",
        // "IdleJoy" and "DisappearJoy". The plain name "Joy" wants the same three clips from the
        // common skeleton.
        const std::string path =
            uid.starts_with(kSpec)
                ? fmt::format("Assets/BundlesContent/Animations/Emotions/{}/{}/{}_SkeletonData.asset", ChapterFolder(),
                              name, name)
                : std::string(
                      "Assets/BundlesContent/Animations/Emotions/CommonEmotions/CommonEmotions_SkeletonData.asset");
        // A skeleton that the catalogue lacks is not loaded but stands as an empty set, so the
        // first step fails and gives a single message for the emotion.
        const Names clips = _inspection.catalogue().Find(path) ? ClipsOf({path}) : Names();
        for (const char* step : {"Appear", "Idle", "Disappear"}) {
            if (!clips.contains(step + name)) {
                Report(call, function,
                       fmt::format("{} names the animated emotion \"{}\", whose animation {}{} the pack lacks",
                                   call.operation, uid, step, name));
                return;
            }
        }
    }

    void CheckCharacter(const std::string& function, const std::string& uid) {
        if (!_cast.contains(uid)) {
            Report(function, fmt::format("\"{}\" is not in the chapter's cast", uid));
        }
    }

    /// A mood that begins with "spec:" is drawn for this chapter alone, in its own folder of the character's portraits.
    void CheckPortrait(const std::string& function, const std::string& uid, const std::string& emotion) {
        constexpr std::string_view kSpec = "spec:";
        // "Default" is required of every character who speaks, whatever mood the line names. For
        // "spec:Angry" the prefix of five characters is cut off and the picture is looked for as
        // "Angry.png" in the chapter's folder below the character's.
        for (const std::string& name : {std::string("Default"), emotion}) {
            const std::string path = name.starts_with(kSpec)
                                         ? fmt::format("Assets/BundlesContent/Emotions/{}/{}/{}.png", uid,
                                                       ChapterFolder(), name.substr(kSpec.size()))
                                         : fmt::format("Assets/BundlesContent/Emotions/{}/{}.png", uid, name);
            if (!_inspection.catalogue().Find(path)) {
                Report(function, fmt::format("{} has no portrait \"{}\"", uid, name));
            }
        }
    }

    /// The folder of the chapter's script, which names its own assets too.
    std::string ChapterFolder() const {
        const std::string& path = _script.path;
        const std::size_t start = path.starts_with(kScriptsFolder) ? kScriptsFolder.size() : 0;
        // For "Streaming/Scripts/S1/C2/script.txt" the start is 18 and the last slash is at 23, so
        // five characters remain: "S1/C2".
        return path.substr(start, path.rfind('/') - start);
    }

    void CheckTimerPoint(std::uint16_t mission, std::size_t action) {
        const std::string name = fmt::format("mission_action_{}_{}", mission, action);
        const auto scene = _scenes.find(_location);
        // With no scene the iterator is only a placeholder of the right type. The condition below
        // tests the scene first and so never compares it, which would be undefined for an iterator
        // that belongs to no map.
        const auto point = scene == _scenes.end() ? SceneIndex::const_iterator() : scene->second.find(name);
        if (scene != _scenes.end() && (point == scene->second.end() || !point->second.Has("TimeMarkerPoint"))) {
            Report(fmt::format("the timer of mission {} runs on {}, which has no marker \"{}\"", mission, _location,
                               name));
        }
    }

    /// The prologue gives the first star by a level, and names the assistant before she speaks.
    void CheckOpening() {
        const auto playsLevel = Calls("PlayLevel") > 0;
        if (IsChapter(1, 0) && !playsLevel) {
            Report("StartInvestigation", "must call PlayLevel: a new player has no star for the first mission");
        }
        if (IsChapter(1, 1) && playsLevel) {
            Report("StartInvestigation", "must not call PlayLevel: the game offers a level after the opening");
        }
        if (IsChapter(1, 0)) {
            const auto naming = std::find_if(_calls.begin(), _calls.end(), [](const ScriptCall& call) {
                return call.operation == "ShowInputNameWindow";
            });
            const auto speaks = std::find_if(_calls.begin(), _calls.end(), [](const ScriptCall& call) {
                return call.operation == "Say" && call[0] == kAssistant;
            });
            // Both searches run over the same list, so their iterators can be compared as
            // positions. If the assistant says nothing, the search ends at the end of the list,
            // which is not before the naming window, and the order is accepted.
            if (naming == _calls.end() || speaks < naming) {
                Report("StartInvestigation", "must show the naming window before the assistant speaks");
            }
        }
    }

    /// The first customization tutorial waits for the window that mission 1 opens on the cage.
    void CheckCage() {
        const auto first = std::find_if(_calls.begin(), _calls.end(), [](const ScriptCall& call) {
            return call.operation == "Customize" || call.operation == "CleanCustomize" ||
                   call.operation == "ActionCompleted";
        });
        // Looks at the first call of the three kinds only: customizing another object, cleaning
        // one or completing the action ahead of the cage is reported, even if the cage follows
        // later.
        if (first == _calls.end() || first->operation != "Customize" || (*first)[0] != "Cage") {
            Report("ApplyMission1Action0", "must call Customize(\"Cage\") before any other object and action");
        }
        NeedTutorialTarget("Cage");
    }

    /// The second one points at the table from its camera point, as mission 6 opens.
    void CheckFurnitureTutorialPlace() {
        const auto scene = _scenes.find(_location);
        if (scene == _scenes.end() || !scene->second.contains("tutorial_customization_point")) {
            Report(fmt::format("mission 6 opens on {}, which has no \"tutorial_customization_point\"", _location));
        }
        // Both flags come from the calls that CheckCalls has walked so far, so they tell the
        // table's state at this point of the story and not at its end.
        if (!_isTableCustomized || _isTableLocked) {
            Report("the \"Table\" must be customized and unlocked by the time mission 6 opens");
        }
        NeedTutorialTarget("Table");
    }

    void NeedTutorialTarget(const std::string& name) {
        const auto scene = _scenes.find(_location);
        const auto object = scene == _scenes.end() ? SceneIndex::const_iterator() : scene->second.find(name);
        if (scene == _scenes.end() || object == scene->second.end() || !IsTutorialTarget(object->second)) {
            Report(fmt::format("\"{}\" on {} needs a tutorial target", name, _location));
        }
    }

    /// A call whose step ends the tap that runs it does so on every branch of the tap, also on one that the check's
    /// run does not take, and in every function of the scripts that the tap calls there. One that the run made has
    /// been told already.
    void CheckWrittenInTap(const std::string& function, const Ref<ScriptFunction>& tap) {
        // Starts with the operations that the run has made, so it relies on the recorded calls
        // still being those of this tap. An operation goes in once, so two branches with the same
        // forbidden call give one message.
        std::set<std::string, std::less<>> told;
        for (const ScriptCall& call : _calls) {
            told.insert(call.operation);
        }
        const std::vector<WrittenCall> calls = _run.WrittenCalls(tap);
        // As the run would have made them, where the flag that they are given is written as it stands.
        std::vector<ScriptCall> switches;
        // All calls are copied before any is judged: CheckSwitchBack keeps pointers to them, which
        // a growing vector would invalidate. The two lists share their indexes.
        for (const WrittenCall& written : calls) {
            const ScriptCallInfo& info = RequireScriptCall(written.operation);
            switches.push_back({.operation = written.operation, .texts = written.texts, .line = written.line});
            if (info.switches) {
                const std::string& flag = switches.back()[info.switches->flagArgument];
                if (flag != "true" && flag != "false") {
                    // A flag given by a variable or an expression cannot be known without running
                    // the branch. The emptied operation marks the call to be passed over, while
                    // its place in the list keeps the indexes in step.
                    switches.back().operation.clear();
                }
            }
        }
        SwitchedOff switchedOff;
        for (std::size_t index = 0; index < calls.size(); ++index) {
            const WrittenCall& written = calls[index];
            const ScriptCallInfo& info = RequireScriptCall(written.operation);
            if (info.switches && !switches[index].operation.empty()) {
                // The written call goes along so that branches which exclude each other are told
                // apart. In "if a then off else on end" the second call does not undo the first,
                // and nothing is reported.
                CheckSwitchBack(function, switches[index], *info.switches, switchedOff, &written);
            }
            if (info.breaks == ScriptCallBreak::None || !told.insert(written.operation).second) {
                continue;
            }
            const std::string through = written.through.empty() ? "" : Concat("; ", written.through, " calls it");
            Report(ScriptCall{.operation = written.operation, .line = written.line}, function,
                   Concat(written.operation, " cannot stand in a tap", WhyNotInATap(info.breaks), through));
        }
    }

    void CheckTaps(const InteractiveEnvironmentData& environment) {
        for (const auto& location :
             environment.locations.value_or(std::vector<std::optional<InteractiveLocationData>>{})) {
            if (!location) {
                continue;
            }
            const auto scene = _scenes.find(location->uid);
            if (scene == _scenes.end()) {
                Report(fmt::format("the taps on {} are on no location of the chapter", location->uid));
                continue;
            }
            for (const auto& object :
                 location->interactiveObjects.value_or(std::vector<std::optional<InteractiveObjectData>>{})) {
                if (!object) {
                    continue;
                }
                const auto found = scene->second.find(object->name);
                if (found == scene->second.end() || !found->second.Has("InteractiveObjectComponent")) {
                    // The tap's actions are still checked after this report, as they depend on the
                    // location and not on the object that is tapped.
                    Report(fmt::format("{} has no interactive object \"{}\"", location->uid, object->name));
                }
                for (const auto& action :
                     object->actions.value_or(std::vector<std::optional<InteractiveActionData>>{})) {
                    if (action && action->value) {
                        // A tap is played where its object stands, so its names are looked up
                        // there and not where the story ended.
                        _location = location->uid;
                        // What was told of one tap must not silence the same state in the next;
                        // the set has to last through both passes over a single tap and no longer.
                        _switchesTold.clear();
                        _calls = _run.Calls(action->value);
                        const std::string function = fmt::format("the tap on {}", object->name);
                        CheckMisuse(function);
                        // Must come before CheckWrittenInTap, which relies on the switches that
                        // this pass has told and leaves them out.
                        CheckCalls(function, true);
                        // Without a script function behind the action there is no text whose
                        // branches could be read, and the check of the run is all there is.
                        if (const Ref<ScriptFunction> tap = _run.TapOf(action->value)) {
                            CheckWrittenInTap(function, tap);
                        }
                    }
                }
            }
        }
    }

    Inspection& _inspection;
    const SourceAsset& _script;
    StoryRun& _run;
    // Filled at the start of Check and only read from then on, like the investigation below it.
    ChapterData _chapter;
    InvestigationData _investigation;
    // By the uid of the location. It holds the locations whose first scene was found.
    std::map<std::string, SceneIndex, std::less<>> _scenes;
    std::set<std::string, std::less<>> _cast;
    // The calls of the function or tap followed last; each new run replaces them, so a check that
    // needs them has to come before the next.
    std::vector<ScriptCall> _calls;
    // Where the story stands. It is empty until the first ChangeLocation, and while it names no
    // known scene the objects in calls are not checked.
    std::string _location;
    bool _isTableCustomized = false;
    bool _isTableLocked = false;
    /// The states of the tap being checked whose switching back has been told, by state and object.
    std::set<std::string, std::less<>> _switchesTold;
};

}  // namespace

void CheckStories(Inspection& inspection) {
    // Each chapter runs on top of the common script, so without it no story can be followed and
    // none is checked.
    const SourceAsset* common = inspection.catalogue().Find(kCommonScript);
    if (!common) {
        return;
    }
    for (const auto& [path, asset] : inspection.catalogue().assets) {
        if (!path.starts_with(kScriptsFolder) || !path.ends_with(kChapterScript) ||
            !(inspection.Covers(asset.origin) || inspection.Covers(common->origin))) {
            continue;
        }
        // clang 14 lets no lambda capture a structured binding.
        const auto& script = asset;
        inspection.Guard(script.origin, [&] {
            // A fresh run for each chapter keeps the globals that one script sets from reaching
            // the next.
            StoryRun run(common->bytes, script.bytes);
            ChapterCheck(inspection, script, run).Check();
        });
    }
}

}  // namespace calverin::content
