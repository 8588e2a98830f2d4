// The case of one chapter: its missions, which of them the player can work on, and the log of what has happened.
#pragma once

#include <cstdint>
#include <vector>

#include "base/event.h"
#include "story/investigation/mission.h"
#include "story/investigation/saved_investigation.h"

namespace calverin {

class IChapter;
class ICutScene;
class IEmbeddedScriptRunner;
class ILocation;

class IInvestigation : public virtual IBindableModel {
public:
    /// With the missions that have just become available.
    Event<IInvestigation&, const Missions&> UpdatedAvailableMissions;
    Event<> StateChanged;
    Event<> LocationChanged;
    /// At every write of `isLaunched`.
    Event<> LaunchChanged;

    virtual const Ref<IChapter>& chapter() const = 0;
    /// Still right after the chapter, or the investigation, has been disposed.
    virtual SeasonChapter seasonChapter() const = 0;

    virtual InvestigationState state() const = 0;
    /// Missions are available only in `InProgress`.
    virtual void setState(InvestigationState state) = 0;
    virtual bool isLaunched() const = 0;
    virtual void setIsLaunched(bool launched) = 0;
    virtual bool isGotPrize() const = 0;
    virtual void setIsGotPrize(bool got) = 0;

    /// In the script's order, and then the mission that leads to the next chapter, once that has been added.
    virtual const Missions& missions() const = 0;
    virtual std::uint8_t maxMissionsAtOnce() const = 0;
    /// The live list: copy it before doing anything that may complete a mission.
    virtual const Missions& GetAvailableMissions() const = 0;
    virtual Ref<IMission> GetMissionByNum(int num) const = 0;
    virtual void AddMission(Ref<IMission> mission) = 0;

    /// These two leave out the mission that leads to the next chapter.
    virtual std::uint8_t progressPct() const = 0;
    virtual Ref<IMission> lastMission() const = 0;

    virtual const Ref<ILocation>& currentLocation() const = 0;
    /// Among the chapter's locations; -1 without one.
    virtual int currentLocationIndex() const = 0;
    /// Refuses the current location.
    virtual void ChangeLocation(Ref<ILocation> location) = 0;

    virtual const Ref<IEmbeddedScriptRunner>& scriptRunner() const = 0;
    virtual void setScriptRunner(Ref<IEmbeddedScriptRunner> runner) = 0;
    /// The action whose script function is running, and only for as long as that builds its tasks.
    virtual const Ref<IMissionAction>& startingAction() const = 0;
    virtual void setStartingAction(Ref<IMissionAction> action) = 0;
    virtual const Ref<ICutScene>& cutScene() const = 0;
    virtual void setCutScene(Ref<ICutScene> cutScene) = 0;

    /// In the order in which a restore replays them.
    virtual const std::vector<InvestigationLogEntryData>& logEntries() const = 0;
    virtual void AddLogEntry(const InvestigationLogEntryData& logEntry) = 0;

    /// Restores state, missions and log from the save, and makes up the log entries that it lacks.
    virtual void Update(const CurrentInvestigationData& data) = 0;

    /// The speeches of the available missions, each in its turn; none when they have none.
    virtual Ref<ISpeech> GetSpeech() = 0;
    virtual int GetSpeechCount() const = 0;
};

}  // namespace calverin
