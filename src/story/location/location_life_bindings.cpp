#include "story/location/location_life_bindings.h"

#include "app/input/input_controller.h"
#include "app/time/time_manager.h"
#include "game/level/game_stat_controller.h"
#include "platform/scene/behaviour_registry.h"
#include "presentation/animation/animation_controller.h"
#include "service/game_service.h"
#include "story/chapter/location_controller.h"
#include "story/investigation/investigation_controller.h"
#include "story/location/customizable/customizable_object_controller_impl.h"
#include "story/location/customizable/customizable_task_factory.h"
#include "story/location/customizable/long_tap_tasks.h"
#include "story/location/interactive/interactive_object_controller_impl.h"
#include "story/location/interactive/interactive_object_factory.h"
#include "story/location/life/life_simulation_task_factory.h"
#include "story/location/life/location_life_simulation_controller_impl.h"
#include "story/location/life/speech_cloud_position_limiter.h"
#include "story/location/location_views.h"
#include "story/scene/scene_view_controller.h"
#include "story/script/character/character_controller.h"
#include "support/random/random_generator.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/windows/window_controller.h"

namespace calverin {
namespace {

template <class TView>
Ref<SpareViews<TView>> MakeSpareViews(IDependencyContrainer& container, std::string prefabId, bool byVariant) {
    return Make<SpareViews<TView>>(container.Shared<IPrefabController>(), container.Shared<IObjectManager>(),
                                   Asset::Prefab(std::move(prefabId), byVariant));
}

}  // namespace

void BindLocationLife(IDependencyContrainer& container) {
    container.BindSingleton<IInteractiveObjectFactory, InteractiveObjectFactory>()
        .BindSingleton<IInteractiveObjectController, InteractiveObjectController>()
        .BindSingleton<CustomizableTaskFactory>()
        .BindSingleton<ICustomizableObjectController, CustomizableObjectController>()
        .BindSingleton<LocationLifeSimulationTaskFactory>()
        .BindSingleton<ILocationLifeSimulationController, LocationLifeSimulationController>()
        .BindSingleton<IApproveAnimationSource, LocationLifeSimulationController>();
}

void SetupInteractiveObjectController(IDependencyContrainer& container) {
    container.Shared<InteractiveObjectController>().Setup({
        container.Shared<ILocationController>(),
        container.Shared<ISceneViewController>(),
        container.Shared<ILocationLifeSimulationController>(),
        container.Shared<IInvestigationController>(),
        container.Shared<IUserActivityController>(),
        container.Shared<ICharacterController>(),
        container.Shared<IInputController>(),
        container.Shared<ICustomizableObjectController>(),
        container.Shared<ITimeManager>(),
        container.Shared<CustomizableTaskFactory>(),
        Make<RandomGenerator>(),
        MakeSpareViews<NotAllowedLabel>(container, "Prefabs/Locations/Common/Customizable/CustomizationNotAllowedLabel",
                                        true),
    });
}

void SetupCustomizableObjectController(IDependencyContrainer& container) {
    container.Shared<CustomizableObjectController>().Setup({
        container.Shared<IWindowController>(),
        container.Shared<ISceneViewController>(),
        container.Shared<IInputController>(),
        container.Shared<ILocationController>(),
        container.Shared<CustomizableTaskFactory>(),
        container.Shared<IGameService>(),
        container.Shared<IAnimationFactory>(),
        MakeSpareViews<ICustomizableArrow>(container, "Prefabs/UI/Locations/CustomizationArrow", false),
    });
}

void SetupLocationLifeSimulationController(IDependencyContrainer& container) {
    container.Shared<LocationLifeSimulationController>().Setup({
        container.Shared<ICharacterController>(),
        container.Shared<IInputController>(),
        container.Shared<IInvestigationController>(),
        container.Shared<IUserActivityController>(),
        container.Shared<ISceneViewController>(),
        container.Shared<IAnimationController>(),
        container.Shared<IGameStatController>(),
        container.Shared<LocationLifeSimulationTaskFactory>(),
        container.Shared<IUIAnimationFactory>().randomGenerator(),
        MakeSpareViews<IUILocationSpeechCloud>(container, "Prefabs/UI/Locations/SpeechCloud", true),
    });
}

void RegisterLocationLifeBehaviours(BehaviourRegistry& registry) {
    registry.Add<NotAllowedLabel>("NotAllowedLabel");
    registry.Add<UISpeechCloudPositionLimiter>("UISpeechCloudPositionLimiter");
}

}  // namespace calverin
