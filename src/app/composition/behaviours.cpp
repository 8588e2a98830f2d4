/*
 * Fills one registry with the behaviours of the game's subsystems, so that scenes and templates
 * can refer to them by name. GameHost calls it before it loads the start scene, whose entry
 * component has to be known by then. A new registration function of a subsystem takes effect only
 * once it is called here.
 */
#include "app/composition/behaviours.h"

#include "app/composition/app_init_component.h"
#include "app/engine/engine_bindings.h"
#include "debug/debug_bindings.h"
#include "game/level/level_flow_bindings.h"
#include "game/level/windows/level_window_bindings.h"
#include "match3/view/board_view_bindings.h"
#include "platform/scene/behaviour_registry.h"
#include "presentation/view_bindings.h"
#include "story/location/location_life_bindings.h"
#include "story/scene/scene_view_bindings.h"
#include "story/script/character_view/character_view_bindings.h"
#include "tutorial/tutorial_bindings.h"
#include "ui/animation/ui_animation_bindings.h"
#include "ui/framework/ui_component_bindings.h"
#include "ui/framework/ui_framework_bindings.h"
#include "ui/windows/meta_window_bindings.h"
#include "ui/windows/story_window_bindings.h"

namespace calverin {

void RegisterGameBehaviours(platform::BehaviourRegistry& registry) {
    // Scene data refers to the component by this string, so a change here needs the same change
    // there; GameHost finds the component by its type instead.
    registry.Add<AppInitComponent>("AppInitComponent");
    RegisterEngineBehaviours(registry);
    RegisterViewBehaviours(registry);
    RegisterLocationSceneBehaviours(registry);
    RegisterCharacterViewBehaviours(registry);
    RegisterLocationLifeBehaviours(registry);
    RegisterBoardViewBehaviours(registry);
    RegisterUIComponentBehaviours(registry);
    RegisterUIAnimationBehaviours(registry);
    RegisterUIFrameworkBehaviours(registry);
    RegisterStoryWindowBehaviours(registry);
    RegisterMetaWindowBehaviours(registry);
    RegisterLevelWindowBehaviours(registry);
    RegisterLevelHudBehaviours(registry);
    RegisterDebugBehaviours(registry);
    RegisterTutorialBehaviours(registry);
}

}  // namespace calverin
