#include "match3/level/pipeline/pipeline.h"

#include <gmock/gmock.h>

#include "game_harness/board_scene_fixture.h"
#include "match3/rules/booster/booster_choice.h"
#include "match3/rules/cleanup/removal.h"
#include "match3/rules/special/conveyor.h"
#include "match3/view/animation/systems/playback.h"
#include "match3/view/effects/systems/collect_animations.h"

namespace calverin {
namespace {

using Members = std::vector<Ref<ecs::System>>;

const Members& MembersOf(const Ref<ecs::System>& list) {
    return As<ecs::Systems>(list)->members();
}

class Pipeline : public BoardSceneFixture {};

TEST_F(Pipeline, ALevelHasTheSystemsOfItsOwnMechanicsOnly) {
    const struct {
        const char* level;
        std::size_t rootSize;
        std::size_t eventSize;
        std::size_t collectAnimations;
    } cases[] = {
        {"moves 5 / R R G R / G Y R B / B V Y G", 148, 15, 7},
        // A casket, a belt, a statuette and the accumulative bonus.
        {"bonus Rainbow 40 / sR4 .g1 . . / . .g1 . . / . . . . / . . . . / statuette 1,0 1x2 Top / belt 2,2 to 3,2 to "
         "3,3 to 2,3",
         162, 16, 8},
    };
    for (const auto& [level, rootSize, eventSize, collectAnimations] : cases) {
        SCOPED_TRACE(level);
        Play(level, {.play = false});
        const Members& root = MembersOf(running().systems());
        ASSERT_EQ(root.size(), rootSize);
        const Members& events = MembersOf(root[10]);
        EXPECT_EQ(events.size(), eventSize);
        EXPECT_EQ(IsA<ConveyorStopLockSystem>(events.back()), eventSize == 16);

        // The running level aims boosters through the pipeline's one booster activation.
        const auto isBoosterActivation = IsA<ActivateActiveBoosterSystem, ecs::System>;
        EXPECT_EQ(std::count_if(root.begin(), root.end(), isBoosterActivation), 1);
        const auto booster = std::find_if(root.begin(), root.end(), isBoosterActivation);
        ASSERT_NE(booster, root.end());
        EXPECT_EQ(booster->owner(), running().activateBooster().owner());
        EXPECT_EQ(MembersOf(root[rootSize - 33]).size(), collectAnimations);
        EXPECT_TRUE(IsA<CollectAnimationFeature>(root[rootSize - 33]));

        const Members cleanups(root.end() - 5, root.end());
        EXPECT_TRUE(IsA<GameEntityCleanupSystem>(cleanups[0]));
        EXPECT_TRUE(IsA<StateEntityCleanupSystem>(cleanups[1]));
        EXPECT_TRUE(IsA<InputEntityCleanupSystem>(cleanups[2]));
        EXPECT_TRUE(IsA<AnimationEntityCleanupSystem>(cleanups[3]));
        EXPECT_TRUE(IsA<ViewEntityCleanupSystem>(cleanups[4]));
    }
}

}  // namespace
}  // namespace calverin
