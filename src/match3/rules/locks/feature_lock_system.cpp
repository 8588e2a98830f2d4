/*
 * Declares which conditions set which lock flag on state, game and view entities. The constructor
 * builds one FeatureLock for a flag, chains its sources onto it and adds it to the feature; the
 * locks start to watch their groups on Initialize. Sources of one lock combine as "or", so a flag
 * falls when the last of them lets go. Some flags are sources of other locks, so one change can
 * run through several of them at once.
 */
#include "match3/rules/locks/feature_lock_system.h"

#include "match3/model/queries/board_queries.h"
#include "match3/model/queries/marker_queries.h"
#include "match3/rules/locks/feature_lock.h"

namespace calverin {
namespace {

/// Weak animations hold no locks.
AnimationGroup Running(const LevelScope& level, AnimationId id) {
    return GetNotWeakAnimationGroupById(level.animation, {id});
}

// The states that allow a fall are listed, so a state added later holds the fall until it is named
// here.
bool ForbidsFall(const StateEntity& holder) {
    switch (holder.gameState().current) {
        case GameState::Playing:
        case GameState::BoosterActivating:
        case GameState::OutOfMoves:
        case GameState::GoalsCompleted:
        case GameState::BonusActivation:
            return false;
        default:
            return true;
    }
}

}  // namespace

// Call this once for a flag in a context. A lock writes its flag from its own sources alone, so a
// second lock on the same flag would overwrite the first one's answer; chain further sources onto
// the returned reference instead.
template <class E>
auto& FeatureLockSystem::Lock(IdContext<E>& context, typename E::ComponentId flag) {
    const auto lock = Make<FeatureLock<E>>(context, flag);
    Add(lock);
    return *lock;
}

FeatureLockSystem::FeatureLockSystem(const LevelScope& level) {
    LockWeaklyAnimated(level);
    LockStateEntities(level);
    LockElements(level);
    LockMatchesUnderBlocks(level.game);
    LockFall(level);
    Lock(level.view, ViewMatcher::GameElementViewCreationLocked)
        .While(AnyOf(ViewMatcher::ComboElementCollectAnimationLock, ViewMatcher::AnimationLocked));
}

void FeatureLockSystem::LockWeaklyAnimated(const LevelScope& level) {
    // The same weak animations feed three contexts, as WhileAnimatedBy picks out the ids that
    // belong to the entity type of its lock.
    const auto weak = level.animation.GetGroup(AllOf(AnimationMatcher::Animation, AnimationMatcher::WeakAnimation));
    Lock(level.state, StateMatcher::HasWeakAnimation).WhileAnimatedBy(weak);
    Lock(level.game, GameMatcher::HasWeakAnimation).WhileAnimatedBy(weak);
    Lock(level.view, ViewMatcher::HasWeakAnimation).WhileAnimatedBy(weak);
}

void FeatureLockSystem::LockStateEntities(const LevelScope& level) {
    using enum StateMatcher;
    StateContext& state = level.state;
    const auto heldBeforePlay = AnyOf(LevelGoalsWindowOpened, AnimationLocked, TutorialLock, WaitShowFieldLock);

    // Adding AllOf narrows the shared matcher: the flag needs the intent and at least one of the
    // four holds.
    Lock(state, PassiveBoostersGameStateLocked).While(heldBeforePlay.AllOf(PassiveBoostersGameStateIntent));
    Lock(state, PlayingGameStateLocked).While(heldBeforePlay.AllOf(PlayingGameStateIntent));
    Lock(state, DestroyLocked).WhileAnimatedBy(Running(level, AnimationId::CasketCrystalReplace));
    Lock(state, HintDisplayLocked).WhileAnimatedBy(Running(level, AnimationId::HintDelay));
    // Two sources: if the tutorial lock lifts while the animation still runs, the flag stays until
    // the animation ends too.
    Lock(state, ShowFieldLocked)
        .While(TutorialLock)
        .WhileAnimatedBy(Running(level, AnimationId::WaitForGoalsWindowReady));
}

void FeatureLockSystem::LockElements(const LevelScope& level) {
    using enum GameMatcher;
    GameContext& game = level.game;

    Lock(game, SwapIntentLocked).WhileAnimatedBy(Running(level, AnimationId::SwapElements));
    Lock(game, ViewCreationLocked).While(AnimationLocked);
    Lock(game, RenderPositionLocked).WhileAnimatedBy(Running(level, AnimationId::Falling));
    Lock(game, HitMatchedGridLocked).While(AnyOf(AnimationLocked, SwapIntent));
    // The Falling animation is left out, so it does not by itself bar an element from falling
    // further, while a FallingPath does.
    Lock(game, FallableLocked)
        .While(AnyOf(Collected, FallingPath))
        .WhileAnimatedBy(GetNotWeakAnimationGroupExceptId(level.animation, {AnimationId::Falling}));
    Lock(game, DestroyAnimationLocked).While(ComboActivationAffected);
    // DestroyAnimationLocked is the flag set just above. ComboActivationAffected therefore reaches
    // DestroyLocked through it, within the same change.
    Lock(game, DestroyLocked).While(AnyOf(DestroyAnimationLock, DestroyAnimationLocked, AnimationLocked));
    Lock(game, SpendBonusMoveLocked).WhileAnimatedBy(Running(level, AnimationId::BonusMoveSpendDelay));
    Lock(game, BonusMoveComboCreationLocked).WhileAnimatedBy(Running(level, AnimationId::BonusMoveActivation));
}

void FeatureLockSystem::LockMatchesUnderBlocks(GameContext& game) {
    const GameGroup blocks = game.GetGroup(AllOf(GameMatcher::MatchLockBlock, GameMatcher::Position));
    const GameGroup matchables =
        game.GetGroup(AllOf(GameMatcher::FieldElement, GameMatcher::Matchable, GameMatcher::Position));

    auto& lock = Lock(game, GameMatcher::MatchLocked);
    // The lock depends on another entity in the same cell, so the test goes by position, and both
    // the elements and the blocks must trigger a refresh.
    lock.HoldWhere([&game](const GameEntity& element) {
        return element.hasPosition() && HasMatchLockBlockElementAt(game, element.position().value);
    });
    lock.RefreshOn(matchables, [&lock](GameEntity& element, const ecs::Component&) { lock.Refresh(element); });
    lock.RefreshOn(blocks, [&lock, &game](GameEntity& block, const ecs::Component& component) {
        // A block that has moved or lost its place reports the cell that it has left.
        const auto* reported = component.If<PositionComponent>(GameMatcher::Position);
        // When a block moves from (4,2) to (4,3), its leaving reports (4,2) and its entering
        // (4,3), so the elements of both cells are judged again. If the event is about another
        // component, the block's current position serves. A cell without an element needs no
        // refresh.
        if (!reported && !block.hasPosition()) {
            LogUtil::Error("Invalid match lock block element: position not found", "FeatureLockSystem",
                           "CreateSubSystems");
        } else if (GameEntity* element =
                       GetMainLayerElementAtPos(game, (reported ? *reported : block.position()).value)) {
            lock.Refresh(*element);
        }
    });
}

// The causes lie in two contexts, but the flag lands on the field entity. WhileAny also watches
// its targets, so a field that appears while a cause already stands is locked as well.
void FeatureLockSystem::LockFall(const LevelScope& level) {
    const GameGroup field = level.game.GetGroup(GameMatcher::Field);
    Lock(level.game, GameMatcher::FallLocked)
        .WhileAny(level.game.GetGroup(AnyOf(GameMatcher::ComboActivate, GameMatcher::FieldFallLock)), field)
        .WhileAny(level.state.GetGroup(AnyImplOf(level.state, IFieldFallLock)), field)
        .WhileAny(level.state.GetGroup(AllOf(StateMatcher::GameState).Where(ForbidsFall)), field);
}

}  // namespace calverin
