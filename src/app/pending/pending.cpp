#include "app/pending/pending.h"

#include "app/input/gestures.h"
#include "app/model/application_error_code.h"
#include "app/settings/settings_controller.h"
#include "app/startup/application_controller.h"
#include "core/feature/controller.h"
#include "core/injection/container.h"
#include "economy/economy_windows.h"
#include "story/investigation/notebook/notebook_task_factory.h"
#include "story/investigation/tutorial_status.h"
#include "story/location/customizable/customizable_object_controller.h"
#include "story/location/enigma/enigma_controller.h"
#include "story/location/interactive/interactive_object_controller.h"
#include "story/location/interactive/interactive_object_factory.h"
#include "story/location/life/location_life_simulation_controller.h"
#include "story/script/character_view/character_view_task_factory.h"
#include "ui/framework/controller/feature_tasks.h"

namespace calverin {

namespace {

class PendingTask : public ApplicationTask {
    void DoExecute() override { Succeed(); }
};

class PendingController : public Controller {
    LogSection defaultLogSection() const override { return LogSection::Application; }
};

template <class Interface, class Class>
void BindIfMissing(IDependencyContrainer& container) {
    if (!container.ContainsBindingFor<Interface>()) {
        container.BindSingleton<Interface, Class>();
    }
}

class PendingCustomizableObjects final : public PendingController, public ICustomizableObjectController {
    Ref<ITrigger> startUserCustomizationTrigger() override { return {}; }
    void SetRestoreData(std::vector<CustomizableItemData>) override {}
    void RestoreCustomizableObjects(const std::string&) override {}
    void SaveCustomizableObjectState(const Ref<ICustomizableObject>&, const std::string&) override {}
    Ref<ITask> CreateShowCustomizationWindow(Ref<ICustomizableObject>, bool) override { return Make<PendingTask>(); }
    Ref<ITask> CreateRestoreCustomizableObjectsStatesByStoryTask(std::vector<std::string>, std::string) override {
        return Make<PendingTask>();
    }
    Ref<ITask> CreateCleanCustomizableObject(Ref<ICustomizableObject>) override { return Make<PendingTask>(); }
    Ref<ITask> CreateCustomizableStatePlayTask(std::string, std::string) override { return Make<PendingTask>(); }
    Ref<ICustomizableObject> GetCustomizableObject(std::span<const Ref<IView>>) const override { return {}; }
};

class PendingInteractiveObjects final : public PendingController, public IInteractiveObjectController {
    void SetEnvironment(Ref<IEmbeddedScriptRunner>, std::vector<Ref<InteractiveLocation>>) override {}
    void OnInteractiveObjectClick(std::string_view) override {}
    void UpdateInteractiveObjects() override {}
    void SetInteractive(bool) override {}
    bool isInteractiveAvailable() const override { return {}; }
    void Action(const Ref<IInteractiveObjectComponent>&) override {}
};

class PendingInteractiveObjectModels final : public PendingController, public IInteractiveObjectFactory {
    Ref<InteractiveLocation> CreateLocation(const InteractiveLocationData&) override { return {}; }
    Ref<IInteractiveObject> CreateObject(const InteractiveObjectData&) override { return {}; }
    Ref<IInteractiveAction> CreateAction(const InteractiveActionData&, std::string) override { return {}; }
    Ref<IInteractiveActionRestrictionUnion> CreateRestrictionUnion(
        const InteractiveActionRestrictionUnionData&) override {
        return {};
    }
    Ref<IInteractiveActionRestriction> CreateRestriction(const InteractiveActionRestrictionData&) override {
        return {};
    }
};

class PendingLocationLife final : public PendingController, public ILocationLifeSimulationController {
    void StopSimulation(const HoldKey&) override {}
    void ResumeSimulation(const HoldKey&) override {}
    void LockCharacters(const std::vector<std::string>&, const HoldKey&) override {}
    void ReleaseCharacters(const std::vector<std::string>&, const HoldKey&) override {}
    void ReleaseCharacters(const HoldKey&) override {}
    void ShowApproveAnimation(std::string) override {}
    Ref<IPrepareApproveAnimationTask> CreatePrepareApproveAnimation() override { return {}; }
    Ref<ITask> CreateInitApproveAnimation(Ref<IShowApproveDelegate>) override { return Make<PendingTask>(); }
    Ref<IShowCharacterSpeechTask> CreateShowRandomSpeech(std::string_view,
                                                         const std::vector<std::vector<std::string>>&) override {
        return {};
    }
    Ref<IShowCharacterSpeechTask> CreateShowSpeechOnCastScene(std::string_view, std::vector<std::string>, bool,
                                                              bool) override {
        return {};
    }
};

class PendingEnigmas final : public PendingController, public IEnigmaController {
    const Ref<IEnigma>& enigma() const override { throw NotImplementedException(); }
    void ActivateEnigma(const EnigmaData*) override {}
    void UpdateEnigma(const EnigmaData*, DateTime) override {}
    Ref<ITask> CreateActivateEnigma() override { return Make<PendingTask>(); }
    Ref<ITask> CreateEnigmaAnswer(int) override { return Make<PendingTask>(); }
    Ref<ITask> CreateShowIntroWindow() override { return Make<PendingTask>(); }
    Ref<ITask> CreateShowPrizeWindow(std::vector<PrizeData>, bool, std::string) override { return Make<PendingTask>(); }
    Ref<ITask> CreateShowUnavailableEnigmaWindow() override { return Make<PendingTask>(); }
    Ref<ITask> CreateTryActivateEnigma(bool) override { return Make<PendingTask>(); }
    Ref<ITask> CreateTryShowEnigmaTask() override { return Make<PendingTask>(); }
    Ref<ITask> CreateShowEnigmaQuestionWindow() override { return Make<PendingTask>(); }
    Ref<ITask> CreateShowEnigma() override { return Make<PendingTask>(); }
    Ref<ITask> CreateTryShowAndActivateEnigma(bool) override { return Make<PendingTask>(); }
};

class PendingEconomyWindows final : public PendingController, public IEconomyWindows {
    Ref<ITask> CreateShowBankWindow() override { return Make<PendingTask>(); }
    Ref<ITask> CreateShowLivesWindow(Ref<IPlayerLives>) override { return Make<PendingTask>(); }
    bool IsLivesWindowOpened() const override { return {}; }
    Ref<ITask> CreateShowPurchaseComplete(Ref<IIconProduct>) override { return Make<PendingTask>(); }
    Ref<ITask> CreateShowInvestigationPrizeWindow(std::vector<Ref<IPrize>>) override { return Make<PendingTask>(); }
    Ref<ITask> CreateShowDailyBonusWindow(std::vector<Ref<IPrize>>, int) override { return Make<PendingTask>(); }
};

class PendingSettingsWindows final : public PendingController, public ISettingsTaskFactory {
    Ref<ITask> CreateShowSettingsPanel(Ref<IUISettingsPanel>) override { return Make<PendingTask>(); }
    Ref<ITask> CreateHideSettingsPanel(Ref<IUISettingsPanel>) override { return Make<PendingTask>(); }
    Ref<ITask> CreateShowSettingsWindow() override { return Make<PendingTask>(); }
    Ref<ITask> CreateShowEnableNotifyWindow() override { return Make<PendingTask>(); }
    Ref<ITask> CreateLoadCommunityIcons() override { return Make<PendingTask>(); }
    bool IsEnableNotifyWindowOpened() const override { return {}; }
};

class PendingRateAppWindow final : public PendingController, public IRateAppWindowOwner {
    Ref<ITask> CreateShowRateApp() override { return Make<PendingTask>(); }
};

class PendingInputBlocker final : public PendingController, public IInputBlocker {
    bool CheckBlockPosition(const Vec3&) const override { return {}; }
};

class PendingTutorialStatus final : public PendingController, public ITutorialStatus {
    bool IsTutorialShowing() const override { return {}; }
};

}  // namespace

void BindPending(IDependencyContrainer& container) {
    BindIfMissing<ICustomizableObjectController, PendingCustomizableObjects>(container);
    BindIfMissing<IInteractiveObjectController, PendingInteractiveObjects>(container);
    BindIfMissing<IInteractiveObjectFactory, PendingInteractiveObjectModels>(container);
    BindIfMissing<ILocationLifeSimulationController, PendingLocationLife>(container);
    BindIfMissing<IEnigmaController, PendingEnigmas>(container);
    BindIfMissing<IEconomyWindows, PendingEconomyWindows>(container);
    BindIfMissing<ISettingsTaskFactory, PendingSettingsWindows>(container);
    BindIfMissing<IRateAppWindowOwner, PendingRateAppWindow>(container);
    BindIfMissing<IInputBlocker, PendingInputBlocker>(container);
    BindIfMissing<ITutorialStatus, PendingTutorialStatus>(container);
}

Ref<ITask> CreatePendingStartTutorial(IDependencyContrainer& /*container*/) {
    return Make<PendingTask>();
}

}  // namespace calverin
