/*
 * Gives each field element that needs one a view entity, dresses it with a scene object, and keeps
 * what it shows in step with the element. The two entities know each other by id only, so a lookup
 * can come back empty. Work passes from system to system through flags on the view entity: a
 * change of the element asks for a new state snapshot, the snapshot is taken, and it is handed to
 * the scene object once no animation locks the view. A destroyed view gives its scene object back
 * to the factory, also after its locks are gone.
 */
#include "match3/view/elements/element_view_systems.h"

#include "match3/model/queries/entity_queries.h"
#include "match3/view/factories/gameplay_view_factory.h"
#include "match3/view/scene/field_view.h"
#include "match3/view/scene/game_view.h"
#include "presentation/scene/elements/game_element_view.h"
#include "presentation/skeletal/manual_update_animation.h"
#include "support/direction.h"

namespace calverin {
namespace {

void TurnView(ViewEntity& viewEntity, int degrees) {
    viewEntity.AddViewRotation({Vec3(0, 0, degrees)});
}

void SetUpComboView(ViewEntity& viewEntity, GameEntity& combo) {
    if (combo.hasLineCombo()) {
        const bool isHorizontal = combo.lineCombo().effectAxis == Axis2D::Horizontal;
        // The angle is that of Right for a horizontal effect and of Top for any other, so one
        // piece of art serves both axes.
        TurnView(viewEntity, GetAngleDegrees(isHorizontal ? Direction2D::Right : Direction2D::Top));
    }
    if (combo.isDisableAppearAnimation()) {
        // The flag is used up here: it suppresses the appear animation for one view and not for a
        // later one of the same combo.
        combo.setDisableAppearAnimation(false);
    } else {
        viewEntity.AddAnimationIntent({AnimationId::Appear});
    }
}

/// Barriers and portals lie on the edges of their cells.
void SetUpViewByType(ViewEntity& viewEntity, GameEntity& element) {
    switch (GetElementType(element)) {
        case ElementType::Combo:
            SetUpComboView(viewEntity, element);
            break;
        case ElementType::Statuette:
            // A head whose direction has the angle 90 leaves the view unturned, and one at 0 turns
            // it by -90.
            TurnView(viewEntity, GetAngleDegrees(element.statuetteHead().direction) - 90);
            break;
        case ElementType::Barrier: {
            // A barrier that blocks horizontal movement stands upright on the cell's left edge,
            // turned by 90 and shifted by -0.5 in x; the other kind stays unturned and is shifted
            // by -0.5 in y.
            const bool isOnLeft = element.barrier().blockAxis == Axis2D::Horizontal;
            TurnView(viewEntity, isOnLeft ? 90 : 0);
            viewEntity.AddViewOffset({isOnLeft ? Vec2(-0.5f, 0) : Vec2(0, -0.5f)});
            break;
        }
        case ElementType::Portal:
            viewEntity.AddViewOffset({Vec2(0, element.portal().type == PortalType::In ? 0.5f : -0.5f)});
            break;
        default:
            break;
    }
}

}  // namespace

// Excluding ViewElement keeps this to one view entity per element, since React adds that component
// at once.
AddViewGameEntitySystem::AddViewGameEntitySystem(const LevelScope& level)
    : EntityReactiveSystem(level.game,
                           AllOf(GameMatcher::FieldElement, GameMatcher::Position)
                               .NoneOf(GameMatcher::Destroyed, GameMatcher::ViewElement, GameMatcher::Space)),
      _views(level.view) {}

void AddViewGameEntitySystem::React(GameEntity& element) {
    ViewEntity& viewEntity = _views.CreateEntity();
    // Stays false until AddGameElementViewSystem has dealt with the entity; until then, changes of
    // health or colour request no update.
    element.AddViewElement({.viewElementId = GetId(viewEntity), .isCreated = false});
    viewEntity.AddGameElement({GetId(element)});
    // Requests the first state, so the view gets one even if the element never changes.
    viewEntity.setUpdateGameElementViewStateIntent(true);
}

AddGameElementViewSystem::AddGameElementViewSystem(const LevelScope& level)
    : EntityReactiveSystem(level.view, AllOf(ViewMatcher::GameElement)
                                           .NoneOf(ViewMatcher::Destroyed, ViewMatcher::GameElementView,
                                                   ViewMatcher::View, ViewMatcher::GameElementViewCreationLocked)),
      _game(level.game),
      _views(level.view),
      _fieldView(FieldViewOf(level)),
      _viewFactory(level.Shared<IGameplayViewFactory>()),
      _intents(_views.GetGroup(ViewMatcher::AnimationIntent)) {}

void AddGameElementViewSystem::React(ViewEntity& viewEntity) {
    GameEntity* element = _game.GetEntityWithId(viewEntity.gameElement().gameElementId);
    if (!element) {
        LogWarn(Concat("Linked game element not found: ", viewEntity));
        return;
    }
    const ViewElementComponent created{.viewElementId = GetId(viewEntity), .isCreated = true};
    // Without visuals the element counts as created although it has no scene object, so the steps
    // below, which need one, are skipped.
    if (_views.isNonVisual()) {
        element->ReplaceViewElement(created);
        return;
    }
    // SetUpViewByType reads the head's direction, so a statuette without a head gets no view here
    // and isn't marked as created.
    if (GetElementType(*element) == ElementType::Statuette && !element->hasStatuetteHead()) {
        return;
    }
    const Ref<SceneObject> view = _viewFactory.GetElementView(_fieldView, ContainerOf(*element), *element);
    viewEntity.AddView({view});
    element->ReplaceViewElement(created);
    SetUpViewByType(viewEntity, *element);
    AttachBehaviours(viewEntity, *element, *view);
}

// The order of the tests decides for elements with several layers: one with both a substrate and a
// cover layer goes to the substrate container.
Ref<SceneObject> AddGameElementViewSystem::ContainerOf(const GameEntity& element) const {
    if (element.isFieldStructureLayer()) {
        // The fixtures reach over the board's frame, and a belt's hoods with them, while its trays, which slide out
        // through the edge under the hoods, keep to the field with the substrates.
        return element.isConveyorPlate() ? _fieldView.substrateContainer() : _fieldView.structureContainer();
    }
    if (element.hasSubstrateLayer()) {
        return _fieldView.substrateContainer();
    }
    return element.hasCoverLayer() ? _fieldView.coverContainer() : _fieldView.mainLayerContainer();
}

void AddGameElementViewSystem::AttachBehaviours(ViewEntity& viewEntity, const GameEntity& element,
                                                const SceneObject& view) const {
    if (const Ref<IGameplayAnimatedView> animated = view.GetComponent<IGameplayAnimatedView>()) {
        viewEntity.AddAnimatedView({animated});
        if (!view.GetComponent<ManualUpdateAnimation>()) {
            LogWarn(Concat("IManualUpdateAnimation is required but not found on ", view));
        }
    }
    if (const Ref<IGameElementView> elementView = view.GetComponent<IGameElementView>()) {
        if (element.hasColor()) {
            // The skin is looked up by the name of the colour's enum value, so renaming a value
            // also means renaming the skins in the art.
            elementView->SetSkin(EnumName(element.color().value));
        }
        // Needed by elements with health or colour: RequestUpdateGameElementViewStateSystem throws
        // if a created view lacks this component.
        viewEntity.AddGameElementView({elementView});
    }
}

// An Appear intent lasts for one pass, whichever system added it; intents for other animations are
// left alone.
void AddGameElementViewSystem::Cleanup() {
    for (ViewEntity& viewEntity : _intents) {
        if (viewEntity.animationIntent().animationId == AnimationId::Appear) {
            viewEntity.RemoveAnimationIntent();
        }
    }
}

RequestUpdateGameElementViewStateSystem::RequestUpdateGameElementViewStateSystem(const LevelScope& level)
    : EntityReactiveSystem(level.game,
                           AllOf(GameMatcher::ViewElement)
                               .AnyOf(GameMatcher::Health, GameMatcher::Color)
                               .NoneOf(GameMatcher::Collected, GameMatcher::Destroyed, GameMatcher::AnimationLocked)),
      _views(level.view) {}

void RequestUpdateGameElementViewStateSystem::React(GameEntity& element) {
    if (_views.isNonVisual() || !element.viewElement().isCreated) {
        return;
    }
    ViewEntity* viewEntity = _views.GetEntityWithId(element.viewElement().viewElementId);
    // The element is marked as created by now, so a missing view is treated as a broken link
    // rather than as a view still to come.
    if (!viewEntity || !viewEntity->hasGameElementView()) {
        throw InvalidOperationException(Concat("View not found for entity: ", element));
    }
    // Two flags are needed: the first forces a new snapshot although one exists, the second has it
    // passed on to the scene object.
    viewEntity->setGameElementViewStateGenerateIntent(true);
    viewEntity->setUpdateGameElementViewStateIntent(true);
}

// The first trigger serves views that have no state yet, the second those whose existing state is
// out of date.
GenerateGameElementViewStateSystem::GenerateGameElementViewStateSystem(const LevelScope& level)
    : ReactiveSystemBase(level.view,
                         {Added(AllOf(ViewMatcher::GameElement, ViewMatcher::UpdateGameElementViewStateIntent)
                                    .NoneOf(ViewMatcher::Destroyed, ViewMatcher::GameElementViewState)),
                          Added(AllOf(ViewMatcher::GameElement, ViewMatcher::GameElementViewStateGenerateIntent)
                                    .NoneOf(ViewMatcher::Destroyed))}),
      _game(level.game) {}

// Tests the flags as they are now, since they may have changed after a trigger caught the entity.
bool GenerateGameElementViewStateSystem::Filter(const ViewEntity& viewEntity) const {
    const bool needsFirstState =
        viewEntity.isUpdateGameElementViewStateIntent() && !viewEntity.hasGameElementViewState();
    return viewEntity.hasGameElement() && !viewEntity.isDestroyed() &&
           (needsFirstState || viewEntity.isGameElementViewStateGenerateIntent());
}

void GenerateGameElementViewStateSystem::DoExecute(const ViewEntities& viewEntities) {
    for (ViewEntity& viewEntity : viewEntities) {
        // If the element is gone, the last snapshot is kept, and the request is dropped all the
        // same so that it doesn't linger.
        if (const GameEntity* element = _game.GetEntityWithId(viewEntity.gameElement().gameElementId)) {
            viewEntity.ReplaceGameElementViewState({GameElementViewState(*element)});
        }
        viewEntity.setGameElementViewStateGenerateIntent(false);
    }
}

// While an animation locks the view, snapshots may be replaced but aren't shown. If health goes
// from 3 to 2 and then to 1 in that time, the snapshot for 2 is overwritten and the view goes
// straight to the one for 1.
UpdateGameElementViewSystem::UpdateGameElementViewSystem(const LevelScope& level)
    : EntityReactiveSystem(level.view, AllOf(ViewMatcher::GameElementView, ViewMatcher::GameElementViewState,
                                             ViewMatcher::UpdateGameElementViewStateIntent)
                                           .NoneOf(ViewMatcher::Destroyed, ViewMatcher::AnimationLocked)) {}

void UpdateGameElementViewSystem::React(ViewEntity& viewEntity) {
    viewEntity.gameElementView().view->SetState(viewEntity.gameElementViewState().state);
    // Cleared only after the state is set; removing the flag takes the entity out of the matcher,
    // and setting it again brings it back for the next change.
    viewEntity.setUpdateGameElementViewStateIntent(false);
}

RemoveViewSystem::RemoveViewSystem(const LevelScope& level)
    : RemoveSystemBase(level.view, ViewMatcher::View,
                       AllOf(ViewMatcher::View, ViewMatcher::Destroyed)
                           .NoneOf(ViewMatcher::RemoveViewLocked, ViewMatcher::AnimationLocked)),
      _views(level.view),
      _viewFactory(level.Shared<IGameplayViewFactory>()) {}

void RemoveViewSystem::RemoveByList(const ViewEntities& viewEntities, bool isTearDownRemove) {
    // Without visuals, removal is put off until teardown, which releases whatever scene objects
    // are still attached.
    if (_views.isNonVisual() && !isTearDownRemove) {
        return;
    }
    for (ViewEntity& viewEntity : viewEntities) {
        if (const Ref<SceneObject> view = GetView(viewEntity)) {
            _viewFactory.ReleaseElementView(view);
        }
        // The component goes even if it holds no scene object, so the entity stops matching.
        viewEntity.RemoveView();
    }
}

}  // namespace calverin
