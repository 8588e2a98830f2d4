/*
 * Runs the missions of one chapter: which are on offer, how far the story has come, and what the
 * log says. Changes of state, completed missions and restored saves all lead to
 * UpdateAvailableMissions, which recomputes the offer and raises an event for what is new. Update
 * restores a save in a fixed order: check, missions, state, prize, offer, log. While it runs, a
 * flag holds back the recomputing, so that listeners hear of the offer once.
 */
#include "story/investigation/model/investigation_model.h"

#include <algorithm>

#include "app/time/time_manager.h"
#include "story/chapter/chapter.h"
#include "support/collections/lists.h"

namespace calverin {

// The season chapter is read from the member, because the parameter has been moved from by then;
// the chapter must therefore stay declared before it.
Investigation::Investigation(const ITimeManager& timeManager, Ref<IChapter> chapter, Missions missions,
                             std::uint8_t maxMissionsAtOnce)
    : _timeManager(timeManager),
      _chapter(Require(std::move(chapter), "chapter")),
      _seasonChapter(_chapter->seasonChapter()),
      _maxMissionsAtOnce(maxMissionsAtOnce),
      _missions(std::move(missions)) {
    if (maxMissionsAtOnce == 0) {
        throw ArgumentOutOfRangeException("maxMissionsAtOnce");
    }
    if (_missions.empty()) {
        throw ArgumentException("missions must not be empty", "missions");
    }
    RequireEveryMissionCanBeOffered();
}

// A mission that waits for one the chapter lacks, or for one that waits for it in turn, is never offered: the check of
// availability would only find it out once the missions before it are done, and leave the player with none to do.
void Investigation::RequireEveryMissionCanBeOffered() const {
    for (const Ref<IMission>& mission : _missions) {
        for (const std::uint16_t num : mission->dependencies()) {
            if (num != 0 && !GetMissionByNum(num)) {
                throw ArgumentException(Concat("Could not find dependecy with num: ", num), "missions");
            }
        }
    }
    // Grows the set of missions that can be reached until a round adds none. It starts with 0, the
    // mark for no dependency. With 1 waiting for 0, 2 for 1, 3 for 4 and 4 for 3, the set ends as
    // 0, 1, 2, and mission 3 is reported.
    std::vector<std::uint16_t> reachable{0};
    for (bool grew = true; grew;) {
        grew = false;
        for (const Ref<IMission>& mission : _missions) {
            const auto& waits = mission->dependencies();
            const bool isReady = std::all_of(waits.begin(), waits.end(), [&](std::uint16_t num) {
                return std::find(reachable.begin(), reachable.end(), num) != reachable.end();
            });
            // Adding a number only once is what ends the loop; otherwise every round would count
            // as growth.
            if (isReady && std::find(reachable.begin(), reachable.end(), mission->num()) == reachable.end()) {
                reachable.push_back(mission->num());
                grew = true;
            }
        }
    }
    for (const Ref<IMission>& mission : _missions) {
        if (std::find(reachable.begin(), reachable.end(), mission->num()) == reachable.end()) {
            throw ArgumentException(Concat("Mission ", mission->num(), " waits for a mission that waits for it"),
                                    "missions");
        }
    }
}

void Investigation::OnCreated() {
    for (const Ref<IMission>& mission : _missions) {
        mission->setParent(Self(this));
        // Only a mission that can still be completed is listened to, since its completion is what
        // may free others.
        if (!mission->isCompleted()) {
            mission->propertyChanged().Add(Bind<&Investigation::OnMissionPropertyChanged>(this));
        }
    }
}

void Investigation::setState(InvestigationState state) {
    // The exchange returns the old state, so listeners are told only of a real change. They run
    // before the offer below is recomputed.
    if (std::exchange(_state, state) != state) {
        StateChanged.Raise();
    }
    // Done even when the state was InProgress already.
    if (state == InvestigationState::InProgress) {
        UpdateAvailableMissions();
    }
}

// Raises the event on every call, also when the value stays the same.
void Investigation::setIsLaunched(bool launched) {
    _isLaunched = launched;
    LaunchChanged.Raise();
}

Ref<IMission> Investigation::GetMissionByNum(int num) const {
    for (const Ref<IMission>& mission : _missions) {
        if (mission->num() == num) {
            return mission;
        }
    }
    return nullptr;
}

void Investigation::AddMission(Ref<IMission> mission) {
    Require(mission, "mission")->setParent(Self(this));
    _missions.push_back(std::move(mission));
    UpdateAvailableMissions();
}

// Filters a copy, so the investigation's own list keeps the missions that lead to the next
// chapter.
Missions Investigation::GetStoryMissions() const {
    Missions story = _missions;
    std::erase_if(story,
                  [](const auto& mission) { return mission->GetActionsType() == MissionActionType::NextChapter; });
    return story;
}

std::uint8_t Investigation::progressPct() const {
    const Missions story = GetStoryMissions();
    if (story.empty()) {
        return 0;
    }
    const auto completed =
        std::count_if(story.begin(), story.end(), [](const auto& mission) { return mission->isCompleted(); });
    // The fraction is cut off, not rounded: 2 of 3 missions give 66. 100 is reached only when
    // every story mission is completed.
    return static_cast<std::uint8_t>(static_cast<float>(completed) / static_cast<float>(story.size()) * 100.0f);
}

// Last means the highest number, wherever the mission stands in the list. Null when there are no
// story missions.
Ref<IMission> Investigation::lastMission() const {
    const Missions story = GetStoryMissions();
    const auto last =
        std::max_element(story.begin(), story.end(), [](const auto& a, const auto& b) { return a->num() < b->num(); });
    return last == story.end() ? nullptr : *last;
}

// Gives -1 without a current location, and also when the chapter does not list it.
int Investigation::currentLocationIndex() const {
    if (!_currentLocation) {
        return -1;
    }
    const auto& locations = _chapter->locations();
    const auto found = std::find(locations.begin(), locations.end(), _currentLocation);
    return found == locations.end() ? -1 : static_cast<int>(found - locations.begin());
}

void Investigation::ChangeLocation(Ref<ILocation> location) {
    // Moving to the place where one already is counts as an error of the caller, so the event
    // always stands for a real move.
    if (Require(location, "location") == _currentLocation) {
        throw ArgumentException("location equal to current location.", "location");
    }
    _currentLocation = std::move(location);
    LocationChanged.Raise();
}

void Investigation::Update(const CurrentInvestigationData& data) {
    // Must come first: a save that is refused here leaves the investigation untouched.
    RequireSavedMissionsOfTheChapter(data);
    _updateInProgress = true;
    RestoreMissions(data);
    // The state is set after the missions, so its listeners already see them restored; the prize
    // flag follows only afterwards.
    setState(data.currentState);
    _isGotPrize = data.isGotPrize;
    _updateInProgress = false;

    // Makes up for the calls that the flag suppressed, now that missions and state fit together.
    UpdateAvailableMissions();
    // Comes last, because the log is completed from the restored state, missions and prize.
    _log.Rebuild(data.logDataList, *this, _timeManager.currentTime());
}

// A mission that the chapter lacks, an action past a mission's last, or a mission begun before those that it waits for
// are completed, is none that play of this chapter saved: the missions would be restored as no play left them.
// Checked before anything is restored.
void Investigation::RequireSavedMissionsOfTheChapter(const CurrentInvestigationData& data) const {
    // Serves both lists of the save and names the offending one in the exception. If mission 3
    // waits for 2 and only 1 is completed, a save that lists 3 as active is refused. Returns the
    // mission, so that the caller can go on to check its actions.
    const auto requireBegunInTurn = [&](int num, const char* list) {
        const Ref<IMission> mission = GetMissionByNum(num);
        if (!mission) {
            throw ArgumentException(Concat("The mission ", num, " is none of the chapter"), list);
        }
        for (const std::uint16_t before : mission->dependencies()) {
            if (before != 0 && !Contains(data.completedMissions, static_cast<int>(before))) {
                throw ArgumentException(Concat("The mission ", num, " is begun before mission ", before, " is done"),
                                        list);
            }
        }
        return mission;
    };
    for (const int num : data.completedMissions) {
        requireBegunInTurn(num, "completedMissions");
    }
    for (const ActiveMissionData& active : data.activeMissions) {
        // The index counts from 0: with three actions, 2 is the last that passes.
        if (active.currentAction >= requireBegunInTurn(active.num, "activeMissions")->actions().size()) {
            throw ArgumentException(Concat("The mission ", active.num, " has no action ", active.currentAction),
                                    "activeMissions");
        }
    }
}

void Investigation::RestoreMissions(const CurrentInvestigationData& data) {
    for (const Ref<IMission>& mission : _missions) {
        // Completed wins should a mission be in both lists. One that is in neither is not touched.
        if (Contains(data.completedMissions, mission->num())) {
            mission->Update(nullptr, true);
            continue;
        }
        for (const ActiveMissionData& active : data.activeMissions) {
            if (active.num == mission->num()) {
                mission->Update(&active, false);
            }
        }
    }
}

void Investigation::OnMissionPropertyChanged(IBindableModel& mission, const PropertyChangedEventArgs& change) {
    // Other properties are announced through the same event and do not affect the offer.
    if (change.Has("isCompleted") && dynamic_cast<IMission&>(mission).isCompleted()) {
        UpdateAvailableMissions();
        // Completion is the last thing of interest here, so the handler takes itself off.
        mission.propertyChanged().Remove(Bind<&Investigation::OnMissionPropertyChanged>(this));
    }
}

// A mission that is available stays so until it is completed, even when earlier ones have pushed it past the limit.
void Investigation::UpdateAvailableMissions() {
    if (_updateInProgress) {
        return;
    }
    // The speeches come from the available missions, so the cycle through them starts over.
    _phraseIndex = 0;
    if (_state != InvestigationState::InProgress) {
        _availableMissions.clear();
        return;
    }
    std::erase_if(_availableMissions, [](const auto& mission) { return mission->isCompleted(); });

    Missions added;
    int count = 0;
    for (const Ref<IMission>& mission : _missions) {
        // The limit counts missions in list order, while those past it are left as they are. With
        // a limit of 2, let 1 and 2 wait for 3 while 3 and 4 are on offer: once 3 is done, 1 and 2
        // use up the limit, and 4 stays as a third.
        if (count == _maxMissionsAtOnce) {
            break;
        }
        if (mission->isCompleted() || !AreDependenciesCompleted(*mission)) {
            std::erase(_availableMissions, mission);
            continue;
        }
        ++count;
        // A mission already on offer still counts toward the limit, but is not announced again.
        if (!Contains(_availableMissions, mission)) {
            _availableMissions.push_back(mission);
            added.push_back(mission);
        }
    }
    // Raised after the loop, so that listeners find the offer complete; the event carries only the
    // new missions.
    if (!added.empty()) {
        UpdatedAvailableMissions.Raise(*this, added);
    }
}

bool Investigation::AreDependenciesCompleted(const IMission& mission) const {
    for (const std::uint16_t num : mission.dependencies()) {
        if (num == 0) {
            continue;
        }
        const Ref<IMission> dependency = GetMissionByNum(num);
        if (!dependency) {
            throw FormatException(Concat("Could not find dependecy with num: ", num));
        }
        if (!dependency->isCompleted()) {
            return false;
        }
    }
    return true;
}

std::vector<Ref<ISpeech>> Investigation::GetAvailableSpeeches() const {
    std::vector<Ref<ISpeech>> speeches;
    for (const Ref<IMission>& mission : _availableMissions) {
        speeches.insert(speeches.end(), mission->speeches().begin(), mission->speeches().end());
    }
    return speeches;
}

// Hands out the speeches in turn: with three of them the calls give the first, second, third, then
// the first again. Null when no available mission has any.
Ref<ISpeech> Investigation::GetSpeech() {
    const std::vector<Ref<ISpeech>> speeches = GetAvailableSpeeches();
    if (speeches.empty()) {
        return nullptr;
    }
    // Covers the end of a round, and keeps the index inside the list built anew for this call.
    if (_phraseIndex >= speeches.size()) {
        _phraseIndex = 0;
    }
    return speeches[_phraseIndex++];
}

std::string Investigation::ToString() const {
    return Concat("Investigation{state=", _state, ", maxMissionsAtOnce=", _maxMissionsAtOnce,
                  ", missions=", GetShortStringRepresentation(_missions), ", currentLocation=", _currentLocation,
                  ", scriptRunner=", _scriptRunner ? "set" : "null",
                  ", IInvestigationLogEntry=", GetStringRepresentation(_log.entries()), "}");
}

void Investigation::DoManagedDispose() {
    // Done before anything is cleared, so that listeners to the change still find the missions and
    // the chapter.
    setState(InvestigationState::NotStarted);
    // The list is emptied before the handlers are removed, so the investigation no longer holds
    // any mission while the loop runs.
    for (const Ref<IMission>& mission : std::exchange(_missions, {})) {
        mission->propertyChanged().Remove(Bind<&Investigation::OnMissionPropertyChanged>(this));
    }
    _availableMissions.clear();
    _log = {};
    _chapter = nullptr;
    _currentLocation = nullptr;
    _scriptRunner = nullptr;
    _startingAction = nullptr;
    _cutScene = nullptr;
    _phraseIndex = 0;
    _isLaunched = false;
}

}  // namespace calverin
