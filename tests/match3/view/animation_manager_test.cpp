/*
 * Steps fake views through the manager and compares one shared list of view and time pairs, which
 * shows both the order of the steps and the time each view was given.
 */
#include "match3/view/animation/gameplay_animation_manager.h"

#include <gtest/gtest.h>

#include <functional>

#include "game_harness/log_capture.h"
#include "presentation/skeletal/manual_update_animation.h"

namespace calverin {
namespace {

class SteppedView final : public IManualUpdateAnimation {
public:
    explicit SteppedView(std::vector<std::pair<const SteppedView*, float>>& steps) : _steps(steps) {}

    void ScheduleUpdate(float deltaTimeSeconds) override {
        _steps.emplace_back(this, deltaTimeSeconds);
        if (onStep) {
            onStep();
        }
    }

    std::function<void()> onStep;

private:
    std::vector<std::pair<const SteppedView*, float>>& _steps;
};

TEST(GameplayAnimationManager, AdvancesEachViewOnceInOrderAndChangesCountFromTheNextCall) {
    LogCapture log;
    std::vector<std::pair<const SteppedView*, float>> steps;
    const auto manager = Make<GameplayAnimationManager>();
    const auto first = Make<SteppedView>(steps);
    const auto second = Make<SteppedView>(steps);
    manager->RegisterAnimation(first);
    manager->RegisterAnimation(second);
    // The second registration is logged as an error and adds no second step per call.
    manager->RegisterAnimation(first);
    EXPECT_EQ(log.errors.size(), 1U);

    // The removal happens in the middle of a call, so second still gets its 0.5 and is missing
    // only from the next one. A step of 0 is passed on like any other.
    first->onStep = [&] { manager->UnregisterAnimation(second); };
    manager->ScheduleUpdate(0.5f);
    manager->ScheduleUpdate(0);
    using Steps = std::vector<std::pair<const SteppedView*, float>>;
    EXPECT_EQ(steps, (Steps{{first.get(), 0.5f}, {second.get(), 0.5f}, {first.get(), 0}}));

    // Negative time is refused before any view is stepped, so the list keeps its three entries.
    EXPECT_THROW(manager->ScheduleUpdate(-0.01f), ArgumentOutOfRangeException);
    EXPECT_EQ(steps.size(), 3U);
}

}  // namespace
}  // namespace calverin
