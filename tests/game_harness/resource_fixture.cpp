/*
 * Builds the lower layers of the game over the built pack and loads what nearly everything needs.
 * The constructor registers behaviours, sets up the container, binds and sets up the controllers,
 * applies the options, and then loads the texts and common bundles. Loading is asynchronous, so
 * `Await` steps frames until a task has ended. A failure while loading throws from the
 * constructor, so no test runs on a half-loaded game.
 */
#include "game_harness/resource_fixture.h"

#include "app/composition/behaviours.h"
#include "app/engine/engine_bindings.h"
#include "app/options/options_controller.h"
#include "localization/localization_controller.h"
#include "match3/level/running_level_bindings.h"
#include "outward/outward_bindings.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/bundle_format.h"
#include "platform/device/device.h"
#include "resources/resource_bindings.h"

namespace calverin {
namespace {

// Fills only the fields left empty, so a test's own folder or language is kept.
EngineOptions OverBuiltPack(EngineOptions options) {
    if (options.contentFolder.empty()) {
        options.contentFolder = DefaultPackFolder();
    }
    if (options.language.empty()) {
        options.language = "en";
    }
    return options;
}

OptionsData ValidOptions() {
    OptionsData options;
    options.startCash = 500;
    options.maxLevel = 100;
    options.seasonsCount = 1;
    options.lastSeasonChapterNum = {2};
    options.supportUrl = "https://example.org/support";
    options.applicationIosUrl = "https://example.org/ios";
    options.applicationAndroidUrl = "https://example.org/android";
    options.communities.emplace();
    options.assetsBaseUrl = CurrentDevice().contentUrl();
    options.firstReturningNotifyTimeHours = {24};
    options.commonReturningNotifyTimeDays = {3};
    return options;
}

// Passes a successful outcome through, so that calls can be chained on it. The exception names the
// likeliest cause, a pack that hasn't been built.
Outcome RequireSuccess(Outcome outcome) {
    if (!outcome.succeeded()) {
        throw InvalidOperationException(Concat("Is the target \"pack\" built? Loading failed: ", outcome.error()));
    }
    return outcome;
}

}  // namespace

// The base is constructed before `options`, so the engine already exists when `ValidOptions` asks
// the device for its content address.
ResourceFixture::ResourceFixture(EngineOptions engineOptions)
    : EngineFixture(OverBuiltPack(std::move(engineOptions))), options(ValidOptions()) {
    RegisterGameBehaviours(engine().behaviours());
    prologue->setIsNewPrologue(true);

    const auto injection = Make<DependencyInjectionComponent>(&BindTaskBases);
    injection->SetupContainers(container());
    injection->SetupDependencies();
    CommonTaskFactory::FillPool(Shared<IAutoPoolablePool>());
    container().BindTo<IPathResolverProvider>(prologue);
    // The steps run in the order listed: every `Bind` step comes before the first `Setup` step, so
    // a setup can resolve what any of them bound.
    for (const auto step : {BindEngineManagers, BindEngineControllers, BindResources, BindLevelFiles, BindCommunities,
                            BindOptionsFactory, SetupTimeController, SetupOptionsController, SetupCleanupController,
                            SetupResourceController, SetupLocalizationController, SetupPrefabController}) {
        step(container());
    }
    ApplyOptions();

    RequireSuccess(Await(Shared<ILocalizationController>().CreateStartupLocalizationLoadTask()));
    LoadCommonBundles();
    // Drops what start-up reported, so a test sees only its own events.
    analytics.events.clear();
}

// Running tasks are abandoned first, since they could otherwise go on using the controllers
// disposed below.
ResourceFixture::~ResourceFixture() {
    Task::AbandonRunning();
    Shared<ILocalizationController>().Dispose();
    resources().Dispose();
}

// The wait ends at the timeout too, so the outcome may come back unfinished; callers must check
// it.
Outcome ResourceFixture::Await(const Ref<ITask>& task, double timeoutSeconds) {
    Outcome outcome(task);
    StepUntil([&] { return outcome.isDone(); }, timeoutSeconds);
    return outcome;
}

// The main bundle comes first because it holds the manifest, which is handed over together with
// the common bundle and its variant.
void ResourceFixture::LoadCommonBundles() {
    const Ref<AssetBundle> main = LoadBundle(resources().GetMainBundleName());
    const auto manifest = main->LoadAsset<AssetBundleManifest>(kManifestEntry);
    const Ref<AssetBundle> assets = LoadBundle(resources().GetCommonBundleName());
    resources().SetBundles(manifest, assets, LoadBundle(resources().GetCommonVariantBundleName()));
}

// Changes to `options` don't reach the controller until this runs.
void ResourceFixture::ApplyOptions() {
    Shared<IOptionsController>().SetOptions(options);
}

Ref<AssetBundle> ResourceFixture::LoadBundle(const std::string& name) {
    return RequireSuccess(Await(resources().CreateLoadAssetBundle(name, true))).data().As<Ref<AssetBundle>>();
}

}  // namespace calverin
