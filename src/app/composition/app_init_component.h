// Where the engine enters the game: the behaviour of the start scene that builds the application and runs it.
#pragma once

#include "app/engine/entity_behaviour.h"

namespace calverin {

class DependencyContainer;
class IDependencyContrainer;
class InitReferenceProvider;

/// What a program tells the game beyond the engine's options. It is installed in the engine before the start scene.
struct LaunchOptions {
    /// Replaces the configured assets address.
    std::string assetsUrl;
    bool console = false;
};

/// A second one does nothing while the first exists. Fields: referenceProvider.
class AppInitComponent final : public DisposableEntityBehaviour {
public:
    AppInitComponent();
    ~AppInitComponent() override;

    static void DescribeFields(FieldList& fields);

    /// Whether the application has been put together and has begun its start-up.
    bool isRunning() const { return _isRunning; }
    IDependencyContrainer& container() const;

    std::string ToString() const override { return "AppInitComponent{}"; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void DoManagedDispose() override;

    void StartAttribution() const;
    void BuildContainer();

    static inline Weak<AppInitComponent> _instance;

    Ref<InitReferenceProvider> _referenceProvider;
    Ref<DependencyContainer> _container;
    /// Empty unless the launch options ask for it.
    Ref<IDisposable> _console;
    bool _isRunning = false;
};

}  // namespace calverin
