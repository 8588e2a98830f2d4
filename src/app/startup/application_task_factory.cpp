/*
 * Assembles the tasks of a run in a fixed order and hands them back without executing them. The
 * start-up sequence goes from quality and diagnostics through texts, options and assets to the
 * scripts, the UI, sign-in and the first chapter, with stage markers between the groups. The hooks
 * let the caller act at set points in it. The main queue then brings up the launch screen and
 * enters the chapter. Since building comes well before running, values that change during start-up
 * are read inside callbacks.
 */
#include "app/startup/application_task_factory.h"

#include "app/engine/init_reference_provider.h"
#include "app/engine/web_request_manager.h"
#include "app/model/preparation_tasks.h"
#include "app/options/options.h"
#include "app/options/options_controller.h"
#include "app/options/options_object.h"
#include "app/startup/steps/content_steps.h"
#include "app/startup/steps/notification_steps.h"
#include "app/startup/steps/save_steps.h"
#include "app/startup/steps/scene_steps.h"
#include "app/startup/steps/settings_steps.h"
#include "app/startup/steps/startup_load_assets_task.h"
#include "app/startup/steps/startup_step.h"
#include "core/feature/common_task_factory.h"
#include "core/tasks/task_queue.h"
#include "economy/player/player.h"
#include "economy/player/player_controller.h"
#include "economy/prizes/prize_controller.h"
#include "economy/products/product_storage_controller.h"
#include "localization/localization_controller.h"
#include "localization/localization_manager.h"
#include "outward/notifications/push_notification_controller.h"
#include "outward/social/facebook_controller.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/video/video_controller.h"
#include "resources/path_resolver.h"
#include "resources/resource_controller.h"
#include "resources/startup/startup_resource_tasks.h"
#include "story/chapter/chapter_controller.h"
#include "story/investigation/notebook/notebook_controller.h"
#include "story/location/enigma/enigma_controller.h"
#include "support/diagnostics/diagnostic_controller.h"
#include "support/performance/performance_controller.h"
#include "tutorial/tutorial_task_factory.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/screens/screen_hosts.h"
#include "ui/framework/windows/window_controller.h"

namespace calverin {

namespace {

/// The shares of the bar. A step that has none here counts 1.
struct StartupTaskWeights {
    static constexpr float FILL_AUTO_POOLABLE_POOL = 2;
    // The 33 steps of the sequence weigh 261 together: 239 from this list and 22 from steps that
    // count 1. The assets thus take 120 of 261, about 46 percent, and changing one weight shifts
    // the share of the others.
    static constexpr float LOAD_ASSETS = 120;
    static constexpr float INIT_ES = 5;
    static constexpr float INIT_COMMON_ES = 5;
    static constexpr float INIT_UI = 5;
    static constexpr float TRANSLATE = 2;
    static constexpr float INIT_FACEBOOK = 5;
    static constexpr float SQLITE_CONNECT = 5;
    static constexpr float AUTH = 5;
    // At 80 of 261, about 31 percent, this is the second largest; with the assets it makes up
    // roughly three quarters of the bar.
    static constexpr float PRELOAD_INVESTIGATION = 80;
    static constexpr float PREPARE_POPUPS = 5;
};

}  // namespace

Ref<ITask> ApplicationTaskFactory::CreateCommonFillAutoPoolablePool() {
    return Resolve<CommonTaskFactoryFillPoolTask>();
}

Ref<ITaskSequence> ApplicationTaskFactory::CreateStartupSequence(const InitReferenceProvider& references,
                                                                 const StartupHooks& hooks) {
    using Stage = ApplicationStartStage;
    using Weights = StartupTaskWeights;
    auto& common = Shared<ICommonTaskFactory>();
    auto& products = Shared<IProductStorageController>();
    const Ref<ITaskSequence> startup = common.CreateSequence();
    // Stage markers pass through here too, so the whole sequence is wrapped in StartupStep. Add
    // new steps with this and not with startup->Add.
    const auto add = [&](Ref<ITask> step, float weight = 1) {
        startup->Add(Create<StartupStep>(std::move(step)), weight);
    };
    const auto pass = [&](Stage stage) { add(CreateApplicationStartStagePassed(stage)); };

    add(Shared<IPerformanceController>().CreateSetupQuality());
    // The wait runs alongside the steps that follow; the controller ends it when the sequence
    // completes.
    add(common.CreateCall(hooks.startRemoteSettingsWait));
    add(Shared<IDiagnosticController>().CreateInit());
    pass(Stage::Launch);

    add(CreateStartupClearTemporaryDirectory());
    add(CreateStartupDetermineResourceVariant());
    add(Shared<ILocalizationController>().CreateStartupLocalizationLoadTask());
    // Has to stay behind the localization step, since the hook counts on loaded texts.
    add(common.CreateCall(hooks.onTextsLoaded));
    pass(Stage::ShowProgress);

    add(common.CreateCall(Bind<&IProductStorageController::InitializeInAppPurchase>(&products)));
    add(Resolve<StartupLoadOptionsTask>());
    add(Resolve<StartupInitializeStaticsTask>());
    add(Resolve<StartupFillAutoPoolablePoolTask>(), Weights::FILL_AUTO_POOLABLE_POOL);
    const Ref<StartupLoadAssetsTask> assets = Resolve<StartupLoadAssetsTask>();
    // The callback asks for the intro's download and returns a task for the first chapter, given
    // the bundle names. It captures the options controller and not the base URL, because the
    // options are loaded by an earlier step of this same sequence and are not there yet while it
    // is being built.
    assets->setForesight([&paths = Shared<IPathResolver>(), &webRequests = Shared<IWebRequestManager>(),
                          &texts = Shared<ILocalizationManager>(), &videos = Shared<IVideoController>(),
                          &chapters = Shared<IChapterController>(), &resources = Shared<IResourceController>(),
                          &options = Shared<IOptionsController>()](const std::vector<std::string>& bundleNames) {
        ForeseeIntroDownload(paths, webRequests, texts, videos);
        return CreateForeseeFirstChapter(chapters, resources, options.options()->assetsBaseUrl(), bundleNames);
    });
    add(assets, Weights::LOAD_ASSETS);
    pass(Stage::MainAssetsLoaded);

    add(Resolve<StartupInitializeESTask>(), Weights::INIT_ES);
    add(Resolve<StartupLoadCommonEmbeddedScriptsTask>(), Weights::INIT_COMMON_ES);
    // The provider is read during this call; the steps are handed their container and not the
    // provider.
    add(Create<StartupInitializeUITask>(references.uiContainer()), Weights::INIT_UI);
    add(Create<StartupInitializeGameViewTask>(references.commonContainer()));
    add(Shared<IUIController>().CreateTranslate(), Weights::TRANSLATE);
    add(Resolve<StartupPushNotificationsInitializeTask>());
    add(Shared<IFacebookController>().CreateInit(), Weights::INIT_FACEBOOK);
    add(Resolve<StartupSQLiteConnectTask>(), Weights::SQLITE_CONNECT);
    add(CreateStartupAuth(hooks.onAuthCompleted), Weights::AUTH);
    pass(Stage::Auth);

    add(Resolve<StartupPushNotificationSetupTask>());
    add(Resolve<StartupPrepareIntroTask>());
    pass(Stage::IntroPrepared);

    // The step gets a function that makes a sign-in task, so it can ask for a fresh one. The
    // callback is captured by copy because hooks is a reference to the caller's temporary, gone
    // when the step runs. The factory is captured as this and must outlive the sequence.
    add(Create<StartupPreloadInvestigationTask>(
            [this, onAuthCompleted = hooks.onAuthCompleted] { return CreateStartupAuth(onAuthCompleted); }),
        Weights::PRELOAD_INVESTIGATION);
    pass(Stage::ChapterPreloaded);

    // No stage marker follows these last steps; the completion of the sequence itself marks their
    // end.
    add(products.CreateLoadProducts(PurchaseItemType::Booster));
    add(CreatePrepareWindows(), Weights::PREPARE_POPUPS);
    add(Shared<IGameScreenHost>().CreatePrepareLevelData());
    return startup;
}

Ref<TaskQueue> ApplicationTaskFactory::CreateMainQueue(const Ref<IApplication>& application, Action enterWorking) {
    auto& common = Shared<ICommonTaskFactory>();
    // Read while the queue is built, so there must be a current player before this is called.
    const Ref<IPlayerSettings> settings = Shared<IPlayerController>().current()->settings();

    const Ref<TaskQueue> queue = common.CreateQueue();
    // Paused before the first Add, so that no task can start while start-up is still to come.
    queue->Pause();
    queue->Add(Shared<IAudioController>().CreateStartSoundtrack(SoundTrackType::LaunchScreen, true));
    queue->Add(Resolve<TellSettingsNotKeptTask>());
    queue->Add(CreateApplicationStartStagePassed(ApplicationStartStage::ShowMainLaunchScreen));
    // These run side by side because the chapter entry itself waits for the launch screen to fade
    // out. Put in a row ahead of that screen, it would wait for something not yet shown.
    queue->Add(common.Parallels({
        _container.Shared<ITutorialTaskFactory>().CreateStartTutorial(),
        Shared<IUIController>().CreateShowMainLaunchScreen(),
        CreateEnterChapter(application),
    }));
    // Comes before the notification setup, so the change to Working does not depend on how long
    // that takes.
    queue->Add(common.CreateCall(std::move(enterWorking)));
    queue->Add(Shared<IPushNotificationController>().CreatePushNotificationSetup(settings, false));
    return queue;
}

Ref<ITask> ApplicationTaskFactory::CreateEnterChapter(const Ref<IApplication>& application) {
    auto& common = Shared<ICommonTaskFactory>();
    auto& chapters = Shared<IChapterController>();
    const Ref<ITask> launch = common.Sequence({
        Shared<IUIController>().CreateWaitForMainLaunchScreenShowState(MainLaunchScreenShowState::FadeOut),
        CreateApplicationStartStagePassed(ApplicationStartStage::RunInvestigation),
    });
    // The enigma follows the daily bonus, so the two are not offered at the same time. The
    // sequence is passed to CreateRestoreChapter and not run here.
    const Ref<ITask> offers = common.Sequence({
        Shared<IPrizeController>().CreateTryShowDailyBonus(application),
        Shared<IEnigmaController>().CreateTryShowAndActivateEnigma(true),
    });
    // Restoring the chapter needs the preload to be over but does not wait for the fade-out; that
    // holds back just the RunInvestigation marker.
    return common.Sequence({
        chapters.CreatePreloadStartChapter(),
        common.Parallels({launch, chapters.CreateRestoreChapter(offers)}),
    });
}

Ref<ITask> ApplicationTaskFactory::CreateApplicationStartStagePassed(ApplicationStartStage stage) {
    return Create<ApplicationStartStagePassed>(stage);
}

Ref<ITask> ApplicationTaskFactory::CreateStartupClearTemporaryDirectory() {
    const Ref<IPlayer> player = Shared<IPlayerController>().current();
    // The resolution is fixed now, while introShowed is asked when the task calls the function,
    // and so gives the answer of that moment.
    return Create<StartupClearTemporaryDirectoryTask>(Shared<IVideoController>().GetResolution(),
                                                      [player] { return player->introShowed(); });
}

Ref<ITask> ApplicationTaskFactory::CreateStartupDetermineResourceVariant() {
    return Create<StartupDetermineResourceVariantTask>(
        Shared<IPerformanceController>().currentPerformance().reducedValue);
}

Ref<ITask> ApplicationTaskFactory::CreateStartupAuth(TaskDidExecuteCallback onCompleted) {
    const Ref<ITask> auth = Create<StartupAuthTask>(Shared<IPlayerController>().current());
    // Each sign-in task made here reports to the same callback, which must therefore bear being
    // called more than once in a start.
    auth->AddOnCompleteCallback(std::move(onCompleted));
    return auth;
}

Ref<ITask> ApplicationTaskFactory::CreatePrepareWindows() {
    return Shared<IWindowController>().CreatePrepareWindows(
        {Resolve<INotebookController>(), Resolve<IGameScreenHost>(), Resolve<IUIController>()}, true);
}

}  // namespace calverin
