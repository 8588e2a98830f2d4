/*
 * Counts the board's elements by type and reserves pooled views to match, then adds fixed reserves
 * for the combos and the line combo effect. Execute does the counting and passes each type with
 * its count to ReserveFor, which decides how many views and effects that type needs.
 */
#include "match3/view/preparation/game_object_pool_prepare_system.h"

#include <map>

#include "match3/level/gameplay_settings.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/view/factories/gameplay_view_factory.h"
#include "support/pool/game_object_pool.h"

namespace calverin {
namespace {

constexpr int kLineComboEffectCount = 450;

}  // namespace

GameObjectPoolPrepareSystem::GameObjectPoolPrepareSystem(const LevelScope& level)
    : _game(level.game), _pool(level.Shared<IGameplayViewFactory>().gameObjectPool()) {}

void GameObjectPoolPrepareSystem::Execute() {
    // The flag goes up before the pool is tested, so a call that finds no pool also uses up the
    // single run.
    if (std::exchange(_executed, true)) {
        return;
    }
    if (!_pool) {
        LogError("System setup hasn't been performed.");
        return;
    }
    std::map<ElementType, int> counts;
    for (const GameEntity& element :
         _game.GetGroup(AllOf(GameMatcher::Position, GameMatcher::FieldElement)
                            .NoneOf(GameMatcher::DestroyLocked, GameMatcher::GeneratedDestroyed))) {
        if (const ElementType type = GetElementType(element); type != ElementType::None) {
            ++counts[type];
        } else {
            LogWarn(Concat("Unexpected field element: ", element));
        }
    }
    for (const auto& [type, count] : counts) {
        ReserveFor(type, count);
    }
    // Combos already on the board play no part here: ReserveFor does nothing for Combo, and each
    // of these four kinds gets the same 30 views.
    for (const ComboType combo : {ComboType::Bomb, ComboType::Line, ComboType::Rainbow, ComboType::Dynamite}) {
        _pool->Reserve(Asset::GameplayElement(combo), COMBO_ELEMENT_COUNT);
    }
    _pool->Reserve(Asset::GameplayAnimation("LineComboAnimation", true), kLineComboEffectCount);
    _pool->ResetStat();
}

void GameObjectPoolPrepareSystem::ReserveFor(ElementType type, int count) {
    using enum ElementType;
    const auto reserveViews = [&](int views) { _pool->Reserve(Asset::GameplayElement(type), views); };
    switch (type) {
        case Crystal:
            // The cast drops the fraction: 81 crystals give 121.5 and so 121 views, and a single
            // crystal gives 1.
            reserveViews(static_cast<int>(static_cast<float>(count) * ENLARGE_COEFFICIENT));
            _pool->Reserve(Asset::GameplayAnimation("Crystal", true), count);
            break;
        case Glass:
        case Crate:
        case Ice:
            reserveViews(count);
            _pool->Reserve(Asset::GameplayElementAnimationEffect(type), count);
            break;
        case Statuette:
        case Chain:
        case Button:
        case Conveyor:
        case Rock:
        case SpiderWeb:
            reserveViews(count);
            break;
        case Casket:
            reserveViews(count);
            // Reserved for the largest casketCrystals value: 3 caskets with a maximum of 4 need 12
            // effects, but still 3 views.
            _pool->Reserve(Asset::GameplayAnimation("CasketReplace", true),
                           count * GameplaySettings::casketCrystals.max());
            break;
        case Portal:
            reserveViews(2 * count);
            break;
        case Combo:
        case Space:
        case Key:
        case ConveyorPlate:
        case Barrier:
            // Known types that reserve nothing, listed so that they do not reach the warning
            // below.
            break;
        default:
            LogWarn(Concat("Unexpected field element type: ", type));
    }
}

}  // namespace calverin
