#include "app/pending/pending.h"

#include "app/input/gestures.h"
#include "app/model/application_error_code.h"
#include "app/settings/settings_controller.h"
#include "app/startup/application_controller.h"
#include "core/feature/controller.h"
#include "core/injection/container.h"
#include "economy/economy_windows.h"
#include "story/investigation/tutorial_status.h"
#include "story/location/enigma/enigma_controller.h"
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
