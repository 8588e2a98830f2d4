/*
 * Builds the desktop services as one object, finds them by name, and registers them with the
 * engine. The same object is provided under two types: the game reaches it as IServices, tools as
 * LocalServices. A hook in the completions phase of each frame drives the notifications.
 */
#include "platform/services/local/local_services.h"

#include <SDL.h>

#include "base/console.h"
#include "base/format.h"
#include "platform/host/engine.h"
#include "platform/net/url.h"
#include "platform/scene/behaviour_registry.h"
#include "platform/services/attribution_settings.h"

namespace platform {

void LocalLinks::Open(std::string_view url) {
    // Other schemes, such as "file", are refused before anything reaches the desktop.
    const std::string scheme = UrlScheme(url);
    const bool isAllowed = (scheme == "http" || scheme == "https" || scheme == "mailto") && !isRefusing();
    // SDL passes the address to the desktop's opener as one argument, with no shell between.
    const bool isOpened = isAllowed && (engine().isHeadless() || SDL_OpenURL(ToAbsoluteUrl(url).c_str()) == 0);
    Record(isOpened ? "opened" : "refused", {{"url", url}});
    if (!isOpened) {
        Console::Warning(Concat("The address \"", ShownUrl(url), "\" was not opened."));
    }
}

// `_analytics` is declared before `_userReports`, which is given a reference to it and so needs it
// built first.
LocalServices::LocalServices(Engine& engine)
    : _analytics(engine),
      _attribution(engine),
      _links(engine),
      _notifications(engine),
      _remoteSettings(engine),
      _socialLogin(engine),
      _store(engine),
      _userReports(engine, _analytics) {}

LocalService& LocalServices::ByName(std::string_view name) {
    LocalService* const services[] = {&_analytics,      &_attribution, &_links, &_notifications,
                                      &_remoteSettings, &_socialLogin, &_store, &_userReports};
    for (LocalService* service : services) {
        if (service->name() == name) {
            return *service;
        }
    }
    throw ArgumentException(Concat("There is no service \"", name, "\"."), "name");
}

LocalRemoteSettings& LocalServices::remoteSettings() {
    // The exchange sets the flag before the fetch starts and nothing clears it, so later calls
    // just return the service.
    if (!std::exchange(_hasFetchedSettings, true)) {
        _remoteSettings.ForceUpdate();
    }
    return _remoteSettings;
}

IServices& Services() {
    return Engine::Current().Get<IServices>();
}

void InstallServices(Engine& engine) {
    const auto services = std::make_shared<LocalServices>(engine);
    engine.Provide<LocalServices>(services);
    engine.Provide<IServices>(services);
    // The hook holds a plain reference, so the services must live as long as the hook can run.
    engine.AddHook(FramePhase::Completions, [&notifications = services->notifications()] { notifications.Update(); });
    engine.behaviours().Add<AttributionSettings>("AttributionSettings");
}

}  // namespace platform
