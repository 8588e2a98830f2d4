// The meter of the board's accumulative bonus climbs to the bonus's level, and its charge shows only while there is
// one.
#include "game_harness/task_fixtures.h"
#include "game_harness/window_fixture.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/components/ui_animated.h"
#include "ui/framework/controls/ui_progress.h"
#include "ui/framework/views/hud_views.h"
#include "ui/framework/views/screen_views.h"
#include "ui/framework/views/user_interface_view.h"

namespace calverin {
namespace {

// Keeps the progress as a plain number, so a test can set where the meter starts and read back
// exactly what the animation wrote.
class Meter final : public IProgress {
public:
    float progress() const override { return value; }
    void setProgress(float progress) override { value = progress; }

    float value = 0;
};

class BonusMeter : public WindowFixture {
protected:
    // The member initializers below run before this body, so the charge is fetched from the HUD
    // before the HUD is made active.
    BonusMeter() {
        const Ref<GameScreenUIView> hud = ui().uiView()->locationScreen()->gameUiView();
        hud->SetActive(true);
        hud->SetPartsActive(true);
    }

    IUIAnimationFactory& animations() const { return Shared<IUIAnimationFactory>(); }

    const Ref<Meter> meter = Make<Meter>();
    const Ref<IUIAnimated> charge =
        ui().uiView()->locationScreen()->gameUiView()->accumulativeBonusView()->progressAnimation();
};

// The climb takes 1.6 seconds for a full meter: from 0.2 to 0.5 is 0.3 of it, hence 0.48 seconds,
// and from 0 to 0.5 is 0.8.
TEST_F(BonusMeter, TheMeterTakesItsTimeByTheDistanceAndTheChargeFollowsIt) {
    const struct {
        float bonus, shown;
        double seconds;
        bool charged;
    } cases[] = {
        {0.5f, 0.2f, 0.48, true},
        {0.5f, 0.5f, 0, true},
        {0.5f, 0, 0.8, true},
        {0, 0.6f, 0.1, false},
    };
    for (const auto& [bonus, shown, seconds, charged] : cases) {
        SCOPED_TRACE(Concat(bonus, " from ", shown));
        meter->value = shown;
        // The cases share one charge, so it is reset to match the shown level. Starting from 0 it
        // is hidden, and the animation itself has to bring it back.
        charge->SetActive(shown != 0);
        charge->setAlpha(shown != 0 ? 1 : 0);
        const Outcome filling(animations().CreateAccumulativeBonusAnimation({meter, charge, bonus}, false));
        // A climb must still be running 0.05 seconds before its time and be over 0.15 seconds
        // after it. With no distance, or down to zero, 0.2 seconds must be enough.
        if (bonus != shown && bonus != 0) {
            StepSeconds(seconds - 0.05);
            EXPECT_FALSE(filling.isDone());
            EXPECT_LT(meter->value, bonus);
        }
        StepSeconds(0.2);
        EXPECT_TRUE(filling.succeeded()) << ToText(filling.error());
        EXPECT_FLOAT_EQ(meter->value, bonus);
        EXPECT_EQ(charge->isSelfActive(), charged);
        EXPECT_FLOAT_EQ(charge->alpha(), charged ? 1 : 0);
    }
}

TEST_F(BonusMeter, ActivationEmptiesTheMeterBeforeItClimbsAgain) {
    meter->value = 1;
    charge->SetActive(true);
    // Declared before the outcome because the callback refers to it while the animation runs.
    int sounds = 0;
    const Outcome activation(
        animations().CreateAccumulativeBonusActivateAnimation({meter, charge, 0.25f}, [&] { ++sounds; }));
    StepSeconds(0.25);
    EXPECT_EQ(sounds, 1);
    EXPECT_FLOAT_EQ(charge->alpha(), 0);
    // At 0.75 seconds the meter is below 0.1, under its goal of 0.25, which a direct slide from 1
    // to 0.25 would never be.
    StepSeconds(0.5);
    EXPECT_LT(meter->value, 0.1f);
    // By 1.35 seconds in all it has climbed back to 0.25 and the charge is shown again.
    StepSeconds(0.6);
    EXPECT_TRUE(activation.succeeded()) << ToText(activation.error());
    EXPECT_FLOAT_EQ(meter->value, 0.25f);
    EXPECT_TRUE(charge->isSelfActive());
    EXPECT_FLOAT_EQ(charge->alpha(), 1);
}

}  // namespace
}  // namespace calverin
