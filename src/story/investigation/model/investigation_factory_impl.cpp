/*
 * Builds the investigation's models along two paths that meet. The overloads that take data walk
 * it from the top down, translate its text keys, and hand the finished parts to the overloads that
 * take plain values, which call Make. Children exist before their parent: actions and speeches go
 * into a mission, and missions into an investigation. Services are resolved at the moment of
 * creation, so they must be registered before the first call that needs them.
 */
#include "story/investigation/model/investigation_factory_impl.h"

#include "app/time/time_controller.h"
#include "localization/localization_manager.h"
#include "story/investigation/cut_scene.h"
#include "story/investigation/model/investigation_model.h"
#include "story/investigation/model/mission_action_model.h"
#include "story/investigation/model/mission_model.h"

namespace calverin {

Ref<IInvestigation> InvestigationFactory::CreateInvestigation(Ref<IChapter> chapter, Missions missions,
                                                              std::uint8_t maxMissionsAtOnce) {
    // The investigation reads the current time from this manager later, whenever it restores a
    // save.
    return Make<Investigation>(*Resolve<ITimeManager>(), std::move(chapter), std::move(missions), maxMissionsAtOnce);
}

Ref<IMission> InvestigationFactory::CreateMission(std::uint16_t num, std::string localizedTitle,
                                                  std::vector<std::uint16_t> dependencies,
                                                  std::vector<Ref<IMissionAction>> actions, std::uint16_t actionCost,
                                                  std::vector<Ref<ISpeech>> speeches) {
    return Make<Mission>(num, std::move(localizedTitle), std::move(dependencies), std::move(actions), actionCost,
                         std::move(speeches));
}

Ref<IMissionAction> InvestigationFactory::CreateMissionAction(MissionActionType type, int timerSeconds,
                                                              std::string localizedDoLabel,
                                                              std::string localizedMotivationText) {
    // Each action gets the timer factory instead of a timer, since creating an action starts
    // nothing.
    return Make<MissionAction>(*Resolve<ITimerFactory>(), type, timerSeconds, std::move(localizedDoLabel),
                               std::move(localizedMotivationText));
}

Ref<IInvestigation> InvestigationFactory::CreateInvestigation(Ref<IChapter> chapter, const InvestigationData& data) {
    Missions missions;
    // The order of the data is kept, and it matters: the investigation offers missions in list
    // order until its limit is reached.
    for (const MissionData& mission : data.missions) {
        missions.push_back(CreateMission(mission));
    }
    return CreateInvestigation(std::move(chapter), std::move(missions), data.maxMissionsAtOnce);
}

Ref<IMission> InvestigationFactory::CreateMission(const MissionData& data) {
    std::vector<Ref<IMissionAction>> actions;
    // An action's position here becomes the index under which saves and log entries refer to it,
    // so reordering the data would make old saves point at other actions.
    for (const MissionActionData& action : data.actions) {
        actions.push_back(CreateMissionAction(action));
    }
    std::vector<Ref<ISpeech>> speeches;
    for (const SpeechData& speech : data.speeches) {
        speeches.push_back(CreateSpeech(speech));
    }
    return CreateMission(data.num, Translate(data.localizedTitleKey), data.dependencies, std::move(actions),
                         data.actionCost, std::move(speeches));
}

Ref<IMissionAction> InvestigationFactory::CreateMissionAction(const MissionActionData& data) {
    // The data path leaves the label of the do button empty; only a caller of the overload with
    // plain values can give one.
    return CreateMissionAction(data.type, data.timerSeconds, {}, Translate(data.localizedMotivationTextKey));
}

Ref<ISpeech> InvestigationFactory::CreateSpeech(const SpeechData& data) {
    // Works on a copy, so that each key can be overwritten by its text while the data keeps its
    // keys. The phrases stay in the order of the keys.
    std::vector<std::string> phrases = RequireNotEmpty(data.localizedPhraseKeys, "localizedPhraseKeys");
    for (std::string& phrase : phrases) {
        phrase = Translate(phrase);
    }
    return Make<Speech>(std::move(phrases));
}

Ref<ICutScene> InvestigationFactory::CreateCutScene(std::string name) {
    return Make<CutScene>(std::move(name));
}

std::string InvestigationFactory::Translate(const std::string& key) const {
    // The manager is resolved only when there is a key, so data without texts needs no
    // localization.
    return key.empty() ? "" : Resolve<ILocalizationManager>()->GetString(key);
}

}  // namespace calverin
