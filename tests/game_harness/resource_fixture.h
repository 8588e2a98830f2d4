// A headless engine over the built pack (the target `pack`), with the lowest layers of the game bound and set up: the
// core, the engine's managers and controllers, options, resources and texts. The common bundles and the main texts are
// loaded. A test binds its own subsystem into `container()`.
#pragma once

#include "app/options/options_data.h"
#include "game_harness/task_fixtures.h"
#include "game_harness/test_analytics.h"
#include "harness/engine_fixture.h"
#include "resources/path_resolver_provider.h"
#include "resources/resource_controller.h"

namespace calverin {

class ResourceFixture : public EngineFixture {
protected:
    /// In English, unless the options name a language. Every behaviour of the game is registered.
    explicit ResourceFixture(EngineOptions engineOptions = {});
    ~ResourceFixture() override;

    IDependencyContrainer& container() const { return *_container; }
    template <class T>
    T& Shared() const {
        return _container->Shared<T>();
    }
    IResourceController& resources() const { return Shared<IResourceController>(); }

    /// Executes the task, and steps frames until it has ended.
    Outcome Await(const Ref<ITask>& task, double timeoutSeconds = 10);

    /// Valid options, with the pack as the assets address. After a change, call `ApplyOptions`.
    OptionsData options;
    void ApplyOptions();

    TestAnalytics analytics;
    /// Bound as `IPathResolverProvider`; begins on the new prologue.
    const Ref<EditorPathResolverProvider> prologue = Make<EditorPathResolverProvider>();

private:
    void LoadCommonBundles();
    Ref<AssetBundle> LoadBundle(const std::string& name);

    Ref<DependencyContainer> _container = Make<DependencyContainer>();
};

}  // namespace calverin
