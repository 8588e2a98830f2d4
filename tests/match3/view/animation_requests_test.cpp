/*
 * Checks how animation requests lock the elements they name and how they end, on a real board
 * scene. Each test creates requests in the animation context, steps the scene, and then looks at
 * the lock on the game elements and at whether the request entity still exists. The elements are
 * remembered by id and looked up again at each check. TearDown fails a test that leaves an error
 * in the log.
 */
#include "game_harness/board_scene_fixture.h"
#include "localization/lang.h"
#include "match3/model/queries/animation_queries.h"
#include "match3/model/queries/board_queries.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/view/animation/gameplay_animation_factory.h"
#include "platform/scene/scene.h"

namespace calverin {
namespace {

/// Fails as soon as it is played.
class BrokenAnimation final : public Animation {
    void DoExecute() override {
        FailWith(static_cast<int>(AnimationErrorCode::PLAY_FAILED_UNKNOWN), "Broken on purpose",
                 Lang::animationErrorPlayFailedMsg);
    }
};

class AnimationRequests : public BoardSceneFixture {
protected:
    void SetUp() override {
        Play("G Y B V A / Y B V A G / R R G Y B / G Y R B V");
        for (int x = 0; x < 3; ++x) {
            ids.push_back(GetId(*GetMainLayerElementAtPos(contexts.game, {x, 0})));
        }
    }

    void TearDown() override { EXPECT_EQ(log.errors, std::vector<std::string>()); }

    // The element must still be on the board, since the result of the lookup is used without a
    // check.
    bool IsLocked(int index) { return contexts.game.GetEntityWithId(ids.at(index))->isAnimationLocked(); }
    bool IsLive(int requestId) { return contexts.animation.GetEntityWithId(requestId) != nullptr; }
    Ref<IAnimation> Delay(float seconds) { return Shared<IGameplayAnimationFactory>().CreateDelay(seconds); }

    /// The game ids of three elements in the top row.
    std::vector<int> ids;
    LogCapture log;
};

TEST_F(AnimationRequests, AnElementStaysLockedWhileAnyLockingRequestNamesIt) {
    // Element 0 is named by two requests, of 0.2 and 0.5 seconds, and element 1 only by the
    // shorter. After 0.35 seconds the first request is over, which frees 1 but not 0. After 0.65
    // seconds both are over.
    CreateGameAnimation(contexts.animation, AnimationId::Destroy, Delay(0.2f), {ids[0], ids[1]});
    CreateGameAnimation(contexts.animation, AnimationId::Destroy, Delay(0.5f), {ids[0]});
    // A weak request names its element without locking it.
    CreateWeakAnimation(contexts.animation, AnimationId::FallingFade, Delay(0.5f), {ids[2]});
    // With no ids there is nothing to lock, and the request is made with useStandardLock off.
    const AnimationEntity& unnamed = CreateGameAnimation(contexts.animation, AnimationId::Destroy, Delay(0.5f), {});
    EXPECT_FALSE(unnamed.animation().useStandardLock);
    EXPECT_TRUE(IsLocked(0) && IsLocked(1));
    EXPECT_FALSE(IsLocked(2));

    StepSeconds(0.35);
    EXPECT_TRUE(IsLocked(0));
    EXPECT_FALSE(IsLocked(1));
    StepSeconds(0.3);
    EXPECT_FALSE(IsLocked(0));
}

TEST_F(AnimationRequests, AnEarlyUnlockFreesTheElementWhileTheAnimationPlaysOn) {
    AnimationEntity& request = CreateGameAnimation(contexts.animation, AnimationId::Destroy, Delay(0.5f), {ids[0]});
    const int requestId = GetId(request);
    const Ref<IAnimation> animation = request.animation().value;
    Step();
    // The lock goes as soon as the flag is set, with no step in between.
    request.setEarlyUnlock(true);
    EXPECT_FALSE(IsLocked(0));
    EXPECT_TRUE(animation->isExecuting());

    // About 0.3 seconds is short of the 0.5 that the delay lasts, and 0.6 is past it. The request
    // has to live for the whole animation, not just as long as its lock.
    StepSeconds(0.3);
    EXPECT_TRUE(IsLive(requestId));
    StepSeconds(0.3);
    EXPECT_FALSE(IsLive(requestId));
}

TEST_F(AnimationRequests, ARequestThatCannotPlayStillLetsGoAndOnlyRealFailuresAreReported) {
    // A missing animation is worth a warning, a hint that fails is passed over in silence, and any
    // other failed effect is an error.
    const struct {
        const char* what;
        AnimationId id;
        Ref<IAnimation> animation;
        std::size_t errors;
        std::size_t warnings;
    } cases[] = {
        {"no animation", AnimationId::Destroy, nullptr, 0, 1},
        {"a failed hint", AnimationId::MoveHint, Make<BrokenAnimation>(), 0, 0},
        {"a failed effect", AnimationId::Destroy, Make<BrokenAnimation>(), 1, 0},
    };
    for (const auto& [what, id, animation, errors, warnings] : cases) {
        log.errors.clear();
        log.warnings.clear();
        AnimationEntity& request = contexts.animation.CreateEntity();
        // The component is filled in by hand, so the lock is asked for even where the animation is
        // null. It holds before the first step.
        request.AddAnimation({.id = id, .value = animation, .gameEntityIds = {ids[0]}, .useStandardLock = true});
        const int requestId = GetId(request);
        EXPECT_TRUE(IsLocked(0)) << what;
        Step();
        EXPECT_FALSE(IsLocked(0)) << what;
        EXPECT_FALSE(IsLive(requestId)) << what;
        EXPECT_EQ(log.errors.size(), errors) << what;
        EXPECT_EQ(log.warnings.size(), warnings) << what;
    }
    // The last case leaves its expected error in the log, which TearDown would otherwise count as
    // a failure.
    log.errors.clear();
}

TEST_F(AnimationRequests, OnceTheBonusPhaseIsSkippedNothingPlaysAndWhatPlayedStops) {
    // Five seconds is far longer than the test steps, so this request can only end by being
    // stopped.
    const int playing = GetId(CreateGameAnimation(contexts.animation, AnimationId::Destroy, Delay(5), {ids[0]}));
    Step();
    // Set between the two requests: one is already playing, and the other is created under the
    // flag.
    contexts.animation.setNonVisual(true);
    const Ref<IAnimation> unplayed = Delay(5);
    AnimationEntity& request = CreateGameAnimation(contexts.animation, AnimationId::Destroy, unplayed, {ids[1]});
    // Objects that wait for the end of an animation must also go when that animation never
    // started.
    const Ref<SceneObject> leftover = scene().Create("Leftover");
    request.AddDestroyOnAnimationComplete(std::vector{leftover});
    const int requestId = GetId(request);
    Step();

    EXPECT_FALSE(IsLive(playing) || IsLive(requestId));
    EXPECT_FALSE(IsLocked(0) || IsLocked(1));
    EXPECT_TRUE(leftover->isDestroyed());
    EXPECT_FALSE(unplayed->isExecuting());
}

}  // namespace
}  // namespace calverin
