/*
 * Builds the console object from its prefab, passes show, hide and submit on to the view it
 * carries, and lets a swipe open or close it. `CreateAndAttach` comes first, since it fills the
 * object and the view that the other methods work on. The swipe component holds no console: it
 * asks for the installed instance at each swipe and does nothing when there is none.
 */
#include "debug/console/console.h"

#include "app/engine/entity_controller.h"
#include "app/engine/object_manager.h"
#include "app/engine/scene_manager.h"
#include "core/log.h"
#include "core/tasks/task_holder.h"
#include "debug/console/console_view.h"
#include "platform/host/engine.h"
#include "platform/scene/template.h"
#include "ui/framework/views/user_interface_view.h"

namespace calverin::debug {

Console::Console(IResourceManager& resourceManager, IObjectManager& objectManager)
    : _resourceManager(resourceManager), _objectManager(objectManager), _holder(Make<TaskHolder>()) {}

void Console::CreateAndAttach(IDependencyInjection& dependencyInjection, std::span<const Command> commands) {
    // Set ahead of the steps that can fail, so it is there even when the prefab gives no view.
    _dependencyInjection = &dependencyInjection;
    try {
        _object =
            _objectManager.InstantiatePrefab(_resourceManager.Load<Template>(ConsolePrefabName::CONSOLE), nullptr);
    } catch (const std::exception& error) {
        return ULog::Warn(Concat("Console instantiate was failed: ", error));
    }
    _object->setName(std::string(INSTANCE_NAME));
    _view = _object->GetComponent<ConsoleView>();
    if (!_view) {
        return ULog::Error("Console window is null");
    }
    _view->setCommands(commands);
    _view->BeforeCommand.Add(Bind<&Console::OnBeforeCommand>(this));
    Hide();
    // `GetOrAdd` keeps a single swipe component when a console is made again over the same
    // container. Without a container there is no swipe.
    if (const auto container = Engine::Current().scene().FindComponent<UserInterfaceViewContainer>()) {
        container->object().GetOrAddComponent<DebugOpenConsoleComponent>();
    }
}

void Console::MarkAsDontDestroyOnLoad(IEntityController& entityController) {
    if (!_object) {
        throw InvalidOperationException(
            "Console object hasn't been created yet! CreateAndAttach invocation is required!");
    }
    entityController.DontDestroyOnLoad(_object);
}

void Console::Show() {
    if (_view) {
        _view->Open();
    }
}

void Console::Hide() {
    if (_view) {
        _view->Close();
    }
}

void Console::Submit(std::string_view line) {
    _view->Submit(line);
}

void Console::OnBeforeCommand(std::string_view line) {
    ULog::Info(Concat("[CONSOLE] >> ", line));
}

void Console::DoManagedDispose() {
    Hide();
    // Both fields are emptied as they are taken, so a second call skips these blocks. `Hide` runs
    // before them because it needs the view.
    if (const auto object = std::exchange(_object, nullptr)) {
        _objectManager.Destroy(object);
    }
    if (const auto view = std::exchange(_view, nullptr)) {
        view->BeforeCommand.Remove(Bind<&Console::OnBeforeCommand>(this));
    }
    _app = nullptr;
}

void DebugOpenConsoleComponent::OnUpdate() {
    const Input& input = engine().input();
    if (input.wasPointerPressed()) {
        _pressY = input.pointerPosition().y;
    } else if (input.wasPointerReleased()) {
        OnSwipe(_pressY, input.pointerPosition().y);
    }
}

void DebugOpenConsoleComponent::OnSwipe(float fromY, float toY) const {
    const Ref<Console> console = Console::instance();
    if (!console) {
        return;
    }
    const float height = engine().screen().size().y;
    const auto percentOfHeight = [height](int percent) {
        // Whole-number arithmetic: 20 percent of a height of 1079 is 215.
        return static_cast<float>(static_cast<int>(height) * percent / 100);
    };
    const float band = percentOfHeight(20);
    // Here y grows upwards. With a height of 1000 the band is 200: a press at 850 released at 100
    // falls by 750, at least the 700 needed, and shows the console; a press at 150 released at 400
    // rises by 250 and hides it.
    if (fromY >= height - band && fromY - toY >= percentOfHeight(70)) {
        console->Show();
    } else if (fromY <= band && toY - fromY >= band) {
        console->Hide();
    }
}

}  // namespace calverin::debug
