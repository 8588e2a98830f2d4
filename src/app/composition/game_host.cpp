/*
 * Brings the game up to the point where its entry component runs, or throws a HostError, and
 * clears the process-wide state in the destructors of its nested types.
 */
#include "app/composition/game_host.h"

#include "app/composition/behaviours.h"
#include "core/log.h"
#include "core/tasks/task.h"
#include "localization/localization_manager.h"
#include "match3/model/contexts.h"
#include "outward/analytics/analytics.h"
#include "platform/scene/scene.h"

namespace calverin {

GameHost::GameHost(EngineOptions engineOptions, LaunchOptions launchOptions, const Delegate<void(Engine&)>& prepare)
    : _engine(std::move(engineOptions)) {
    RegisterGameBehaviours(_engine.behaviours());
    // AppInitComponent does nothing without these, so they must be installed before the scene
    // loads.
    _engine.Install<LaunchOptions>(std::move(launchOptions));
    prepare(_engine);

    const Ref<SceneLoad> load = _engine.scene().LoadAsync("Start");
    if (!load) {
        throw HostError(Concat("There is no game content in ", _engine.options().contentFolder, "."));
    }
    // The engine's own loop has not begun yet, so the frames that the load needs are stepped here.
    while (!load->isDone()) {
        _engine.Step();
    }
    _entry = _engine.scene().FindComponent<AppInitComponent>();
    if (!_entry || !_entry->isRunning()) {
        throw HostError("The game could not be started.");
    }
}

GameHost::BoardStatics::~BoardStatics() {
    DropSharedContexts();
}

GameHost::Statics::~Statics() {
    // Running tasks are abandoned first, while the logger and the managers are still set.
    Task::AbandonRunning();
    ULog::SetLogger(nullptr);
    SAnalytics::ResetEventDispatcher();
    LocalizationManager::SetLocalizationManager(nullptr);
}

}  // namespace calverin
