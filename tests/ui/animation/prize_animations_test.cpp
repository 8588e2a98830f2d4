/*
 * Plays the opening of the investigation reward window and the showing of the riddle's prize on
 * real window prefabs, and compares the animated parts before, after and on interruption. The
 * fixture's ShownWindow makes a window ready, the window hands out its parts, and the animation
 * factory turns them into a task that simulated time moves on. The two tasks end differently: the
 * reward opening finishes by itself and leaves everything whole, while the riddle's showing runs
 * until it is interrupted and then packs the prize away.
 */
#include "game_harness/task_fixtures.h"
#include "game_harness/window_fixture.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "ui/animation/elements/ui_skeletal_animated.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/components/ui_popup.h"
#include "ui/framework/components/ui_transform_component.h"
#include "ui/framework/fitters/layout_fitters.h"
#include "ui/windows/enigma/enigma_prize_window.h"
#include "ui/windows/prizes/prize_windows.h"

namespace calverin {
namespace {

class PrizeAnimations : public WindowFixture {
protected:
    IUIAnimationFactory& animations() const { return Shared<IUIAnimationFactory>(); }

    // Switches on the window, its canvas and each skeleton by hand, so that the animations have
    // active parts to work on without a full window opening.
    template <class TWindow>
    Ref<TWindow> ShownWindow(std::string prefabId) {
        const Ref<TWindow> window = MakeWindow<TWindow>(std::move(prefabId));
        window->SetActive(true);
        window->canvasView()->setCanvasEnabled(true);
        for (const Ref<SkeletonGraphic>& skeleton : window->GetSkeletonGraphics()) {
            skeleton->setEnabled(true);
        }
        return window;
    }
};

TEST_F(PrizeAnimations, TheRewardWindowEndsWhenThePresentAndTheRaysHaveAppearedAndIsWholeIfCutShort) {
    const auto window = ShownWindow<UIInvestigationRewardWindow>("Prefabs/UI/Windows/Prize/InvestigationRewardWindow");
    const InvestigationRewardWindowParts parts = window->animatedParts();
    // The complete final look, shared by both endings: an interrupted opening has to land on the
    // same values as a finished one.
    const auto expectWhole = [&](const char* when) {
        EXPECT_EQ(parts.titleAnimated->alpha(), 1) << when;
        EXPECT_EQ(parts.titleAnimated->position(), Vec3(30, 296, 0)) << when;
        EXPECT_EQ(parts.prizesAnimated->scale(), Vec3(1)) << when;
        EXPECT_EQ(parts.prizesAnimated->position(), Vec3(30, 0, 0)) << when;
        EXPECT_EQ(parts.closeLabelAnimated->alpha(), 1) << when;
        EXPECT_EQ(parts.raysColor->color(), Color::White()) << when;
        EXPECT_EQ(parts.rewardLayoutGroup->spacing(), 29) << when;
    };

    const Outcome opening(animations().CreateOpenInvestigationRewardWindowAnimation(parts));
    // After one frame the parts are at their starting values: title and rays transparent, and the
    // prizes pulled together by a negative spacing that later grows to 29.
    Step();
    EXPECT_EQ(parts.titleAnimated->alpha(), 0);
    EXPECT_EQ(parts.rewardLayoutGroup->spacing(), -234);
    EXPECT_EQ(parts.raysColor->color().a, 0);
    StepSeconds(8);
    ASSERT_TRUE(opening.succeeded()) << ToText(opening.error());
    EXPECT_EQ(parts.glowAnimation->currentAnimationName(), "Idle");
    expectWhole("after the opening");

    // This opening starts from the whole state left by the first. At 0.2 seconds the parts are
    // still on their way, so the interruption has to carry them to the end values.
    const Ref<ITask> cutShort = animations().CreateOpenInvestigationRewardWindowAnimation(parts);
    const Outcome interrupted(cutShort);
    StepSeconds(0.2);
    cutShort->Interrupt();
    // The task reports the interruption as its result even though the window looks finished.
    EXPECT_EQ(interrupted.code(), TaskErrorCode::INTERRUPTED);
    expectWhole("after an interruption");
}

TEST_F(PrizeAnimations, TheRiddlesPrizeGrowsOnTheOpeningOfItsBoxAndIsPackedAgainForTheNextShowing) {
    const auto window = ShownWindow<UIEnigmaPrizeWindow>("Prefabs/UI/Windows/Enigma/EnigmaPrizeWindow");
    const EnigmaPrizeWindowParts parts = window->animatedParts();
    // Read before the first showing, because a running showing replaces it with -234.
    const float spacing = parts.prizeLayoutGroup->spacing();
    // The last round repeats the winning look after a losing one, so anything a round leaves
    // behind would show.
    for (const bool isWinning : {true, false, true}) {
        window->Setup({}, "Well done", 3, isWinning);
        const Ref<ITask> showing = animations().CreateShowEnigmaPrizeAnimation(parts, isWinning);
        const Outcome shown(showing);
        // No frame has passed: the prize has to be packed as soon as the task starts, or it would
        // flash at full size.
        EXPECT_EQ(parts.prizeTransform->scale(), Vec3(0.1f)) << isWinning;
        EXPECT_EQ(parts.prizeLayoutGroup->spacing(), -234) << isWinning;
        StepSeconds(4);
        EXPECT_FALSE(shown.isDone()) << "it runs until its window ends it";
        EXPECT_EQ(parts.prizeTransform->scale(), Vec3(1)) << isWinning;
        EXPECT_EQ(parts.prizeLayoutGroup->spacing(), spacing) << isWinning;
        EXPECT_EQ(parts.glowAnimation->alpha(), 1) << isWinning;

        // Interrupting is the regular end of this task. The scale returns to 0.1 and the glow to 0
        // for the next showing, while the spacing goes back to the layout's own value.
        showing->Interrupt();
        EXPECT_EQ(parts.prizeTransform->scale(), Vec3(0.1f)) << isWinning;
        EXPECT_EQ(parts.prizeLayoutGroup->spacing(), spacing) << isWinning;
        EXPECT_EQ(parts.glowAnimation->alpha(), 0) << isWinning;
    }
}

}  // namespace
}  // namespace calverin
