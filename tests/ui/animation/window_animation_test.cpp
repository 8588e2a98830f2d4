#include "app/engine/coroutine_runner.h"
#include "game_harness/canvas_fixture.h"
#include "game_harness/task_fixtures.h"
#include "platform/render/render_system.h"
#include "presentation/audio/audio_controller.h"
#include "ui/animation/elements/ui_transform_component.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/components/ui_popup.h"

namespace calverin {
namespace {

class NoAudio final : public IAudioController {
public:
    void Dispose() override {}
    bool isSetupCompleted() const override { return true; }
    bool isPlayingMusic() const override { return {}; }
    Ref<IAudioPlayer> musicPlayer() const override { return {}; }
    void StartSoundtrack(SoundTrackType) override {}
    void PlaySoundEffect(SoundEffect) override {}
    void StopSoundtrack(float) override {}
    void RestartSoundtrackIfExist() override {}
    Ref<ITask> CreateStartSoundtrack(SoundTrackType, bool) override { return {}; }
    Ref<IPlaySoundEffect> CreatePlaySoundEffect(SoundEffect) override { return {}; }
    Ref<ITask> CreateAudioPlayer(const Asset&, AudioPlayerType) override { return {}; }
    void ClearSoundEffect(SoundEffect) override {}
    void ClearSoundTrack() override {}
    void AddSoundTrackAsset(const Asset&) override {}
};

class WindowAnimation : public CanvasFixture {
protected:
    WindowAnimation() {
        container->BindTo<ICoroutineRunner>(scene().Create()->AddComponent<CoroutineRunnerComponent>());
        container->BindSingleton<IAudioController, NoAudio>();
        BindAnimations(*container);
        BindUIAnimations(*container);
        canvas->rectTransform().StretchOverParent();
    }

    IUIAnimationFactory& animations() { return container->Shared<IUIAnimationFactory>(); }
    int RedAt(int x) { return engine().Get<RenderSystem>().TakePicture().At(x, 540).r; }
    bool isLive() const { return canvas->object().layer() == layers::kUI && !canvas->object().Find("RawImage"); }

    TestContainer container;
    Ref<UIPopupCanvasView> canvas = Add<UIPopupCanvasView>(
        R"({"behaviour": "Canvas"}, {"behaviour": "UITransformComponent"},
           {"behaviour": "UIPopupCanvasView", "canvas": ".", "transformComponent": "."})",
        R"({"name": "Window", "behaviours": [{"behaviour": "RectTransform", "sizeDelta": [1000, 600]},
                                             {"behaviour": "SolidFill", "color": "#ff0000"}]})");
    Ref<UIPopup> window = canvas->object().Find("Window")->AddComponent<UIPopup>();
};

TEST_F(WindowAnimation, AWindowGrowsAsAPictureAndEndsLive) {
    const Outcome opening(animations().CreateOpenWindowAnimation(window));
    EXPECT_EQ(RedAt(960), 0) << "it must not be seen before its picture";

    StepSeconds(0.15);
    EXPECT_GT(RedAt(960), 50);
    EXPECT_EQ(RedAt(1440), 0);

    StepSeconds(0.5);
    EXPECT_TRUE(opening.succeeded()) << ToText(opening.error());
    EXPECT_TRUE(isLive());
    EXPECT_EQ(RedAt(1440), 255);
}

TEST_F(WindowAnimation, AnInterruptionBeforeOrAfterThePictureRestoresTheWindow) {
    for (const int frames : {0, 5}) {
        const Ref<ITask> opening = animations().CreateOpenWindowAnimation(window);
        opening->Execute();
        Step(frames);
        opening->Interrupt();
        Step(2);
        EXPECT_TRUE(isLive()) << frames;
    }
}

}  // namespace
}  // namespace calverin
