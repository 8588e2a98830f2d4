/*
 * Checks the opening and closing animations of popup windows by their pixels, by the child objects
 * they create and by the positions of moving parts. During an opening the window is replaced by a
 * picture of itself, an object named RawImage under the canvas, and a character may get a second
 * picture that slides on its own. However an opening ends, the pictures must be gone and the
 * canvas back on the UI layer, which is what isLive tests. The fixture assembles its own container
 * with silent audio and a coroutine runner in the scene, so stepping frames moves the animations
 * on.
 */
#include "app/engine/coroutine_runner.h"
#include "game_harness/canvas_fixture.h"
#include "game_harness/task_fixtures.h"
#include "platform/render/render_system.h"
#include "presentation/audio/audio_controller.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/components/ui_popup.h"
#include "ui/framework/components/ui_transform_component.h"

namespace calverin {
namespace {

// Reports that its setup is complete and returns empty references wherever a player or task is
// asked for, so the code under test has to manage without sound.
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

/// Counts the calls around the pictures, in their order.
class Character final : public IWindowWithCharacterAnimationComponent {
public:
    explicit Character(bool animates) : _animates(animates) {}

    float characterHorizontalOffset() const override { return 543; }
    bool isAnimateCharacter() const override { return _animates; }
    // Only this call is written without a leading space, so a full run reads "prepare window
    // character after" and a repeated or misplaced call changes the text.
    void PrepareRender() override { calls += "prepare"; }
    void BeforeWindowRender() override { calls += " window"; }
    void BeforeCharacterRender() override { calls += " character"; }
    void AfterCharacterRender() override { calls += " after"; }

    std::string calls;

private:
    bool _animates;
};

class WindowAnimation : public CanvasFixture {
protected:
    WindowAnimation() {
        // The runner is a component of the scene, so coroutines go forward when the tests step
        // frames.
        container->BindTo<ICoroutineRunner>(scene().Create()->AddComponent<CoroutineRunnerComponent>());
        // Bound together with the runner before the animation bindings are used, since the factory
        // is resolved from this container later.
        container->BindSingleton<IAudioController, NoAudio>();
        BindAnimations(*container);
        BindUIAnimations(*container);
        canvas->rectTransform().StretchOverParent();
    }

    IUIAnimationFactory& animations() { return container->Shared<IUIAnimationFactory>(); }
    // Renders the scene and samples the middle row of the 1080 pixel high screen. The window is
    // 1000 wide and centred on 960, so it covers 460 to 1460: 960 is its centre and 1440 lies just
    // inside its right edge.
    int RedAt(int x) { return engine().Get<RenderSystem>().TakePicture().At(x, 540).r; }
    // Keeps the order of the children, which puts the window's picture at index 0 and the
    // character's at index 1.
    std::vector<Ref<SceneObject>> pictures() const {
        std::vector<Ref<SceneObject>> found;
        for (const Ref<SceneObject>& child : canvas->object().children()) {
            if (child->name() == "RawImage") {
                found.push_back(child);
            }
        }
        return found;
    }
    // Both halves are needed: a canvas back on its layer with a picture still under it would show
    // the window twice.
    bool isLive() const { return canvas->object().layer() == layers::kUI && !canvas->object().Find("RawImage"); }

    TestContainer container;
    Ref<UIPopupCanvasView> canvas = Add<UIPopupCanvasView>(
        R"({"behaviour": "Canvas"}, {"behaviour": "UITransformComponent"},
           {"behaviour": "UIPopupCanvasView", "canvas": ".", "transformComponent": "."})",
        R"({"name": "Window", "behaviours": [{"behaviour": "RectTransform", "sizeDelta": [1000, 600]},
                                             {"behaviour": "SolidFill", "color": "#ff0000"}]})");
    // Looks the window up in the canvas, so it has to be declared after it.
    Ref<UIPopup> window = canvas->object().Find("Window")->AddComponent<UIPopup>();
};

TEST_F(WindowAnimation, AWindowGrowsAsAPictureAndEndsLive) {
    const Outcome opening(animations().CreateOpenWindowAnimation(window));
    EXPECT_EQ(RedAt(960), 0) << "it must not be seen before its picture";

    // Half way the centre is already red, but the picture is still too narrow to reach the pixel
    // near the window's edge.
    StepSeconds(0.15);
    EXPECT_GT(RedAt(960), 50);
    EXPECT_EQ(RedAt(1440), 0);

    StepSeconds(0.5);
    EXPECT_TRUE(opening.succeeded()) << ToText(opening.error());
    EXPECT_TRUE(isLive());
    EXPECT_EQ(RedAt(1440), 255);
}

TEST_F(WindowAnimation, AnInterruptionBeforeOrAfterThePictureRestoresTheWindow) {
    // With 0 frames the interruption comes right after the start, and with 5 the picture already
    // exists. Both paths have to put the window back.
    for (const int frames : {0, 5}) {
        const Ref<ITask> opening = animations().CreateOpenWindowAnimation(window);
        opening->Execute();
        Step(frames);
        opening->Interrupt();
        Step(2);
        EXPECT_TRUE(isLive()) << frames;
    }
}

TEST_F(WindowAnimation, ACharacterSlidesAsAPictureOfItsOwnWhenItsWindowAsksForOne) {
    for (const bool animates : {true, false}) {
        SCOPED_TRACE(animates);
        const auto character = Make<Character>(animates);
        const Outcome opening(animations().CreateOpenWindowWithCharacterAnimation(window, character));
        Step(1);
        // One frame is enough for the pictures to be made. A window that does not animate its
        // character gets one picture only.
        ASSERT_EQ(pictures().size(), animates ? 2u : 1u);
        // Without a character's picture the two calls around its rendering are left out, while the
        // preparation and the window's call still happen.
        EXPECT_EQ(character->calls, animates ? "prepare window character after" : "prepare window");
        if (animates) {
            // On a canvas 1920 wide the character comes the whole offset from the left.
            const RectTransform& slide = RectTransform::Of(*pictures()[1]);
            // The offset is 543, so the slide begins near -543, is somewhere between -500 and -20
            // after a quarter of a second, and is almost at 0 after 0.48 seconds.
            EXPECT_LT(slide.anchoredPosition().x, -500);
            StepSeconds(0.25);
            EXPECT_GT(slide.anchoredPosition().x, -500);
            EXPECT_LT(slide.anchoredPosition().x, -20);
            StepSeconds(0.23);
            EXPECT_GT(slide.anchoredPosition().x, -20);
        }
        // Time for the rest of the animation, so the loop's next window starts from a live canvas.
        StepSeconds(0.7);
        EXPECT_TRUE(opening.succeeded()) << ToText(opening.error());
        EXPECT_TRUE(isLive());
    }

    // The window's task keeps the animation, and the animation only points back at it.
    const auto closer = Make<Character>(true);
    // Closing runs the slide the other way: the character starts near 0 and has left beyond -500
    // after 0.45 seconds.
    const Outcome closing(animations().CreateCloseWindowWithCharacterAnimation(window, closer));
    Step(1);
    ASSERT_EQ(pictures().size(), 2u);
    const RectTransform& slide = RectTransform::Of(*pictures()[1]);
    EXPECT_GT(slide.anchoredPosition().x, -20);
    StepSeconds(0.45);
    EXPECT_LT(slide.anchoredPosition().x, -500);
    StepSeconds(0.2);
    EXPECT_TRUE(closing.succeeded()) << ToText(closing.error());
    EXPECT_TRUE(isLive());
}

TEST_F(WindowAnimation, TheGoalsLeaveDownAndAwayAndAreBackInPlaceForTheNextTime) {
    // Adds the plain RectTransform first, so the transform component has one to work with, and
    // sets the given place as the position the animation must return to.
    const auto part = [&](const char* name, Vec2 at) {
        const auto transform = canvas->object()
                                   .CreateChild(name)
                                   ->AddComponent<RectTransform>()
                                   ->object()
                                   .AddComponent<UITransformComponent>();
        transform->setAnchoredPosition(at);
        return transform;
    };
    const LevelGoalsWindowParts goals{part("Panel", {100, 50}), part("Character", {-300, -200})};
    int moves = 0;
    const Outcome closing(animations().CreateCloseLevelGoalsWindowAnimation(goals, [&] { ++moves; }));
    // The panel dips below its resting height of 50 first, and the handler has not been called
    // yet.
    StepSeconds(0.2);
    EXPECT_EQ(moves, 0);
    EXPECT_LT(goals.panelTransform->position().y, 50) << "the panel sinks first";
    // By half a second the panel has turned upwards and the handler has been called once. The
    // character moves sideways only, so its y stays at -200.
    StepSeconds(0.3);
    EXPECT_EQ(moves, 1);
    EXPECT_GT(goals.panelTransform->position().y, 50);
    EXPECT_LT(goals.characterTransform->position().x, -300);
    EXPECT_EQ(goals.characterTransform->position().y, -200);
    // Out of sight on the 1920 x 1080 canvas.
    StepSeconds(0.23);
    // The panel leaves through the top and the character to the left.
    EXPECT_GT(goals.panelTransform->position().y, 1200);
    EXPECT_LT(goals.characterTransform->position().x, -1100);
    StepSeconds(0.12);
    // When the task ends both parts are back where they began, ready to be shown again, and the
    // handler has not been called a second time.
    EXPECT_TRUE(closing.succeeded());
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(goals.panelTransform->position(), Vec3(100, 50, 0));
    EXPECT_EQ(goals.characterTransform->position(), Vec3(-300, -200, 0));

    // The two tasks run side by side: the one without parts ends at once and skips its handler,
    // while the one without a handler plays through to its end.
    const Outcome withoutParts(animations().CreateCloseLevelGoalsWindowAnimation({}, [&] { ++moves; }));
    const Outcome withoutHandler(animations().CreateCloseLevelGoalsWindowAnimation(goals));
    Step(2);
    EXPECT_TRUE(withoutParts.succeeded()) << "at once";
    StepSeconds(0.8);
    EXPECT_TRUE(withoutHandler.succeeded());
    // The count is still 1 from the first closing, because neither of these two tasks adds to it.
    EXPECT_EQ(moves, 1) << "without parts nothing is called";
}

}  // namespace
}  // namespace calverin
