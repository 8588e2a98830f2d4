/*
 * Animates the replacement of one board element by another. A finished replacement arrives as a
 * state record, which is first resolved into both elements and their views, or skipped if one of
 * them is missing. The type of its action then chooses the animation, and the result goes out as a
 * main request that names the elements it occupies. Some kinds add a second request, so that the
 * old element or a visual effect keeps its own time. Crystals flying from one casket in the same
 * batch share a single opening animation through a buffer that lives for that batch.
 */
#include "match3/view/animation/systems/replacements.h"

#include <cmath>

#include "match3/model/queries/animation_queries.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/view/scene/field_view.h"
#include "match3/view/scene/game_template_provider.h"
#include "match3/view/scene/game_view.h"
#include "presentation/animation/tween/easing_component.h"
#include "presentation/scene/bezier/bezier_curve.h"
#include "support/geometry.h"

namespace calverin {
namespace {

constexpr float RAINBOW_SUPER_COMBO_REPLACE_DELAY = 0.15f;
/// What stands in for a casket that is gone.
constexpr Position kMissingCasketCell{0, -10};
constexpr int kMissingCasketCrystals = 6;

// The factor that stretches a curve along one axis to the length of the flight. A flight of 6 over
// a curve of 2 gives 3, and a flight of -6 gives -3, which mirrors the curve. If either is almost
// zero the axis keeps its size: this avoids a division by zero, and a straight flight does not
// flatten the curve's bend.
float FitSpan(float flightSpan, float curveSpan) {
    constexpr float kNoSpan = 0.0001f;
    return std::abs(flightSpan) < kNoSpan || std::abs(curveSpan) < kNoSpan ? 1 : flightSpan / curveSpan;
}

}  // namespace

// Chooses a curve by the angle of the flight, then fits it to the two points. The result is empty
// if the provider has no curve for that angle, and the caller hands it on as it is.
Ref<IBezierCurve> GetCasketReplaceCurve(GameTemplateProvider& templateProvider, const Vec3& fromViewPosition,
                                        const Vec3& toViewPosition) {
    const Ref<IBezierCurve> curve =
        templateProvider.GetCasketCurve(GetAngleDegreesXY(fromViewPosition, toViewPosition));
    if (curve) {
        const Vec3 flight = toViewPosition - fromViewPosition;
        const Vec3 span = curve->endPosition() - curve->startPosition();
        // Scaled before it is shifted, so that the start position is not stretched along with the
        // shape. For a flight from (1, 2) to (7, 2) and a curve spanning (2, 1), the factors are 3
        // and 1. The zero flattens the curve in depth.
        curve->Scale({FitSpan(flight.x, span.x), FitSpan(flight.y, span.y), 0});
        curve->Delta(fromViewPosition);
    }
    return curve;
}

ReplaceElementAnimationSystem::ReplaceElementAnimationSystem(const LevelScope& level)
    : GroupReactiveSystem(level.state, AllOf(StateMatcher::ReplaceElement, StateMatcher::Source, StateMatcher::Target,
                                             StateMatcher::ElementReplaced)),
      _level(level),
      _animationFactory(level.Shared<IGameplayAnimationFactory>()),
      _fieldView(FieldViewOf(level)),
      _templateProvider(*GameViewOf(level).templateProvider()) {}

void ReplaceElementAnimationSystem::DoExecute(const StateEntities& records) {
    for (const StateEntity& record : records) {
        if (const std::optional<Replacement> replacement = Read(record)) {
            Animate(record, *replacement);
        }
    }
    // Ends the sharing of casket openings. A crystal in a later batch opens its casket anew and is
    // counted from the start.
    _casketActivateAnimationsBuffer.clear();
}

// Resolves the record completely before anything is animated, so the code after it needs no checks
// for missing elements or views. The result refers to the entities rather than owning them, and is
// meant for immediate use.
std::optional<ReplaceElementAnimationSystem::Replacement> ReplaceElementAnimationSystem::Read(
    const StateEntity& record) const {
    // The target is the element being replaced, and the source is the one that takes its place.
    const int oldId = record.target().entityId;
    const int newId = record.source().entityId;
    // A negative id is passed over without a warning, unlike an id that leads to no entity.
    if (oldId < 0 || newId < 0) {
        return std::nullopt;
    }
    GameEntity* oldElement = _level.game.GetEntityWithId(oldId);
    GameEntity* newElement = _level.game.GetEntityWithId(newId);
    // The old element must still have its position, because the casket and rainbow animations read
    // that cell without asking again. The new one may lack a position here.
    if (!oldElement || !oldElement->hasPosition()) {
        LogWarn(Concat("Target element with id ", oldId, oldElement ? " has not position" : " not found"));
        return std::nullopt;
    }
    if (!newElement) {
        LogWarn(Concat("Source element with id ", newId, " not found"));
        return std::nullopt;
    }
    const Ref<SceneObject> oldView = GetView(oldElement, _level.view);
    ViewEntity* newViewEntity = GetViewEntity(newElement, _level.view);
    const Ref<SceneObject> newView = GetView(newViewEntity);
    if (!oldView || !newView) {
        LogWarn(oldView ? Concat("Source view with id ", newId, " not found")
                        : Concat("Target view with id ", oldId, " not found"));
        return std::nullopt;
    }
    return Replacement{*oldElement, *newElement, *newViewEntity, oldView, newView};
}

void ReplaceElementAnimationSystem::Animate(const StateEntity& record, const Replacement& replacement) {
    // Names both elements by default, so both stay locked until the main animation ends. The
    // branches that give the old element a request of its own narrow this list.
    AnimationComponent main{.gameEntityIds = {GetId(replacement.oldElement), GetId(replacement.newElement)},
                            .useStandardLock = true};
    // A record without an action is treated as `None` and ends up with the fallback below.
    switch (record.hasAction() ? record.action().type : ActionType::None) {
        case ActionType::Bonus:
            main.id = AnimationId::AddBonus;
            main.value = _animationFactory.CreateBonusReplaceElement(replacement.oldView, replacement.newView);
            break;
        case ActionType::CasketCrystalGenerate:
            main.id = AnimationId::CasketCrystalReplace;
            main.value = CreateCasketCrystalAnimation(replacement, record.action().entityId);
            break;
        case ActionType::AccumulativeBonusActivate:
            AnimateAccumulativeBonus(replacement, main);
            break;
        case ActionType::SuperComboRainbowReplace:
            AnimateRainbowSuperCombo(replacement, record.action().entityId, main);
            break;
        case ActionType::PassiveBoosterApply:
            AnimatePassiveBooster(replacement, main);
            break;
        default:
            break;
    }
    // Reached for an unknown action, but also when a known branch could not make its animation,
    // such as a passive booster whose new element is neither combo. The bonus replacement then
    // still swaps the views, under whatever id the branch has set.
    if (!main.value) {
        LogWarn(Concat("Replace animation for ", record, " not found"));
        main.value = _animationFactory.CreateBonusReplaceElement(replacement.oldView, replacement.newView);
    }
    _level.animation.CreateEntity().AddAnimation(std::move(main));
}

// Splits the replacement in two. The arrival holds the new element, while a plain delay of the
// length given by the factory holds the old one, so each is freed at its own time.
void ReplaceElementAnimationSystem::AnimateAccumulativeBonus(const Replacement& replacement, AnimationComponent& main) {
    const auto [arrival, seconds] =
        _animationFactory.CreateAccumulativeBonusReplaceElement(replacement.newView, replacement.oldView);
    main.id = AnimationId::AccumulativeBonusElementReplace;
    main.value = arrival;
    main.gameEntityIds = {GetId(replacement.newElement)};
    CreateGameAnimation(_level.animation, main.id, _animationFactory.CreateDelay(seconds),
                        {GetId(replacement.oldElement)});
}

// The visible effect runs in a request that names no element. The main request plays only `ready`
// and keeps both ids, so the elements wait for that signal rather than for the whole effect.
void ReplaceElementAnimationSystem::AnimateRainbowSuperCombo(const Replacement& replacement, int superComboId,
                                                             AnimationComponent& main) {
    const auto [effect, ready] = _animationFactory.CreateRainbowComboReplaceElement(
        replacement.oldView, replacement.newView, GetRainbowCell(superComboId), replacement.oldElement.position().value,
        RAINBOW_SUPER_COMBO_REPLACE_DELAY);
    main.id = AnimationId::SuperComboRainbowReplace;
    main.value = ready;
    CreateGameAnimation(_level.animation, main.id, effect);
}

void ReplaceElementAnimationSystem::AnimatePassiveBooster(const Replacement& replacement, AnimationComponent& main) {
    main.id = AnimationId::PassiveBoosterElementReplace;
    GameEntity& combo = replacement.newElement;
    if (combo.isRainbowCombo()) {
        replacement.newViewEntity.setUpdateGameElementViewStateIntent(true);
        const auto [arrival, oldElementLock] =
            _animationFactory.CreateBoosterRainbowReplaceElement(replacement.newView, replacement.oldView);
        main.value = arrival;
        // The arrival holds the new combo together with its view entity, and the old element is
        // held by the separate request below.
        main.gameEntityIds = {GetId(combo)};
        main.viewEntityIds = {GetId(replacement.newViewEntity)};
        CreateGameAnimation(_level.animation, main.id, oldElementLock, {GetId(replacement.oldElement)});
    } else if (combo.isBombCombo() && combo.hasPosition()) {
        // Bombs need no second request: both elements stay on the main one. The cell comes from
        // the new combo, not from the old element, hence the check of its position.
        main.value = _animationFactory.CreateBoosterBombsReplaceElement(replacement.newView, replacement.oldView,
                                                                        combo.position().value);
    } else if (combo.isBombCombo()) {
        // Leaves `main.value` empty, so `Animate` falls back to the bonus replacement.
        LogWarn(Concat("Entity for replace has no position. Entity: ", combo));
    }
}

Ref<IAnimation> ReplaceElementAnimationSystem::CreateCasketCrystalAnimation(const Replacement& replacement,
                                                                            int casketId) {
    GameEntity* casket = _level.game.GetEntityWithId(casketId);
    const bool isPlaced = casket && casket->hasPosition();
    if (!isPlaced) {
        LogWarn(Concat("Casket with id ", casketId, " not found or has no position: ", casket));
    }
    CasketCrystalFlight flight;
    flight.oldElementView = replacement.oldView;
    flight.newElementView = replacement.newView;
    flight.fromPosition = _fieldView.FieldPointToView(isPlaced ? casket->position().value : kMissingCasketCell);
    flight.toPosition = _fieldView.FieldPointToView(replacement.oldElement.position().value);
    flight.curve = GetCasketReplaceCurve(_templateProvider, flight.fromPosition, flight.toPosition);
    flight.easingComponent = _templateProvider.GetCasketMoveEasing();
    flight.total = casket ? casket->casket().numCrystals : kMissingCasketCrystals;
    if (casket) {
        OpenCasket& open = Open(*casket);
        flight.readyEventDispatcher = open.opening;
        // Takes the count before raising it, so crystals from one casket in a batch get
        // consecutive indexes, such as 0, 1 and 2 when the count starts at 0.
        flight.index = open.crystalsSent++;
    }
    return _animationFactory.CreateCasketCrystalReplaceElement(flight);
}

// The first crystal of a casket in the batch creates the entry and the opening, and later ones get
// the same entry back. If the casket has no view, the opening stays empty and is not tried again
// in this batch, but the crystals are still counted.
ReplaceElementAnimationSystem::OpenCasket& ReplaceElementAnimationSystem::Open(GameEntity& casket) {
    const auto [entry, isNew] = _casketActivateAnimationsBuffer.try_emplace(GetId(casket));
    OpenCasket& open = entry->second;
    if (const Ref<SceneObject> view = isNew ? GetView(casket, _level.view) : nullptr) {
        open.opening = _animationFactory.CreateCasketActivate(view);
        if (open.opening) {
            // Sent as its own request naming the casket, so the opening is played once however
            // many crystals wait for it.
            CreateGameAnimation(_level.animation, AnimationId::Activate, open.opening, {GetId(casket)});
        }
    }
    return open;
}

// Goes from the super combo to the element it came from, and returns that element's cell. If
// either step fails, the zero position is returned with a warning, so the effect is still played,
// though from there.
Position ReplaceElementAnimationSystem::GetRainbowCell(int superComboId) const {
    const GameEntity* superCombo = _level.game.GetEntityWithId(superComboId);
    if (!superCombo || !superCombo->hasSuperCombo()) {
        LogWarn(Concat("Supercombo that initiate replace element not found. Supercombo id: ", superCombo));
        return Position::zero();
    }
    const GameEntity* source = _level.game.GetEntityWithId(superCombo->superCombo().sourceId);
    if (!source || !source->hasPosition()) {
        LogWarn(
            Concat("Source element for replace by rainbow supercombo not found or has no position. Element: ", source));
        return Position::zero();
    }
    return source->position().value;
}

}  // namespace calverin
