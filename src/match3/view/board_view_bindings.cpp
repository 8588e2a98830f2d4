/*
 * Joins the board's view layer to the application in stages. The bindings come first, then the
 * view factory gets its pool, and the sound and animation factories are set up again for each
 * level through its scope. The behaviours are registered apart from the container, under the names
 * by which templates ask for them.
 */
#include "match3/view/board_view_bindings.h"

#include "match3/rules/base/level_scope.h"
#include "match3/view/animation/factory/animation_factory_impl.h"
#include "match3/view/animation/gameplay_animation_manager.h"
#include "match3/view/animation/moves/conveyor_animated_view.h"
#include "match3/view/effects/animations/effect_views.h"
#include "match3/view/elements/follower_views.h"
#include "match3/view/factories/gameplay_view_factory.h"
#include "match3/view/scene/field_background.h"
#include "match3/view/scene/field_view.h"
#include "match3/view/scene/game_template_provider.h"
#include "match3/view/scene/game_view.h"
#include "match3/view/scene/scene_image.h"
#include "match3/view/sound/gameplay_sound_factory.h"
#include "platform/scene/behaviour_registry.h"
#include "support/pool/game_object_pool.h"

namespace calverin {

void BindBoardViews(IDependencyContrainer& container) {
    container.BindSingleton<IGameplayAnimationManager, GameplayAnimationManager>()
        .BindSingleton<IGameplayViewFactory, GameplayViewFactory>()
        .BindSingleton<IGameplaySoundFactory, GameplaySoundFactory>()
        .BindSingleton<IGameplayAnimationFactory, GameplayAnimationFactory>()
        .BindSingleton<IChangePositionAnimationFactory, GameplayAnimationFactory>();
}

// The binding must already be there, since the factory is fetched from the container by its
// interface. The pool is resolved here and passed in through `Setup`.
void SetupGameplayViewFactory(IDependencyContrainer& container) {
    container.Shared<IGameplayViewFactory>().Setup(container.Resolve<IGameObjectPool>());
}

// The level's view must exist by now: the field view and the container for what flies over the
// panels are both read from it. Run it again for a new level, or the factories keep pointing at
// the former one's scene.
void SetupBoardFactories(const LevelScope& level) {
    level.Shared<IGameplaySoundFactory>().Setup(level.view);
    const IGameView& gameView = GameViewOf(level);
    level.Shared<IGameplayAnimationFactory>().Setup(gameView.fieldView(), gameView.uiAnimationContainer(),
                                                    level.viewRandom, level.animation);
}

void RegisterBoardViewBehaviours(platform::BehaviourRegistry& registry) {
    // The string is what a template refers to, so renaming a class must leave its string alone, or
    // change the templates with it.
    registry.Add<GameView>("GameView");
    registry.Add<FieldView>("FieldView");
    registry.Add<FieldBackground>("FieldBackground");
    registry.Add<SceneImage>("SceneImage");
    registry.Add<FullScreenImage>("FullScreenImage");
    registry.Add<ViewCornerImage>("ViewCornerImage");
    registry.Add<CurveTemplate>("CurveTemplate");
    registry.Add<GameTemplateProvider>("GameTemplateProvider");
    registry.Add<ConveyorAnimatedView>("ConveyorAnimatedView");
    registry.Add<AccumulativeBonusLightning>("AccumulativeBonusLightning");
    registry.Add<BonusMoveComet>("BonusMoveComet");
    registry.Add<ElementFollow>("ElementFollow");
}

}  // namespace calverin
