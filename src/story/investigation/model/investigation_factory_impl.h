// The factory of the investigation's models.
#pragma once

#include "core/feature/factory.h"
#include "story/investigation/investigation_factory.h"

namespace calverin {

// Implements the factory interface on top of dependency injection, whose constructors it inherits.
// It keeps no fields of its own, so the models that it makes are tied together only by the parts
// passed in.
class InvestigationFactory final : public FactoryByDependencyInjection, public IInvestigationFactory {
public:
    using FactoryByDependencyInjection::FactoryByDependencyInjection;

    Ref<IInvestigation> CreateInvestigation(Ref<IChapter> chapter, Missions missions,
                                            std::uint8_t maxMissionsAtOnce) override;
    Ref<IMission> CreateMission(std::uint16_t num, std::string localizedTitle, std::vector<std::uint16_t> dependencies,
                                std::vector<Ref<IMissionAction>> actions, std::uint16_t actionCost,
                                std::vector<Ref<ISpeech>> speeches) override;
    Ref<IMissionAction> CreateMissionAction(MissionActionType type, int timerSeconds, std::string localizedDoLabel,
                                            std::string localizedMotivationText) override;

    // The overloads from here on start from data. Each ends in its counterpart above where there
    // is one, so a change to how a model is constructed belongs there and reaches both paths.
    Ref<IInvestigation> CreateInvestigation(Ref<IChapter> chapter, const InvestigationData& data) override;
    Ref<IMission> CreateMission(const MissionData& data) override;
    Ref<IMissionAction> CreateMissionAction(const MissionActionData& data) override;
    Ref<ISpeech> CreateSpeech(const SpeechData& data) override;
    Ref<ICutScene> CreateCutScene(std::string name) override;

private:
    /// No key gives no text.
    std::string Translate(const std::string& key) const;
};

}  // namespace calverin
