/*
 * Checks which systems the pipeline of a level is made of, and how a test can put its own in their
 * place. The first test starts two levels and compares the list of systems with fixed sizes and
 * positions, so adding, removing or moving a system means updating its numbers. The replacement
 * tests pass a table from class to maker into TestBoard, then either look for the made probes in
 * the tree of running systems or expect the construction to fail. MembersOf opens one nested list,
 * and CollectSystems uses it to walk the whole tree.
 */
#include "match3/level/pipeline/pipeline.h"

#include <gmock/gmock.h>

#include "game_harness/board_scene_fixture.h"
#include "game_harness/test_board.h"
#include "match3/rules/booster/booster_choice.h"
#include "match3/rules/cleanup/removal.h"
#include "match3/rules/course/game_state_machine.h"
#include "match3/rules/gravity/generation.h"
#include "match3/rules/match/matching.h"
#include "match3/rules/special/conveyor.h"
#include "match3/rules/swap/swap.h"
#include "match3/view/animation/systems/playback.h"
#include "match3/view/effects/systems/collect_animations.h"

namespace calverin {
namespace {

using Members = std::vector<Ref<ecs::System>>;

// The system passed in must be a list. The result is a reference to the members held by that list,
// so it is good for as long as the list lives.
const Members& MembersOf(const Ref<ecs::System>& list) {
    return As<ecs::Systems>(list)->members();
}

class Pipeline : public BoardSceneFixture {};

TEST_F(Pipeline, ALevelHasTheSystemsOfItsOwnMechanicsOnly) {
    // The second level has 14 more systems in its root list than the first, one more in its event
    // list and one more collect animation.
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
        // The event list is at index 10 in both levels, so it can be found from the front.
        const Members& events = MembersOf(root[10]);
        EXPECT_EQ(events.size(), eventSize);
        // The stop lock for belts comes last in the event list, and just in the level with a belt,
        // the one whose event list has 16 members.
        EXPECT_EQ(IsA<ConveyorStopLockSystem>(events.back()), eventSize == 16);

        // The running level aims boosters through the pipeline's one booster activation.
        const auto isBoosterActivation = IsA<ActivateActiveBoosterSystem, ecs::System>;
        EXPECT_EQ(std::count_if(root.begin(), root.end(), isBoosterActivation), 1);
        const auto booster = std::find_if(root.begin(), root.end(), isBoosterActivation);
        ASSERT_NE(booster, root.end());
        // Comparing owners shows that the running level and the list share one instance; a second
        // one of the same class would not pass.
        EXPECT_EQ(booster->owner(), running().activateBooster().owner());
        // Counted from the end, because the systems added for a level's mechanics shift the index
        // from the front: it is 115 of 148 in the first level and 129 of 162 in the second.
        EXPECT_EQ(MembersOf(root[rootSize - 33]).size(), collectAnimations);
        EXPECT_TRUE(IsA<CollectAnimationFeature>(root[rootSize - 33]));

        // The cleanups are the last five systems of the list, in this order, so the other systems
        // in it come before them.
        const Members cleanups(root.end() - 5, root.end());
        EXPECT_TRUE(IsA<GameEntityCleanupSystem>(cleanups[0]));
        EXPECT_TRUE(IsA<StateEntityCleanupSystem>(cleanups[1]));
        EXPECT_TRUE(IsA<InputEntityCleanupSystem>(cleanups[2]));
        EXPECT_TRUE(IsA<AnimationEntityCleanupSystem>(cleanups[3]));
        EXPECT_TRUE(IsA<ViewEntityCleanupSystem>(cleanups[4]));
    }
}

/// Stands in for a system.
class Probe final : public ecs::System {};

/// Every system of the tree, the nested lists' members included.
void CollectSystems(const Ref<ecs::System>& system, std::set<const ecs::System*>& found) {
    // A list is recorded itself before its members are visited. The set holds plain pointers,
    // which stay usable while the board that owns the systems lives.
    found.insert(system.get());
    if (IsA<ecs::Systems>(system)) {
        for (const Ref<ecs::System>& member : MembersOf(system)) {
            CollectSystems(member, found);
        }
    }
}

TEST(PipelineReplacements, TakeThePlaceOfEveryInstanceOfTheirClassNestedFeaturesIncluded) {
    std::map<std::type_index, std::vector<Ref<Probe>>> made;
    SystemReplacements replacements;
    // One built by the pipeline's own table, and two found only inside features: the swap in the swap feature and in
    // both move searches, the removal of matches there and in the generation of the field and the shuffle, which holds
    // the second move search.
    for (const std::type_index type :
         {std::type_index(typeid(GameStateSwitchSystem)), std::type_index(typeid(SwapSystem)),
          std::type_index(typeid(MatchedRemoveSystem))}) {
        // Each call makes a new probe and keeps a second reference to it in the map, so the test
        // can count the probes and look for them later. The type is captured by value since the
        // loop variable is gone by the time the pipeline calls this.
        replacements[type] = [&made, type](const LevelScope&) { return made[type].emplace_back(Make<Probe>()); };
    }
    TestBoard board("R R G B V / B Y R V A / V A B Y B", {.play = false, .replacements = replacements});

    EXPECT_EQ(made[typeid(GameStateSwitchSystem)].size(), 1U);
    // The swap feature and the two move searches make 3. The removal of matches is in the same
    // three places and also in the generation and the shuffle, which makes 5.
    EXPECT_EQ(made[typeid(SwapSystem)].size(), 3U);
    EXPECT_EQ(made[typeid(MatchedRemoveSystem)].size(), 5U);
    std::set<const ecs::System*> running;
    CollectSystems(board.running().systems(), running);
    // Counting the probes isn't enough, as one could be made and then dropped. Each has to be
    // found in the running tree.
    for (const auto& [type, probes] : made) {
        for (const Ref<Probe>& probe : probes) {
            EXPECT_TRUE(running.contains(probe.get())) << type.name();
        }
    }
    // The reverse check: no original swap or removal system is left anywhere in the tree. The cast
    // would find derived classes as well.
    EXPECT_EQ(std::count_if(running.begin(), running.end(),
                            [](const ecs::System* system) {
                                return dynamic_cast<const SwapSystem*>(system) ||
                                       dynamic_cast<const MatchedRemoveSystem*>(system);
                            }),
              0);
}

TEST(PipelineReplacements, OfASystemMadeWithArgumentsFailAsThePipelineIsMade) {
    const SystemMaker probe = [](const LevelScope&) { return Make<Probe>(); };
    const struct {
        std::type_index type;
        const char* name;
    } cases[] = {{typeid(MatchByColorSystem), "MatchByColorSystem"}, {typeid(GenerationSystem), "GenerationSystem"}};
    for (const auto& replaced : cases) {
        // One replacement at a time, so that the class named in the message is the one under test.
        const SystemReplacements replacements = {{replaced.type, probe}};
        // The board is constructed inside the lambda because the error is thrown during
        // construction, even though the level isn't played. The whole message has to match, not
        // just a part of it.
        EXPECT_THAT([&] { TestBoard board("R G B / B R G", {.play = false, .replacements = replacements}); },
                    testing::ThrowsMessage<InvalidOperationException>(testing::StrEq(
                        std::string(replaced.name) + " is made with arguments that a replacement can't be given")));
    }
}

}  // namespace
}  // namespace calverin
