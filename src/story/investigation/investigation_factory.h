// Builds the investigation's models, from a script's records or from plain values. Text keys are resolved at once.
#pragma once

#include <string>
#include <vector>

#include "core/disposable.h"
#include "story/investigation/investigation.h"
#include "story/investigation/investigation_data.h"

namespace calverin {

/// Values that a model refuses throw `ArgumentException`.
class IInvestigationFactory : public virtual IDisposable {
public:
    virtual Ref<IInvestigation> CreateInvestigation(Ref<IChapter> chapter, Missions missions,
                                                    std::uint8_t maxMissionsAtOnce) = 0;
    virtual Ref<IMission> CreateMission(std::uint16_t num, std::string localizedTitle,
                                        std::vector<std::uint16_t> dependencies,
                                        std::vector<Ref<IMissionAction>> actions, std::uint16_t actionCost,
                                        std::vector<Ref<ISpeech>> speeches) = 0;
    /// An action without a label shows the usual one.
    virtual Ref<IMissionAction> CreateMissionAction(MissionActionType type, int timerSeconds,
                                                    std::string localizedDoLabel,
                                                    std::string localizedMotivationText) = 0;

    virtual Ref<IInvestigation> CreateInvestigation(Ref<IChapter> chapter, const InvestigationData& data) = 0;
    virtual Ref<IMission> CreateMission(const MissionData& data) = 0;
    virtual Ref<IMissionAction> CreateMissionAction(const MissionActionData& data) = 0;
    virtual Ref<ISpeech> CreateSpeech(const SpeechData& data) = 0;
    virtual Ref<ICutScene> CreateCutScene(std::string name) = 0;
};

}  // namespace calverin
