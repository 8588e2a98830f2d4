// The real UI root, window controller, audio and animations, headless over the built pack: for tests that show a
// window, tap its controls and take its picture.
//
//   const auto window = MakeWindow<UIBankWindow>("Prefabs/UI/Windows/Bank/BankWindow");
//   const Outcome outcome = Open(NewTask<ShowBankWindowTask>(window));
//   SavePicture("bank");
//   Tap("Close");
//   Settle();
//   EXPECT_TRUE(outcome.succeeded());
#pragma once

#include "game_harness/resource_fixture.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/views/ui_window.h"
#include "ui/framework/windows/window_controller.h"

namespace calverin {

struct AuthResponseData;

class WindowFixture : public ResourceFixture {
protected:
    /// The application has started: there is no preloader or launch screen, and the HUD is shown. With
    /// `withLaunchScreen`, the UI was set up before the start, as in the game, and so made the main launch screen,
    /// which is not shown yet; the HUD waits for it to be hidden.
    explicit WindowFixture(EngineOptions engineOptions = {}, bool withLaunchScreen = false);

    IUIController& ui() const { return Shared<IUIController>(); }
    IWindowController& windows() const { return Shared<IWindowController>(); }

    template <class TWindow>
    Ref<TWindow> MakeWindow(std::string prefabId) {
        return windows().CreateWindow<TWindow>(Asset::Window(std::move(prefabId)));
    }

    template <class TTask, class... Args>
    Ref<TTask> NewTask(Args&&... args) {
        Ref<TTask> task = container().Resolve<TTask>();
        task->Setup(std::forward<Args>(args)...);
        return task;
    }

    /// Executes a window's task, and steps until one more window is fully open or the task has ended.
    Outcome Open(const Ref<ITask>& showTask);
    /// Long enough for a window to close and the cover to follow.
    void Settle() { StepSeconds(1); }

    /// Clicks the screen where the top window's object of that name is, as a player would.
    void Tap(std::string_view name);
    void Tap(const SceneObject& object);

    /// Once the service and the economy are bound: opens the save and authenticates, as start-up does, and fills the
    /// player model from the answer, which it returns.
    AuthResponseData SignIn();

    /// Writes NAME.png to the folder that `CALVERIN_SHOTS` names; without the variable, nothing.
    void SavePicture(std::string_view name);
};

}  // namespace calverin
