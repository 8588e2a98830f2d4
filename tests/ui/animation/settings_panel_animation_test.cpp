// The board's settings strip unfolds from its gear and folds back into it, and its folding waits for the gear.
#include "game_harness/window_fixture.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/components/ui_animated.h"
#include "ui/framework/components/ui_transform_component.h"
#include "ui/framework/views/hud_views.h"
#include "ui/framework/views/screen_views.h"
#include "ui/framework/views/user_interface_view.h"

namespace calverin {
namespace {

// Works on the settings strip of the location screen's HUD. The hide animation is tested from the
// unfolded state, which is also the state both animations leave their parts in.
class SettingsPanelAnimations : public WindowFixture {
protected:
    SettingsPanelAnimations() {
        const Ref<GameScreenUIView> hud = ui().uiView()->locationScreen()->gameUiView();
        // The HUD, its parts and the panel are all switched on, because the tests read whether the
        // buttons and the gear are active themselves.
        hud->SetActive(true);
        hud->SetPartsActive(true);
        panel->SetActive(true);
    }

    IUIAnimationFactory& animations() const { return Shared<IUIAnimationFactory>(); }
    // The music button comes first in the unfolding and the exit button last, so the tests watch
    // these two to see how far it has got.
    std::vector<SettingsPanelParts::Button> buttons() const {
        return {parts.music, parts.sound, parts.report, parts.exit};
    }
    // Also used after hiding, failing or not: the folded look is temporary, and the parts must be
    // back in this form before the next showing.
    void ExpectUnfolded(std::string_view when) const {
        EXPECT_FLOAT_EQ(parts.panel->alpha(), 1) << when;
        EXPECT_EQ(parts.background->size(), Vec3(139, 576, 0)) << when;
        EXPECT_FALSE(parts.settingsButtonAnimated->isSelfActive()) << when;
        for (const auto& button : buttons()) {
            EXPECT_TRUE(button.button->isSelfActive()) << when;
        }
    }

    // Declared before the parts because members are initialised in this order and the parts are
    // read from the panel.
    const Ref<IUISettingsPanel> panel = ui().uiView()->locationScreen()->gameUiView()->settingsPanel();
    const SettingsPanelParts parts = panel->animationComponents();
};

TEST_F(SettingsPanelAnimations, TheStripUnfoldsButtonByButtonAndFoldsBackReadyForTheNextTime) {
    const Outcome showing(animations().CreateShowSettingsPanelAnimation(parts));
    // The first checks run without a frame in between, so the starting look must be set when the
    // task starts.
    EXPECT_TRUE(parts.settingsButtonAnimated->isSelfActive());
    for (const auto& button : buttons()) {
        EXPECT_FALSE(button.button->isSelfActive()) << "before its turn";
    }
    // Only the height is animated: the background grows from 150 to 576 while its width stays at
    // 139.
    EXPECT_EQ(parts.background->size(), Vec3(139, 150, 0));
    // At 0.2 seconds the first button has had its turn and the last has not. The whole unfolding
    // is over by 0.7.
    StepSeconds(0.2);
    EXPECT_TRUE(parts.music.button->isSelfActive());
    EXPECT_FALSE(parts.exit.button->isSelfActive());
    StepSeconds(0.5);
    ASSERT_TRUE(showing.succeeded()) << ToText(showing.error());
    SavePicture("settings-strip");
    ExpectUnfolded("shown");

    const Outcome hiding(animations().CreateHideSettingsPanelAnimation(parts));
    StepSeconds(0.2);
    // The strip's folding is not the end of it: the task also waits for the gear's closing
    // animation.
    EXPECT_FALSE(hiding.isDone());
    EXPECT_TRUE(parts.settingsButtonAnimated->isSelfActive());
    StepSeconds(2);
    ASSERT_TRUE(hiding.succeeded()) << ToText(hiding.error());
    // A finished hide leaves the parts unfolded again rather than at the small height.
    ExpectUnfolded("hidden");
}

TEST_F(SettingsPanelAnimations, FoldingFailsWhenTheGearIsStoppedHalfWay) {
    const Outcome hiding(animations().CreateHideSettingsPanelAnimation(parts));
    StepSeconds(0.1);
    // Another turn of the gear cuts its closing short.
    parts.settingsButtonAnimated->Play(SettingsPanelAnimationId::kSettingsButtonOpen);
    // Playing another animation on the gear stops the closing one that the hide waits for, so the
    // hide has to end with an error instead of waiting on.
    StepSeconds(0.1);
    EXPECT_EQ(hiding.code(), AnimationErrorCode::HIDE_SETTINGS_PANEL_FAILED);
    // The error is checked for null first, so a hide without an error fails this comparison
    // instead of crashing the test.
    EXPECT_EQ(hiding.error() ? hiding.error()->description() : "", "Settings close button animation failed");
    // The failed hide restores the parts just as a successful one does.
    EXPECT_FLOAT_EQ(parts.panel->alpha(), 1);
    EXPECT_EQ(parts.background->size(), Vec3(139, 576, 0));
    EXPECT_FALSE(parts.settingsButtonAnimated->isSelfActive());
}

TEST_F(SettingsPanelAnimations, AnInterruptedUnfoldingShowsNoMoreButtons) {
    const Ref<ITask> showing = animations().CreateShowSettingsPanelAnimation(parts);
    // Started directly, because only the look of the parts matters here and not the task's result.
    showing->Execute();
    StepSeconds(0.2);
    showing->Interrupt();
    // Longer than the whole unfolding takes, so a button still waiting for its turn would have
    // appeared by now. Those already shown stay.
    StepSeconds(1);
    EXPECT_TRUE(parts.music.button->isSelfActive());
    EXPECT_FALSE(parts.exit.button->isSelfActive());
    EXPECT_FALSE(parts.settingsButtonAnimated->isSelfActive());
}

TEST_F(SettingsPanelAnimations, APanelWithoutItsAnimatedPartsIsShownAndHiddenAtOnce) {
    // Fields left out of the designated initialiser take their defaults, so the panel, the
    // background, the gear and two of the buttons are absent.
    const SettingsPanelParts bare{.music = parts.music, .exit = parts.exit};
    // No frame is stepped, so both tasks have to succeed while they are being started.
    EXPECT_TRUE(Outcome(animations().CreateShowSettingsPanelAnimation(bare)).succeeded());
    EXPECT_TRUE(Outcome(animations().CreateHideSettingsPanelAnimation(bare)).succeeded());
}

}  // namespace
}  // namespace calverin
