// An investigation, which keeps its available missions in step with their completion.
#pragma once

#include "story/investigation/model/investigation_log.h"

namespace calverin {

class ITimeManager;

// Two lists are held: the missions of the investigation in _missions, and those on offer in
// _availableMissions. Most getters of lists and objects return references into this object, so a
// caller must copy what has to outlast it or its next change.
class Investigation final : public Model, public IInvestigation {
public:
    // The limit is a std::uint8_t, so it cannot exceed 255. The time manager is kept as a
    // reference and must outlive the investigation.
    Investigation(const ITimeManager& timeManager, Ref<IChapter> chapter, Missions missions,
                  std::uint8_t maxMissionsAtOnce);

    const Ref<IChapter>& chapter() const override { return _chapter; }
    SeasonChapter seasonChapter() const override { return _seasonChapter; }

    InvestigationState state() const override { return _state; }
    void setState(InvestigationState state) override;
    bool isLaunched() const override { return _isLaunched; }
    void setIsLaunched(bool launched) override;
    bool isGotPrize() const override { return _isGotPrize; }
    // Stores the flag and nothing more: no listener is told of the change.
    void setIsGotPrize(bool got) override { _isGotPrize = got; }

    const Missions& missions() const override { return _missions; }
    std::uint8_t maxMissionsAtOnce() const override { return _maxMissionsAtOnce; }
    // Hands out the kept list without checking any dependency, so the result is as fresh as the
    // last rebuild.
    const Missions& GetAvailableMissions() const override { return _availableMissions; }
    // Takes an int, as the save's completedMissions holds, while a mission's own number is a
    // std::uint16_t.
    Ref<IMission> GetMissionByNum(int num) const override;
    void AddMission(Ref<IMission> mission) override;
    std::uint8_t progressPct() const override;
    Ref<IMission> lastMission() const override;

    const Ref<ILocation>& currentLocation() const override { return _currentLocation; }
    int currentLocationIndex() const override;
    void ChangeLocation(Ref<ILocation> location) override;

    const Ref<IEmbeddedScriptRunner>& scriptRunner() const override { return _scriptRunner; }
    // Replaces the reference silently, and null clears it. The setters of the starting action and
    // the cut scene below work the same way.
    void setScriptRunner(Ref<IEmbeddedScriptRunner> runner) override { _scriptRunner = std::move(runner); }
    const Ref<IMissionAction>& startingAction() const override { return _startingAction; }
    void setStartingAction(Ref<IMissionAction> action) override { _startingAction = std::move(action); }
    const Ref<ICutScene>& cutScene() const override { return _cutScene; }
    void setCutScene(Ref<ICutScene> cutScene) override { _cutScene = std::move(cutScene); }

    const std::vector<InvestigationLogEntryData>& logEntries() const override { return _log.entries(); }
    void AddLogEntry(const InvestigationLogEntryData& logEntry) override { _log.Add(logEntry); }
    void Update(const CurrentInvestigationData& data) override;

    Ref<ISpeech> GetSpeech() override;
    // Obtains the whole list by value on each call just to count it, so a loop should read the
    // count once.
    int GetSpeechCount() const override { return static_cast<int>(GetAvailableSpeeches().size()); }

    std::string ToString() const override;

private:
    void OnCreated() override;
    // Mission raises "currentAction" each time one of its actions completes, and "isCompleted"
    // after it once no action is left. A handler that waits for "isCompleted" therefore finds the
    // mission already finished.
    void OnMissionPropertyChanged(IBindableModel& mission, const PropertyChangedEventArgs& change);
    void RequireSavedMissionsOfTheChapter(const CurrentInvestigationData& data) const;
    void RestoreMissions(const CurrentInvestigationData& data);
    void UpdateAvailableMissions();
    bool AreDependenciesCompleted(const IMission& mission) const;
    void RequireEveryMissionCanBeOffered() const;
    Missions GetStoryMissions() const;
    std::vector<Ref<ISpeech>> GetAvailableSpeeches() const;
    void DoManagedDispose() override;

    const ITimeManager& _timeManager;
    Ref<IChapter> _chapter;
    SeasonChapter _seasonChapter;
    std::uint8_t _maxMissionsAtOnce;
    Missions _missions;
    Missions _availableMissions;
    InvestigationState _state = InvestigationState::NotStarted;
    InvestigationLog _log;
    Ref<ILocation> _currentLocation;
    Ref<IEmbeddedScriptRunner> _scriptRunner;
    Ref<IMissionAction> _startingAction;
    Ref<ICutScene> _cutScene;
    std::size_t _phraseIndex = 0;
    bool _updateInProgress = false;
    bool _isLaunched = false;
    bool _isGotPrize = false;
};

}  // namespace calverin
