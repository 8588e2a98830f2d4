/*
 * Turns changes in the game and its state into animation requests for bonuses and moves. Each
 * system reacts to matching entities, builds animations through the shared factory and adds them
 * to the animation context along with the ids of the entities they concern. The systems cover
 * lightning collected for the accumulative bonus, comets that spend the remaining moves, the
 * appearance of a combo made from a bonus move, and grants of extra moves. They only request
 * animations; none of them waits for a result.
 */
#include "match3/view/effects/systems/bonus_animations.h"

#include "match3/model/queries/animation_queries.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/model/queries/state_queries.h"
#include "match3/view/board_host.h"
#include "match3/view/effects/animations/accumulative_bonus_animations.h"
#include "match3/view/scene/field_view.h"
#include "match3/view/scene/game_template_provider.h"
#include "match3/view/scene/game_view.h"
#include "presentation/animation/tween/easing_component.h"
#include "presentation/scene/bezier/bezier_curve.h"
#include "support/random/random_generator.h"
#include "ui/framework/views/hud_views.h"

namespace calverin {
namespace {

/// The counter steps a little more slowly than the comets leave.
constexpr float DELAY_BTW_MOVES_SPENDING = 0.4f;
constexpr float kSecondsBetweenComets = 0.38f;
constexpr int kCometCurveBlock = 0;

/// The element is named for the feature locks, which tell these requests apart by their ids.
void RequestFor(AnimationContext& animations, GameEntity& element, AnimationId id, Ref<IAnimation> animation) {
    animations.CreateEntity().AddAnimation(
        {.id = id, .value = std::move(animation), .gameEntityIds = {GetId(element)}});
}

}  // namespace

AccumulativeBonusAccumulateAnimationSystem::AccumulativeBonusAccumulateAnimationSystem(const LevelScope& level)
    : EntityReactiveSystem(level.game,
                           AllOf(GameMatcher::Collected, GameMatcher::LightningGenerate, GameMatcher::Position)),
      _level(level),
      _animationFactory(level.Shared<IGameplayAnimationFactory>()) {}

// The amount is a product, so a count of 2 with a multiplier of 3 accumulates 6. A product of zero
// or less, or a level that is not in play, requests nothing and leaves the state untouched.
void AccumulativeBonusAccumulateAnimationSystem::React(GameEntity& element) {
    const int count = element.lightningGenerate().count * element.lightningGenerate().multiplier;
    if (count <= 0 || !IsInPlay(_level.state)) {
        return;
    }
    // Must come before the next line, which dereferences the entity that carries this flag.
    _level.state.setLightningFly(true);
    const std::vector inFlight{GetId(*_level.state.lightningFlyEntity())};
    const auto request = [this](AnimationId id, Ref<IAnimation> animation, std::vector<int> stateIds) {
        _level.animation.CreateEntity().AddAnimation({.id = id,
                                                      .value = std::move(animation),
                                                      .useStandardLock = true,
                                                      .stateEntityIds = std::move(stateIds),
                                                      .canInterrupted = true});
    };
    // The three animations are built on one another: the flight takes the fade, the accumulation
    // takes the flight, and the last request waits for the flight before it fades. The
    // accumulation and the flight name the state entity of the lightning, while the fade names
    // none.
    const Ref<ILightningFadeAnimation> fade = _animationFactory.CreateLightningFade();
    const Ref<IAnimation> flight = _animationFactory.CreateLightningFlyToPanel(fade, element.position().value);
    request(AnimationId::AccumulativeBonusAccumulateLightning, _animationFactory.CreateAccumulateBonus(flight, count),
            inFlight);
    request(AnimationId::LightningFlyToPanel, flight, inFlight);
    request(AnimationId::LightningFade, _animationFactory.CreateAnimationWaitForAnimation(flight, fade), {});
}

BonusMovesAnimationSystem::BonusMovesAnimationSystem(const LevelScope& level)
    : GroupReactiveSystem(
          level.game,
          AllOf(GameMatcher::Position, GameMatcher::BonusMoveActivationIntent).NoneOf(GameMatcher::Destroyed)),
      _level(level),
      _animationFactory(level.Shared<IGameplayAnimationFactory>()),
      _templateProvider(*GameViewOf(level).templateProvider()),
      _gamePanel(level.Shared<IBoardHost>().gamePanel()) {
    // Checked once at construction, so that a level without the curve fails early and the flights
    // can use the easing without a check of their own.
    if (!_templateProvider.GetBonusMoveEasing()) {
        throw ArgumentException("Easing curve not found.");
    }
}

void BonusMovesAnimationSystem::DoExecute(const GameEntities& targets) {
    const Vec3 emitPoint = _gamePanel->GetBonusMovesActivationEmitPosition();
    const int moves = GetAvailableMovesCount(_level.state, _level.game);
    float delay = 0;
    int number = 0;
    for (GameEntity& target : targets) {
        // Taken before the path is checked, so a target without a path still uses up its number,
        // though it adds nothing to the delay.
        const int index = number++;
        // Carries the same delay as the comet's flight below, and is requested even if no path is
        // found.
        RequestFor(_level.animation, target, AnimationId::BonusMoveSpendDelay, _animationFactory.CreateDelay(delay));
        const Ref<IBezierCurve> path =
            CreatePath(emitPoint, FieldViewOf(_level).FieldPointToView(target.position().value));
        if (!path) {
            LogError(Concat("Curve template at block ", kCometCurveBlock, " not found."));
            continue;
        }
        RequestFor(_level.animation, target, AnimationId::BonusMoveActivationCounter,
                   _animationFactory.CreateChangeMoveCounter(_gamePanel, moves - 1 - index,
                                                             static_cast<float>(index) * DELAY_BTW_MOVES_SPENDING));
        const auto [flight, secondsSaved] =
            _animationFactory.CreateBonusMoveFly(path, _templateProvider.GetBonusMoveEasing(), delay);
        RequestFor(_level.animation, target, AnimationId::BonusMoveActivation, flight);
        // Time saved by this flight brings the next comet forward: 0.1 seconds saved leaves a gap
        // of 0.28. A saving above 0.38 gives no gap at all, and the floor of zero keeps a later
        // comet from leaving before an earlier one.
        delay += std::max(kSecondsBetweenComets - secondsSaved, 0.0f);
    }
}

// Fits a randomly picked template curve between two points, or returns null if the block has no
// curves.
Ref<IBezierCurve> BonusMovesAnimationSystem::CreatePath(const Vec3& from, const Vec3& to) const {
    const std::vector<Ref<IBezierCurve>> curves =
        _templateProvider.GetCurve(CurveTemplateType::Block, kCometCurveBlock);
    if (curves.empty()) {
        return nullptr;
    }
    const Ref<IBezierCurve> path = _level.viewRandom.GetRandom(curves);
    // The curve is first moved to the origin, so that its end point equals its span and scaling
    // leaves the start in place. A template from (2, 1) to (6, 3) has a span of (4, 2). To lead
    // from (1, 5) to (9, 10) it is scaled by 8 / 4 = 2 in x, and the height still lacking, 5 - 2 =
    // 3, goes to DeltaYCoeff. The move to the real start comes last, since an earlier one would be
    // scaled too.
    path->Delta(-path->startPosition());
    const Vec3 span = path->endPosition();
    path->Scale({(to.x - from.x) / span.x, 1, 1});
    path->DeltaYCoeff(to.y - from.y - span.y);
    path->Delta(from);
    return path;
}

BonusMovesAppearAnimationSystem::BonusMovesAppearAnimationSystem(const LevelScope& level)
    : EntityReactiveSystem(level.game,
                           AllOf(GameMatcher::AnimationIntent, GameMatcher::Position).NoneOf(GameMatcher::Destroyed)),
      _level(level),
      _animationFactory(level.Shared<IGameplayAnimationFactory>()) {}

// Intents for other animations are left on the entity. So is this one when the combo has no view,
// since it is removed only once there is something to animate.
void BonusMovesAppearAnimationSystem::React(GameEntity& combo) {
    if (combo.animationIntent().animationId != AnimationId::TurningBonus) {
        return;
    }
    if (const Ref<SceneObject> view = GetView(combo, _level.view)) {
        // Shrunk to nothing at once, so that the combo does not show at full size before its
        // appearance starts.
        view->setLocalScale(Vec3(0));
        combo.RemoveAnimationIntent();
        RequestFor(_level.animation, combo, AnimationId::TurningBonus,
                   _animationFactory.CreateBonusMoveAppear(view, combo.position().value));
    }
}

AddMovesAnimationSystem::AddMovesAnimationSystem(const LevelScope& level)
    : EntityReactiveSystem(level.state, AllOf(StateMatcher::AddMoves).NoneOf(StateMatcher::Destroyed)),
      _level(level),
      _animationFactory(level.Shared<IGameplayAnimationFactory>()),
      _gamePanel(level.Shared<IBoardHost>().gamePanel()) {}

void AddMovesAnimationSystem::React(StateEntity& grant) {
    const auto [count, source] = grant.addMoves();
    switch (source) {
        case AddMovesSource::KitOfMoves: {
            // The counter runs from the moves available now to that number plus the grant, so 5
            // moves granted on top of 10 run from 10 to 15.
            const int from = GetAvailableMovesCount(_level.state, _level.game);
            CreateStateAnimation(_level.animation, AnimationId::AddMoves,
                                 _animationFactory.CreateAddMovesAnimation(_gamePanel, from, from + count),
                                 {GetId(grant)});
            break;
        }
        case AddMovesSource::PassiveBooster:
            RequestFlight(grant, _animationFactory.CreateBoosterMovesActivation());
            break;
        case AddMovesSource::AccumulativeBonus:
            // Set first, because the request below takes its id from the entity that carries this
            // flag.
            _level.state.setAccumulateActivation(true);
            CreateStateAnimation(_level.animation, AnimationId::AddMoves,
                                 _animationFactory.CreateAccumulateBonusActivation(),
                                 {GetId(*_level.state.accumulateActivationEntity())});
            RequestFlight(grant, _animationFactory.CreateAccumulativeBonusMovesActivation());
            break;
        default:
            // An unknown source is only logged, and no animation is requested for the grant.
            LogError(Concat("Not processed type of source of added moves. Type: ", source));
    }
}

// The lock and the animation are separate requests under the same id. Only the lock names the
// grant, so the grant is tied to the lock and not to the whole animation.
void AddMovesAnimationSystem::RequestFlight(StateEntity& grant, const AnimationWithLock& flight) {
    CreateStateAnimation(_level.animation, AnimationId::AddMoves, flight.lock, {GetId(grant)});
    CreateStateAnimation(_level.animation, AnimationId::AddMoves, flight.animation);
}

}  // namespace calverin
