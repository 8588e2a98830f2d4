/*
 * Builds a UI root from JSON, binds what windows need into the container, and runs the
 * application's start up to the first frame with the HUD. Tests then open windows through tasks,
 * step the engine until these are up, and tap by a pointer click at the place where an object is
 * drawn. The constructor's order matters, as each set-up step resolves what was bound or built
 * before it.
 */
#include "game_harness/window_fixture.h"

#include <cstdlib>

#include "app/settings/local_settings.h"
#include "app/startup/connection_error_handler.h"
#include "game_harness/player_fixture.h"
#include "game_harness/test_preloader.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/scene/behaviour_registry.h"
#include "platform/ui/canvas/ui_behaviour.h"
#include "presentation/audio/audio_bindings.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/view_bindings.h"
#include "service/auth_service.h"
#include "service/responses.h"
#include "service/save/sqlite_controller.h"
#include "support/prefab/prefab_controller.h"
#include "ui/animation/ui_animation_bindings.h"
#include "ui/framework/components/highlight_target.h"
#include "ui/framework/ui_component_bindings.h"
#include "ui/framework/ui_framework_bindings.h"
#include "ui/framework/views/user_interface_view.h"

namespace calverin {
namespace {

// The names tie the tree together: the container finds its camera and preloader by the names of
// its children, and "TestPreloader" is the name under which the constructor registers that
// behaviour.
constexpr std::string_view kUIContainer = R"({
    "name": "UIContainer", "layer": "UI",
    "behaviours": [
        {"behaviour": "UserInterfaceViewContainer", "cameraDisplay": "UICamera", "mainPreloaderView": "Preloader"}],
    "children": [
        {"name": "UICamera", "position": [0, 0, -10],
         "behaviours": [{"behaviour": "Camera", "layers": ["UI"], "backgroundColor": "#4a3f7a"}]},
        {"name": "Preloader", "behaviours": [{"behaviour": "RectTransform"}, {"behaviour": "TestPreloader"}]}]
})";

}  // namespace

WindowFixture::WindowFixture(EngineOptions engineOptions, bool withLaunchScreen)
    : ResourceFixture(std::move(engineOptions)) {
    // Comes before Build, since the JSON names this behaviour and the registry has to know it by
    // then.
    engine().behaviours().Add<TestPreloader>("TestPreloader");
    const auto uiContainer = Build(kUIContainer)->GetComponent<UserInterfaceViewContainer>();
    const auto settings = Make<LocalSettings>();
    settings->setSoundEnabled(true);

    container().BindTo<ILocalSettings>(settings);
    container().BindTo<IAudioManager>(scene().Create("AudioManager")->AddComponent<EngineAudioManager>());
    for (const auto bind : {BindAudio, BindAnimations, BindUIAnimations, BindUIComponents, BindUIFramework}) {
        bind(container());
    }
    // The shell binds it in the game; windows are where it shows its alert.
    container().BindSingleton<IConnectionErrorHandler, ConnectionErrorHandler>();
    SetupAudioController(container(), *settings);
    SetupUIController(container(), uiContainer->mainPreloaderView());
    SetupWindowController(container());
    SetupHintController(container());

    // Runs once, at one of two points: before the start to get the launch screen, or after the
    // preloader's hide to go without it.
    const auto setupUI = [&] { ui().SetupUI(CreateUserInterfaceView(Shared<IPrefabController>(), *uiContainer)); };
    if (withLaunchScreen) {
        setupUI();
    }
    ui().OnApplicationStarted();
    // The test preloader never ends a hide by itself, so what waits for its end would wait for
    // ever without this call.
    As<TestPreloader>(ui().mainPreloaderView())->FinishHide();
    if (!withLaunchScreen) {
        setupUI();
    }
    Step();
}

Outcome WindowFixture::Open(const Ref<ITask>& showTask) {
    // Counted before stepping, so that windows already open do not end the wait: with one open, it
    // takes a second one on top, in state Opened.
    const std::size_t below = windows().openedWindows().size();
    const Outcome outcome(showTask);
    StepUntil([&] {
        const auto& opened = windows().openedWindows();
        // A task may end without showing a window, so its end counts as well. If neither comes in
        // time, StepUntil fails the test and the outcome is returned unfinished.
        return outcome.isDone() || (opened.size() > below && opened.back()->state() == PopupState::Opened);
    });
    Step();
    return outcome;
}

AuthResponseData WindowFixture::SignIn() {
    const Outcome connected;
    const Outcome authenticated;
    Shared<ISQLiteController>().Connect(connected.callback());
    // Authentication begins only after the save has answered, hence two waits in turn rather than
    // one for both.
    StepUntil([&] { return connected.isDone(); });
    Shared<IAuthService>().Auth(authenticated.callback());
    StepUntil([&] { return authenticated.isDone(); });
    const auto answer = authenticated.data().As<AuthResponseData>();
    ApplyAuthentication(container(), answer);
    return answer;
}

void WindowFixture::Tap(std::string_view name) {
    // A failed ASSERT leaves only this function; the calling test goes on to its next line.
    ASSERT_TRUE(windows().HasOpenedWindows());
    const Ref<SceneObject> target = windows().openedWindows().back()->object().FindDescendant(name);
    ASSERT_TRUE(target) << "The top window shows nothing named " << name;
    Tap(*target);
}

void WindowFixture::Tap(const SceneObject& object) {
    // The click goes to a point on the screen, not to the object, so anything lying over the
    // object's centre can take it.
    Click(WorldToScreen(ui().uiView()->uiCamera().get(), Vec3(GetWorldBounds(object).center(), 0)));
}

void WindowFixture::SavePicture(std::string_view name) {
    if (const char* folder = std::getenv("CALVERIN_SHOTS")) {
        engine().Get<RenderSystem>().SavePicture(Concat(folder, "/", name, ".png"));
    }
}

}  // namespace calverin
