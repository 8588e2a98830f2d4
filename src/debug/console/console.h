// The developer console. The game makes one only when it is launched with `--console`.
#pragma once

#include "core/disposable.h"
#include "debug/console/command.h"
#include "ui/framework/components/ui_component.h"

namespace calverin {
class IApplication;
class IDependencyInjection;
class IEntityController;
class IObjectManager;
class IResourceManager;
class TaskHolder;
}  // namespace calverin

namespace calverin::debug {

class ConsoleView;

struct ConsolePrefabName {
    static constexpr std::string_view CONSOLE = "Assets/BundlesContent/Prefabs/UI/Debug/Console.prefab";
};

class Console final : public Disposable {
public:
    static constexpr std::string_view INSTANCE_NAME = "Console";

    Console(IResourceManager& resourceManager, IObjectManager& objectManager);

    /// The one through which the commands reach the game. Installing it does not keep it alive.
    static Ref<Console> instance() { return _instance.Lock(); }
    static void SetInstance(const Ref<Console>& console) { _instance = console; }

    /// Makes the view, hidden. When that fails it is logged, and the console shows nothing.
    void CreateAndAttach(IDependencyInjection& dependencyInjection, std::span<const Command> commands);
    void SetApplication(Ref<IApplication> application) { _app = std::move(application); }
    /// Throws before `CreateAndAttach`.
    void MarkAsDontDestroyOnLoad(IEntityController& entityController);

    const Ref<IApplication>& app() const { return _app; }
    /// Null before `CreateAndAttach`.
    IDependencyInjection* dependencyInjection() const { return _dependencyInjection; }
    /// Where the tasks of the commands run.
    TaskHolder& holder() const { return *_holder; }

    void Show();
    void Hide();
    /// As if the line had been typed. Throws without a view.
    void Submit(std::string_view line);

private:
    void OnBeforeCommand(std::string_view line);
    void DoManagedDispose() override;

    static inline Weak<Console> _instance;

    IResourceManager& _resourceManager;
    IObjectManager& _objectManager;
    IDependencyInjection* _dependencyInjection = nullptr;
    Ref<IApplication> _app;
    Ref<TaskHolder> _holder;
    Ref<SceneObject> _object;
    Ref<ConsoleView> _view;
};

/// A long swipe down from the top of the screen shows the installed console; one up from the bottom hides it.
class DebugOpenConsoleComponent final : public UIComponent {
private:
    void OnUpdate() override;
    void OnSwipe(float fromY, float toY) const;

    float _pressY = 0;
};

}  // namespace calverin::debug
