/*
 * Turns requests for damage into lost health in stages. `DeferredHitSystem` makes a top-down hit
 * of an intent, `TopDownHitSystem` shares it out as `Hit` between cover and main element,
 * `HitSystem` turns `Hit` into `HealthLoss`, and `HealthLossHandleSystem` draws the consequences.
 * Each stage removes or marks what it has used, so no damage counts twice. Intents and
 * `HitApplied` notices live in the state context, the hits themselves in the game context.
 */
#include "match3/rules/hit/hits.h"

#include <algorithm>

#include "base/format.h"
#include "core/log.h"
#include "match3/model/queries/board_queries.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/model/queries/marker_queries.h"

namespace calverin {
namespace {

// Splits each request between the layers of its cell. It only books damage as `Hit` and leaves
// health alone, so several requests for one cell add up before `HitSystem` takes them.
class TopDownHitSystem final : public EntityReactiveSystem<GameEntity> {
public:
    explicit TopDownHitSystem(const LevelScope& level)
        : EntityReactiveSystem(level.game, Requests()), _game(level.game), _requests(_game.GetGroup(Requests())) {}

    void Cleanup() override {
        // `React` marks each request it handles as destroyed, so what is left here was never
        // reached. It is logged and destroyed instead of lingering into the next pass.
        if (!_requests.empty()) {
            ULog::Error(Concat("Unhandled top down hits found. Quantity: ", _requests.count()));
            MarkDestroyed(_requests);
        }
    }

private:
    static ecs::Matcher<GameEntity> Requests() { return AllOf(GameMatcher::TopDownHit).NoneOf(GameMatcher::Destroyed); }

    void React(GameEntity& request) override {
        // These are copies, so lowering `damage` below does not change the request.
        auto [damage, sourceType] = request.topDownHit();
        const Position cell = request.position().value;
        request.setDestroyed(true);

        if (GameEntity* cover = GetCoverElementAtPos(_game, cell, &GameEntity::hasHealth)) {
            // Damage already booked is subtracted, or two requests could both spend the same
            // health of the cover. With health 2, 1 booked and damage 3, the cover absorbs 1 and
            // the remaining 2 go on to the element below.
            const int absorbed = std::min(damage, cover->health().value - BookedDamage(*cover));
            Book(*cover, absorbed);
            damage -= absorbed;
        }
        GameEntity* element = GetMainLayerElementAtPos(_game, cell);
        // The source matters only for the main element; the cover above takes damage from any
        // source.
        if (damage > 0 && element && IsHurtBy(*element, sourceType) && CanTakeHit(*element)) {
            Book(*element, damage);
        }
    }

    /// A rainbow or a key would keep a `Hit` that nothing ever takes from it.
    static bool CanTakeHit(const GameEntity& element) { return element.hasHealth() || IsHittableCombo(&element); }

    // The logging does not affect the answer: only a match next to the element can be refused, and
    // only if the element is not flagged for it.
    static bool IsHurtBy(const GameEntity& element, HitSourceType sourceType) {
        if (sourceType == HitSourceType::None) {
            ULog::Error("Unexpected hitSourceType: None");
        } else if (sourceType > HitSourceType::Hammer) {
            ULog::Warn(Concat("Unexpected hitSourceType: ", sourceType));
        }
        return sourceType != HitSourceType::MatchAdjacency || element.isHitByMatchAdjacency();
    }

    static int BookedDamage(const GameEntity& element) { return element.hasHit() ? element.hit().damage : 0; }

    // Adds to the damage already booked. Zero books nothing, so a cover whose health is all spoken
    // for gets no empty `Hit`.
    static void Book(GameEntity& element, int damage) {
        if (damage > 0) {
            element.ReplaceHit(BookedDamage(element) + damage);
        }
    }

    GameContext& _game;
    GameGroup _requests;
};

// Takes the booked damage from the health and adds it to `HealthLoss`.
class HitSystem final : public GroupExecuteSystemBase<GameEntity> {
public:
    explicit HitSystem(const LevelScope& level)
        : GroupExecuteSystemBase(level.game, AllOf(GameMatcher::Position, GameMatcher::Health, GameMatcher::Hit)
                                                 .NoneOf(GameMatcher::Collected, GameMatcher::Destroyed)),
          _state(level.state) {}

private:
    void DoExecute(GameEntity& element) override {
        // Health never drops below zero: with health 1 and damage 3, 1 is taken and the rest is
        // lost. An element without health does not match this group and keeps its `Hit` here.
        const int taken = std::min(element.hit().damage, element.health().value);
        element.ReplaceHealth(element.health().value - taken);
        element.ReplaceHealthLoss(taken + (element.hasHealthLoss() ? element.healthLoss().value : 0));
        element.RemoveHit();
        // One notice for each element hit, whatever the damage; `HitAppliedCleanupSystem` marks it
        // destroyed in the cleanup.
        _state.CreateEntity().AddHitApplied(element.position().value);
    }

    StateContext& _state;
};

}  // namespace

void RequestLoseHealthAnimation(GameEntity& element, int lowestShownHealth) {
    // Loss plus remaining health is the health before the hit, and one less is what the first lost
    // life leaves. Going from 3 to 1 gives 2 + 1 - 1 = 2. Losing the last life gives 1 + 0 - 1 =
    // 0, which a lowest shown health of 1 leaves out. The element must have `HealthLoss` here.
    const int healthLeft = element.healthLoss().value + element.health().value - 1;
    if (healthLeft >= lowestShownHealth && !element.hasLoseHealthAnimationIntent()) {
        element.AddLoseHealthAnimationIntent(healthLeft);
    }
}

DeferredHitSystem::DeferredHitSystem(const LevelScope& level)
    : EntityReactiveSystem(level.state, AllOf(StateMatcher::HitIntent)
                                            .NoneOf(StateMatcher::AnimationLocked, StateMatcher::IntentProcessed,
                                                    StateMatcher::Destroyed)),
      _game(level.game) {}

void DeferredHitSystem::React(StateEntity& intent) {
    if (const GameEntity* target = GetHittableElementAtPos(_game, intent.hitIntent().position)) {
        TopDownHit(*target, _game, intent.hitIntent().hitSourceType);
    }
    // Also set when the cell holds nothing to hit, so an intent strikes once or not at all and
    // does not wait for a later element.
    intent.setIntentProcessed(true);
}

DestroyProcessedHitIntentSystem::DestroyProcessedHitIntentSystem(const LevelScope& level)
    : GroupReactiveSystem(
          level.state, AllOf(StateMatcher::HitIntent, StateMatcher::IntentProcessed).NoneOf(StateMatcher::Destroyed)) {}

void DestroyProcessedHitIntentSystem::DoExecute(const StateEntities& intents) {
    MarkDestroyed(intents);
}

HitFeature::HitFeature(const SystemSource& systems) {
    // Booking comes first, so that `HitSystem` finds the complete damage of all requests.
    Add(systems.Create<TopDownHitSystem>());
    Add(systems.Create<HitSystem>());
}

HealthLossHandleSystem::HealthLossHandleSystem(const LevelScope& level)
    : EntityReactiveSystem(
          level.game,
          AllOf(GameMatcher::Health, GameMatcher::HealthLoss).NoneOf(GameMatcher::Collected, GameMatcher::Destroyed)),
      _game(level.game) {}

void HealthLossHandleSystem::React(GameEntity& element) {
    RequestLoseHealthAnimation(element, 1);
    GameEntity* main = GetMainLayerElementAtPos(_game, element.position().value);
    const bool isBroken = element.health().value == 0;
    if (isBroken) {
        element.setCollected(true);
        element.setCollectAnimationIntent(true);
    }
    // A broken cover frees the main element to match, while a broken main or substrate element
    // asks for nothing. If the struck element survives, the main element still gets its demand
    // unless it is match locked.
    if (main && (isBroken ? element.hasCoverLayer() : !main->isMatchLocked())) {
        MatchDemand(*main);
    }
    // Spends the loss, so that the next hit starts from zero and sets off this reaction anew.
    element.RemoveHealthLoss();
}

HitAppliedCleanupSystem::HitAppliedCleanupSystem(const LevelScope& level)
    : GroupCleanupSystemBase(level.state, StateMatcher::HitApplied) {}

void HitAppliedCleanupSystem::DoCleanup(StateEntity& notice) {
    notice.setDestroyed(true);
}

}  // namespace calverin
