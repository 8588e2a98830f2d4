/*
 * Adds the scene behaviours to a registry, each class under a name that is spelled like the class.
 */
#include "presentation/scene/scene_bindings.h"

#include "platform/scene/behaviour_registry.h"
#include "presentation/scene/bezier/bezier_path.h"
#include "presentation/scene/camera/camera_behaviour.h"
#include "presentation/scene/customizable/customizable_object_impl.h"
#include "presentation/scene/location/interactive_component.h"
#include "presentation/scene/location/scene_points.h"
#include "presentation/scene/location/scene_view_impl.h"
#include "presentation/scene/navigation/navigation_component.h"
#include "presentation/scene/state/state_components.h"
#include "presentation/scene/tiles/tile_views.h"

namespace calverin {

// The names are literals apart from the template arguments, so renaming a class leaves its
// registered name as it was.
void RegisterSceneBehaviours(BehaviourRegistry& registry) {
    // This names the type. `SceneViewName::SCENE_VIEW` has the same spelling but names the scene
    // object, so a change to one does not carry over to the other.
    registry.Add<SceneView>("SceneView");
    registry.Add<MovePoint>("MovePoint");
    registry.Add<TimeMarkerPoint>("TimeMarkerPoint");
    registry.Add<FreezeRotation>("FreezeRotation");
    registry.Add<InteractiveObjectComponent>("InteractiveObjectComponent");
    registry.Add<LockableInteractiveComponent>("LockableInteractiveComponent");
    registry.Add<CameraBehaviour>("CameraBehaviour");
    registry.Add<CameraWidthFitter>("CameraWidthFitter");
    registry.Add<TileFloor>("TileFloor");
    registry.Add<TileWall>("TileWall");
    registry.Add<NavigationComponent>("NavigationComponent");
    registry.Add<BezierCurve3D>("BezierCurve3D");
    registry.Add<BezierPoint3D>("BezierPoint3D");
    registry.Add<StateObject>("StateObject");
    // `StateComponentBase` has a pure virtual handler and cannot be created, so it has no entry.
    // The concrete components that follow a state object are added one by one, and a new one needs
    // its own line.
    registry.Add<ActiveChangeState>("ActiveChangeState");
    registry.Add<Collider2DState>("Collider2DState");
    registry.Add<IsoCharacter2DSkinVariantState>("IsoCharacter2DSkinVariantState");
    registry.Add<IsoViewSizeState>("IsoViewSizeState");
    registry.Add<LocalPositionState>("LocalPositionState");
    registry.Add<SpriteSwitcher>("SpriteSwitcher");
    registry.Add<CustomizableObject>("CustomizableObject");
    registry.Add<CustomizableObjectVariant>("CustomizableObjectVariant");
    registry.Add<CustomizableArrow>("CustomizableArrow");
}

}  // namespace calverin
