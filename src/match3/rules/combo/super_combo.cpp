/*
 * Takes two swapped elements through to a combined effect. The swap either sets off single combos
 * or, when both sides are combos, creates a super-combo entity that refers to the pair by id. Once
 * that entity is free of its animation lock, the pair is collected and SuperComboActivate is set,
 * which lets the apply system request an explosion or the replacing of crystals. The lightning
 * system reacts to the same flag and raises the multiplier on the pair. The pair has to stay
 * reachable by id through all of these steps, because positions and combo types are read from it.
 */
#include "match3/rules/combo/super_combo.h"

#include <optional>

#include "base/format.h"
#include "match3/level/gameplay_settings.h"
#include "match3/model/components/component_text.h"
#include "match3/model/queries/board_queries.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/rules/entity_factory.h"
#include "match3/rules/replace/build_request.h"
#include "match3/rules/swap/swap.h"

namespace calverin {
namespace {

/// Empty for the super-combos that replace crystals instead.
std::optional<ExplodeComponent> ExplosionOf(SuperComboType type) {
    using namespace GameplaySettings;
    // Fields left out keep their defaults, so a pair of lines gets bands without a circle, a pair
    // of bombs a circle without bands, and a line with a bomb gets both.
    switch (type) {
        case SuperComboType::LineLine:
            return ExplodeComponent{.thickness = LINE_LINE_THICKNESS};
        case SuperComboType::LineBomb:
            return ExplodeComponent{.radius = LINE_BOMB_RADIUS, .thickness = LINE_BOMB_THICKNESS};
        case SuperComboType::LineDynamite:
            return ExplodeComponent{.radius = LINE_DYNAMITE_RADIUS, .thickness = LINE_DYNAMITE_THICKNESS};
        case SuperComboType::BombBomb:
            return ExplodeComponent{.radius = BOMB_BOMB_RADIUS};
        case SuperComboType::BombDynamite:
            return ExplodeComponent{.radius = BOMB_DYNAMITE_RADIUS};
        case SuperComboType::DynamiteDynamite:
            return ExplodeComponent{.radius = DYNAMITE_DYNAMITE_RADIUS};
        case SuperComboType::RainbowRainbow:
            return ExplodeComponent{.wholeField = true};
        default:
            return std::nullopt;
    }
}

}  // namespace

ComboSwapActivateSystem::ComboSwapActivateSystem(const LevelScope& level)
    : GroupExecuteSystemBase(
          level.game, AllOf(GameMatcher::SwapIntent)
                          .NoneOf(GameMatcher::SwapIntentLocked, GameMatcher::Collected, GameMatcher::Destroyed)),
      _game(level.game),
      _entityFactory(level.entityFactory) {}

void ComboSwapActivateSystem::DoExecute(GameEntity& source) {
    const auto [partnerId, isSource] = source.swapIntent();
    // Only the source side of a swap acts and it handles the partner too, so the pair is not
    // processed a second time from the other side.
    if (!isSource) {
        return;
    }
    GameEntity* partner = _game.GetEntityWithId(partnerId);
    if (!partner) {
        LogWarn(Concat("Swap target element not found: ", partnerId), "Execute");
        return;
    }
    // Two combos merge into one super-combo, and neither gets ComboActivate here.
    if (IsComboElement(source) && IsComboElement(*partner)) {
        _entityFactory.CreateSuperCombo(GetSuperComboType(source, partner), GetId(source), partnerId);
        ResetSelectedItem(_game);
        return;
    }
    // Checked in both directions, since the combo may be on either side of the swap.
    SetOff(*partner, source);
    SetOff(source, *partner);
}

void ComboSwapActivateSystem::SetOff(GameEntity& element, const GameEntity& partner) {
    if (!IsSetOffBySwap(element, partner)) {
        return;
    }
    // The colour must be in place before ComboActivate is seen, or the rainbow would strike the
    // most frequent colour instead of its partner's.
    if (element.isComboSwapWithColorActivatable()) {
        element.ReplaceComboActivateColor(partner.color().value);
    }
    element.setComboActivate(true);
    ResetSelectedItem(_game);
}

SuperComboActivateSystem::SuperComboActivateSystem(const LevelScope& level)
    : GroupExecuteSystemBase(level.game, AllOf(GameMatcher::SuperCombo)
                                             .NoneOf(GameMatcher::SuperComboActivate, GameMatcher::AnimationLocked,
                                                     GameMatcher::Collected, GameMatcher::Destroyed)),
      _game(level.game) {}

void SuperComboActivateSystem::DoExecute(GameEntity& superCombo) {
    GameEntity* source = _game.GetEntityWithId(superCombo.superCombo().sourceId);
    GameEntity* target = _game.GetEntityWithId(superCombo.superCombo().targetId);
    if (!source || !target) {
        LogError(Concat("Element for super combo not found! Source: ", source ? source->ToString() : "",
                        ", target: ", target ? target->ToString() : ""),
                 "Execute");
        return;
    }
    // Collected takes both out of the single-combo matchers, so neither goes off on its own
    // besides the joint effect.
    source->setCollected(true);
    target->setCollected(true);
    // This flag ends the matching here and opens it for the apply and lightning systems.
    superCombo.setSuperComboActivate(true);
}

SuperComboApplySystem::SuperComboApplySystem(const LevelScope& level)
    : GroupExecuteSystemBase(level.game, AllOf(GameMatcher::SuperCombo, GameMatcher::SuperComboActivate)
                                             .NoneOf(GameMatcher::Collected, GameMatcher::Destroyed)),
      _game(level.game),
      _state(level.state),
      _colored(_game) {}

void SuperComboApplySystem::DoExecute(GameEntity& superCombo) {
    const SuperComboType type = superCombo.superCombo().superComboType;
    if (type == SuperComboType::LineLine) {
        superCombo.setFieldFallLock(true);
    }
    if (const std::optional<ExplodeComponent> explosion = ExplosionOf(type)) {
        RequestExplosion(superCombo, *explosion);
    } else if (type >= SuperComboType::RainbowLine && type <= SuperComboType::RainbowDynamite) {
        // The range test relies on the rainbow pairs standing together in the enum. A pair of
        // rainbows does not get this far, as it has an explosion of its own.
        ReplaceCrystals(superCombo);
    } else {
        LogError(Concat("Super combo type not processed! Type: ", type), "Execute");
    }
    // Set whatever the outcome, even for an unknown type, so a super-combo is applied once and not
    // on each pass.
    superCombo.setCollected(true);
}

void SuperComboApplySystem::RequestExplosion(GameEntity& superCombo, ExplodeComponent explosion) {
    // The explosion takes its centre from the source element, so without it no action is created.
    if (!_game.GetEntityWithId(superCombo.superCombo().sourceId)) {
        LogError("Source element for super combo not found!");
        return;
    }
    StateEntity& action = _state.CreateEntity();
    action.AddAction(ActionType::Explode, GetId(superCombo));
    action.AddExplode(explosion);
}

void SuperComboApplySystem::ReplaceCrystals(GameEntity& superCombo) {
    const ComboType type = PartnerOfRainbow(superCombo.superCombo());
    if (type == ComboType::None) {
        LogError("Invalid rainbow super combo type: None");
        return;
    }
    const ElementColor color = _colored.MostFrequentColor();
    if (color == ElementColor::None) {
        LogError("Color for replace not found!");
        return;
    }
    // The count behind the chosen colour includes crystals that are locked or covered, while the
    // requests do not. If 12 were counted, of which 2 are locked and 1 is covered, 9 are replaced.
    for (GameEntity* crystal : _colored.TargetsOf(color)) {
        if (!IsUncoveredElement(_game, crystal)) {
            continue;
        }
        StateEntity& request = _state.CreateEntity();
        AddBuildCombo(request, type, true, false);
        request.setDisableAppearAnimation(true);
        // Each request names its own crystal, unlike the passive booster requests, which carry
        // SelectTarget instead.
        request.AddTarget(GetId(*crystal));
        request.setReplaceElement(true);
        request.AddAction(ActionType::SuperComboRainbowReplace, GetId(superCombo));
    }
}

ComboType SuperComboApplySystem::PartnerOfRainbow(SuperComboComponent pair) const {
    const GameEntity* source = _game.GetEntityWithId(pair.sourceId);
    // Picks the side that is not the rainbow, whichever way the swap went: a rainbow source with a
    // bomb target gives the bomb, and a line source with a rainbow target gives the line. A
    // missing source gives None even when the target is there.
    const GameEntity* partner = source && source->isRainbowCombo() ? _game.GetEntityWithId(pair.targetId) : source;
    return partner ? GetComboType(*partner) : ComboType::None;
}

// Collected is not excluded here, because the apply system sets it on the super-combo and may do
// so before this system runs.
SuperComboSetupLightningSystem::SuperComboSetupLightningSystem(const LevelScope& level)
    : EntityReactiveSystem(
          level.game, AllOf(GameMatcher::SuperCombo, GameMatcher::SuperComboActivate).NoneOf(GameMatcher::Destroyed)),
      _game(level.game) {}

void SuperComboSetupLightningSystem::React(GameEntity& superCombo) {
    const SuperComboComponent pair = superCombo.superCombo();
    for (const auto& [role, id] : {std::pair{"Source", pair.sourceId}, std::pair{"Target", pair.targetId}}) {
        GameEntity* element = _game.GetEntityWithId(id);
        // One missing element is only reported, and the other still gets its multiplier.
        if (!element) {
            LogWarn(Concat(role, " element of super combo not found. ", calverin::ToString(pair)), "Execute");
        } else if (element->hasLightningGenerate()) {
            // Only the multiplier changes; the count is passed back as it was.
            element->ReplaceLightningGenerate(element->lightningGenerate().count,
                                              GameplaySettings::SUPERCOMBO_MULTIPLIER);
        }
    }
}

}  // namespace calverin
