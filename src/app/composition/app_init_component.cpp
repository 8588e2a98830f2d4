/*
 * Turns the start scene into a running application. OnStart claims the place of the single
 * instance, starts attribution, builds the container and hands over the controllers' set-up as a
 * callback before it runs the application controller. GameHost waits for the scene to load and
 * then reads isRunning, which becomes true only when all of that has returned. Disposal goes from
 * the console through the application controller to the scene's references.
 */
#include "app/composition/app_init_component.h"

#include "app/composition/composition_root.h"
#include "app/engine/init_reference_provider.h"
#include "app/options/options_object.h"
#include "app/startup/application_controller.h"
#include "app/startup/startup_bindings.h"
#include "core/injection/dependency_container.h"
#include "debug/debug_bindings.h"
#include "platform/host/engine.h"
#include "platform/net/url.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"
#include "platform/services/attribution_settings.h"
#include "platform/services/services.h"

namespace calverin {

AppInitComponent::AppInitComponent() = default;
AppInitComponent::~AppInitComponent() = default;

void AppInitComponent::DescribeFields(FieldList& fields) {
    fields.Add("referenceProvider", &AppInitComponent::_referenceProvider).Required();
}

// Usable only once BuildContainer has run, since there is nothing to dereference before that.
IDependencyContrainer& AppInitComponent::container() const {
    return *_container;
}

void AppInitComponent::OnStart() {
    // Tools that only show or check the start scene install no launch options.
    if (_instance.Lock() || !engine().Find<LaunchOptions>()) {
        return;
    }
    _instance = Self(this);
    StartAttribution();
    BuildContainer();
    SetupApplicationController(container(), _referenceProvider,
                               Bind(this, [this] { SetupControllers(container(), *_referenceProvider); }));
    if (engine().Get<LaunchOptions>().console) {
        _console = InstallConsole(container());
    }
    container().Shared<IApplicationController>().Run();
    _isRunning = true;
}

void AppInitComponent::StartAttribution() const {
    if (const auto settings = engine().scene().FindComponent<AttributionSettings>()) {
        // Suppressing the log is allowed exactly when Suppress is the configured level.
        Services().attribution().Start({
            .appToken = settings->appToken,
            .environment = settings->environment,
            .allowSuppressLogLevel = settings->logLevel == AttributionLogLevel::Suppress,
            .logLevel = settings->logLevel,
            .sendInBackground = settings->sendInBackground,
            .eventBuffering = settings->eventBuffering,
            .launchDeferredDeepLink = settings->launchDeferredDeepLink,
        });
    }
}

void AppInitComponent::BuildContainer() {
    const Ref<IOptionsObject> options = _referenceProvider->optionsObject();
    if (const std::string& given = engine().Get<LaunchOptions>().assetsUrl; !given.empty()) {
        // With its scheme in lower case and its other bytes escaped, as every address that it begins.
        const std::string url = platform::ToAbsoluteUrl(given);
        // File names are put straight after the base, so one that ends in "pack" becomes "pack/",
        // and one that already ends in a slash is kept.
        options->setAssetsBaseUrl(url.ends_with('/') ? url : url + '/');
    }
    _container = Make<DependencyContainer>();
    const auto injection = Make<DependencyInjectionComponent>(&BindGame);
    injection->SetupContainers(*_container);
    // BindGame leaves the options object out, so it is bound here, with the launch address already
    // in it.
    _container->BindTo<IOptionsObject>(options);
    injection->SetupDependencies();
}

void AppInitComponent::OnDestroy() {
    // A second component, which OnStart turned away, comes through here too and must not clear the
    // first one's claim.
    if (_instance.Lock().get() == this) {
        _instance = nullptr;
    }
}

void AppInitComponent::DoManagedDispose() {
    if (const auto console = std::exchange(_console, nullptr)) {
        console->Dispose();
    }
    // Stays false for a component that OnStart turned away, which has no container through which
    // to reach the application controller.
    if (std::exchange(_isRunning, false)) {
        container().Shared<IApplicationController>().Dispose();
    }
    if (const auto references = std::exchange(_referenceProvider, nullptr)) {
        references->Dispose();
    }
}

}  // namespace calverin
