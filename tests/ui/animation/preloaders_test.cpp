#include "app/engine/coroutine_runner.h"
#include "app/engine/object_manager.h"
#include "app/time/time_manager.h"
#include "game_harness/window_fixture.h"
#include "support/prefab/prefab_controller.h"
#include "ui/animation/preloaders/preloader_views.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/controller/feature_tasks.h"
#include "ui/framework/views/user_interface_view.h"

namespace calverin {
namespace {

class Preloaders : public WindowFixture {
protected:
    PreloaderDidComplete Count() {
        return [this](const Result&) { ++answers; };
    }

    int answers = 0;
};

TEST_F(Preloaders, EachAnswersItsShowAndItsHide) {
    const UserInterfaceView& root = *ui().uiView();
    const auto cycle = [&](const Ref<IPreloaderView>& view, std::string_view name) {
        answers = 0;
        view->Show(Count());
        StepSeconds(1.5);
        SavePicture(name);
        EXPECT_EQ(answers, 1) << name;
        view->Hide(Count());
        StepSeconds(1.5);
        EXPECT_EQ(answers, 2) << name;
        EXPECT_FALSE(view->isSelfActive()) << name;
    };
    cycle(root.blackPreloader(), "black");
    cycle(root.gameTitlePreloader(), "title");
    cycle(root.gameTitlePreloader(), "title");
    cycle(root.mainPreloaderTemp(), "temporary");
    for (const auto device :
         {DeviceByPerformanceType::HighEnd, DeviceByPerformanceType::LowEnd, DeviceByPerformanceType::LowCritical}) {
        root.levelPreloader()->SetDeviceType(device);
        for (const auto state : {LevelPreloaderState::StartLevel, LevelPreloaderState::EndLevel}) {
            root.levelPreloader()->setCurrentState(state);
            cycle(root.levelPreloader(), Concat("level-", device, "-", state));
        }
    }
}

TEST_F(Preloaders, TheLaunchScreenReportsItsHideOnceItIsCovered) {
    const auto view = Shared<IPrefabController>().Instantiate<IMainLaunchScreenView>(
        Asset::Prefab("Prefabs/UI/Preloaders/MainLaunchScreen", true), ui().uiView()->preloadersLayer());
    view->SetActive(false);
    view->Setup(Shared<IObjectManager>(), Shared<ITimeManager>(), Shared<IUIAnimationFactory>());
    view->Show(nullptr);
    StepSeconds(2);
    SavePicture("launch");
    EXPECT_EQ(view->showState(), MainLaunchScreenShowState::Idle);

    view->Hide(Count());
    StepSeconds(0.75);
    EXPECT_EQ(view->showState(), MainLaunchScreenShowState::FadeOut);
    EXPECT_EQ(answers, 1);
    StepSeconds(0.5);
    EXPECT_EQ(view->showState(), MainLaunchScreenShowState::Hidden);
}

TEST_F(Preloaders, AReusedComicsScreenOffersItsButtonAgainEvenIfLoadingEndedBeforeItStarted) {
    const auto view = ui().uiView()->investigationLaunchPreloader();
    const auto button = As<IDisplayBehaviour>(view->launchTrigger());
    for (int use = 0; use < 2; ++use) {
        view->Setup(nullptr, Shared<ICoroutineRunner>(), true);
        view->Show(nullptr);
        view->setIsLoading(false);
        Settle();
        SavePicture("comics");
        EXPECT_TRUE(button->isActiveInHierarchy());
        Tap(*As<IEntityBehaviour>(button)->gameObject());
        Settle();
        EXPECT_FALSE(button->isActiveInHierarchy());
        view->Hide(nullptr);
        view->ResetSetup();
    }
}

}  // namespace
}  // namespace calverin
