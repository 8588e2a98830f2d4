/*
 * Puts the game together in two passes over the same container. BindGame registers the classes of
 * the subsystems, and SetupControllers later gives the bound controllers what they work with.
 * Since the bindings are in place by the second pass, two controllers can refer to each other
 * there, which their constructors could not arrange. AppInitComponent gives BindGame to the
 * injection component, and calls SetupControllers from the callback that it hands to the start-up.
 */
#include "app/composition/composition_root.h"

#include "app/composition/connections.h"
#include "app/engine/engine_bindings.h"
#include "app/engine/init_reference_provider.h"
#include "app/startup/startup_bindings.h"
#include "core/feature/core_bindings.h"
#include "economy/economy_bindings.h"
#include "game/level/level_flow_bindings.h"
#include "game/level/windows/level_window_bindings.h"
#include "match3/level/running_level_bindings.h"
#include "match3/view/board_view_bindings.h"
#include "outward/outward_bindings.h"
#include "presentation/audio/audio_bindings.h"
#include "presentation/video/video_bindings.h"
#include "presentation/view_bindings.h"
#include "resources/resource_bindings.h"
#include "service/service_bindings.h"
#include "story/chapter/chapter_bindings.h"
#include "story/investigation/investigation_bindings.h"
#include "story/location/enigma/enigma_bindings.h"
#include "story/location/location_life_bindings.h"
#include "story/scene/scene_view_bindings.h"
#include "story/script/character_view/character_view_bindings.h"
#include "story/script/script_bindings.h"
#include "support/diagnostics/diagnostic_bindings.h"
#include "support/pool/pool_bindings.h"
#include "tutorial/tutorial_bindings.h"
#include "ui/animation/ui_animation_bindings.h"
#include "ui/framework/ui_component_bindings.h"
#include "ui/framework/ui_framework_bindings.h"
#include "ui/windows/meta_window_bindings.h"
#include "ui/windows/story_window_bindings.h"

namespace calverin {

// A singleton is built as it is bound, so what its constructor takes must come before it.
void BindGame(IDependencyContrainer& container) {
    // A new binding goes below those that its constructors draw on; a collaborator bound further
    // down can only be handed over in SetupControllers.
    BindPools(container);
    BindCore(container);
    BindEngineManagers(container);
    BindAudioManager(container);
    BindVideo(container);
    BindEngineControllers(container);
    BindStartup(container);
    BindDiagnostics(container);

    BindService(container);
    BindEconomy(container);
    BindResources(container);
    BindLevelFiles(container);
    BindCommunities(container);
    BindOptionsFactory(container);
    BindOutward(container);

    BindAudio(container);
    BindAnimations(container);
    BindUIAnimations(container);
    BindUIComponents(container);
    BindUIFramework(container);
    BindConnectionErrorHandler(container);

    BindLocationScene(container);
    BindChapters(container);
    BindInvestigation(container);
    BindScripts(container);
    BindCharacterViews(container);
    BindLocationLife(container);
    BindEnigma(container);
    BindStoryWindows(container);
    BindMetaWindows(container);

    BindRunningLevel(container);
    BindBoardViews(container);
    BindLevelWindows(container);
    BindLevelFlow(container);
    BindTutorial(container);
}

// A set-up may rely on those before it. Of later controllers it only keeps references.
void SetupControllers(IDependencyContrainer& container, const InitReferenceProvider& references) {
    SetupAnalyticsController(container);
    // The gameplay history controller is set up only near the end, yet it can be named here
    // already, since ConnectDiagnostics merely stores a reference to it in a callback.
    ConnectDiagnostics(container);
    SetupSceneViewController(container);
    SetupSceneSaveController(container);
    SetupChapterController(container);
    SetupInvestigationController(container);
    SetupDialogController(container);
    SetupCharacterController(container);
    // Passes on the scene view controller, which has been set up a few calls above.
    ConnectInput(container, references);
    SetupSettingsController(container);
    // Reads localSettings() of the settings controller at once and not through a callback, so it
    // belongs after SetupSettingsController.
    ConnectAudio(container);
    ConnectUI(container, references);
    SetupTimeController(container);
    SetupLocationController(container);
    SetupNotebookController(container);
    SetupLocationLifeSimulationController(container);
    SetupWindowController(container);
    SetupEmbeddedScriptController(container);
    SetupEntityController(container);
    SetupResourceController(container);
    SetupPrefabController(container);
    SetupOptionsController(container);
    SetupLivesController(container);
    SetupInventoryController(container);
    SetupPrizeController(container);
    SetupAnimationController(container);
    SetupLocalizationController(container);
    SetupCameraController(container);
    SetupPlayerController(container);
    SetupPurchaseController(container);
    SetupProductStorageController(container);
    SetupBankController(container);
    SetupInAppController(container);
    SetupGameplayViewFactory(container);
    SetupGameController(container);
    // The tutorial controller is not set up until later, so the follow-ups get only a delegate
    // that asks it whether a tutorial is in progress.
    ConnectLevelFollowUps(container);
    SetupFacebookController(container);
    SetupSQLiteController(container);
    SetupSaveFaults(container);
    SetupGameUIController(container);
    ConnectNotifications(container);
    SetupVideoController(container);
    SetupGameplayHistoryController(container);
    SetupTutorialController(container);
    SetupTutorialPopupController(container);
    SetupHintController(container);
    SetupPerformanceController(container);
    // Subscribes to the events of the UI, the investigation, the windows, the tutorials and their
    // popups, so it comes after the set-ups of all of them.
    ConnectUserActivity(container);
    SetupCleanupController(container);
    SetupInteractiveObjectController(container);
    SetupEnigmaController(container);
    SetupGameStatController(container);
    SetupCustomizableObjectController(container);
    // The HUD's callbacks lead to the notebook, settings, bank, lives, player, game and
    // investigation controllers, all of which have been set up by this point.
    ConnectLocationHud(container);
}

}  // namespace calverin
