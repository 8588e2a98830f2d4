/*
 * Carries an element's cell to its scene object in two steps: the cell becomes a ViewPosition on
 * the view entity, and a second reactive system writes that to the object. Drawing order is chosen
 * separately, once, from the element's layer when its view is attached. The selection marker
 * follows the selected entity, and the FieldViewActive flag follows the group of views locked by
 * animations.
 */
#include "match3/view/elements/placement_systems.h"

#include "app/engine/object_manager.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/view/scene/field_view.h"
#include "match3/view/scene/game_view.h"
#include "match3/view/scene/gameplay_view_settings.h"

namespace calverin {
namespace {

/// Beneath the main layer the lower index is drawn on top, and above it the higher.
ViewSortingGroupComponent SortingOf(const GameEntity& element) {
    using namespace GameplayViewSettings;
    // Counting down from this value turns a lower index into a higher order: index 0 gets 32767
    // and index 3 gets 32764.
    constexpr int kTopOrder = 32767;
    // The structure flag is tested first and this branch returns in every case, so substrate and
    // cover layers are not looked at for such an element. One with neither structure position gets
    // order 0 on the lower structure layer.
    if (element.isFieldStructureLayer()) {
        if (element.hasStructureLowerPosition()) {
            const int index = static_cast<int>(element.structureLowerPosition().index);
            return {std::string(kStructureLowerLayer), kTopOrder - index};
        }
        if (element.hasStructureUpperPosition()) {
            return {std::string(kStructureUpperLayer), static_cast<int>(element.structureUpperPosition().index)};
        }
        return {std::string(kStructureLowerLayer), 0};
    }
    if (element.hasSubstrateLayer()) {
        return {std::string(kSubstrateLayer), kTopOrder - static_cast<int>(element.substrateLayer().index)};
    }
    if (element.hasCoverLayer()) {
        return {std::string(kCoverLayer), static_cast<int>(element.coverLayer().index)};
    }
    // An element with none of the layers above shares one order with the others on the main layer.
    return {std::string(kMainLayer), 1};
}

/// In the field's frame.
Vec3 CentreOfView(const GameEntity& element, const ViewEntity& viewEntity) {
    const Position cell = element.position().value;
    const Vec2 size = element.hasSize() ? Vec2(element.size().width, element.size().height) : Vec2(1);
    const Vec2 offset = viewEntity.hasViewOffset() ? viewEntity.viewOffset().cellOffset : Vec2(0);
    // A cell names the element's top left corner, so half the size is added to reach the middle. A
    // 2 by 2 element at cell (2, 3) without an offset has its centre at (3, 4) cells, which
    // becomes (3, -4) times CELL_SIZE. The sign of y flips because rows count downwards.
    const Vec2 centre = (Vec2(cell.x, cell.y) + offset + 0.5f * size) * GameplayViewSettings::CELL_SIZE;
    return {centre.x, -centre.y, 0};
}

}  // namespace

RenderPositionSystem::RenderPositionSystem(const LevelScope& level)
    : EntityReactiveSystem(level.game, AllOf(GameMatcher::ViewElement, GameMatcher::UpdateViewPosition)),
      _views(level.view) {}

void RenderPositionSystem::React(GameEntity& element) {
    // Such a view takes its position from its master through ElementFollow, and a second writer
    // would pull it away.
    const bool followsMaster = element.isFollower() && element.hasFollowLink();
    if (!element.hasPosition() || !element.viewElement().isCreated || IsPositionRenderLocked(element) ||
        followsMaster) {
        // Leaving here keeps UpdateViewPosition set, so the request is not used up while the
        // element is locked or has no view.
        return;
    }
    if (ViewEntity* viewEntity = _views.GetEntityWithId(element.viewElement().viewElementId)) {
        // Replacing the component is what wakes RenderViewPositionSystem, which moves the object
        // itself.
        viewEntity->ReplaceViewPosition({CentreOfView(element, *viewEntity)});
    } else {
        LogWarn(Concat("View for entity ", element, " not found."));
    }
    element.setUpdateViewPosition(false);
}

RenderViewPositionSystem::RenderViewPositionSystem(const LevelScope& level)
    : EntityReactiveSystem(level.view, AllOf(ViewMatcher::View, ViewMatcher::ViewPosition)) {}

void RenderViewPositionSystem::React(ViewEntity& viewEntity) {
    if (const Ref<SceneObject> view = GetView(viewEntity)) {
        // The position is in the field's frame, so it is set as local to the parent.
        view->setLocalPosition(viewEntity.viewPosition().position);
        // Rotation is optional and is written along with a position; the matcher of this system
        // does not name ViewRotation.
        if (viewEntity.hasViewRotation()) {
            view->setEulerAngles(viewEntity.viewRotation().rotation);
        }
    }
}

SortingElementViewSystem::SortingElementViewSystem(const LevelScope& level)
    : _objectManager(level.Shared<IObjectManager>()), _game(level.game), _views(level.view) {}

void SortingElementViewSystem::Initialize() {
    // Excluding ViewSortingGroup makes the sorting happen once: the handler adds that component,
    // which takes the entity out of the group.
    _subscriptions.Add(_views.GetGroup(AllOf(ViewMatcher::GameElement, ViewMatcher::View)
                                           .NoneOf(ViewMatcher::Destroyed, ViewMatcher::ViewSortingGroup)),
                       Bind<&SortingElementViewSystem::OnViewAdded>(this));
}

void SortingElementViewSystem::OnViewAdded(ViewEntity& viewEntity, const ecs::Component&) {
    if (!viewEntity.isEnabled()) {
        return;
    }
    const GameEntity* element = _game.GetEntityWithId(viewEntity.gameElement().gameElementId);
    const Ref<SceneObject> view = GetView(viewEntity);
    if (element && view) {
        const ViewSortingGroupComponent sorting = SortingOf(*element);
        viewEntity.ReplaceViewSortingGroup(sorting);
        _objectManager.SetSortingGroup(view, sorting.sortingLayer, sorting.sortingOrder);
    }
}

SelectionViewSystem::SelectionViewSystem(const LevelScope& level)
    : ObservingSystem(level.game, {AddedOrRemoved(GameMatcher::Selected)}),
      _game(level.game),
      _fieldView(FieldViewOf(level)) {}

void SelectionViewSystem::DoExecute() {
    const GameEntity* selected = _game.selectedEntity();
    // An entity can be selected without having a position, and the marker is then hidden just as
    // when nothing is selected.
    const bool isShown = selected && selected->hasPosition();
    const Ref<IView> marker = _fieldView.selectionView();
    marker->SetActive(isShown);
    if (isShown) {
        marker->setPosition(_fieldView.FieldPointToView(selected->position().value));
    }
}

void SelectionViewSystem::TearDown() {
    _fieldView.selectionView()->SetActive(false);
}

FieldViewActiveSystem::FieldViewActiveSystem(const LevelScope& level)
    : _views(level.view), _affectFieldEntities(_views.GetGroup(ViewMatcher::AnimationLocked)) {}

void FieldViewActiveSystem::Initialize() {
    _subscriptions.Add(_affectFieldEntities, Bind<&FieldViewActiveSystem::OnViewLocked>(this));
}

void FieldViewActiveSystem::Cleanup() {
    // The flag goes on through the group's event but off only here, so a lock that comes and goes
    // within one pass still leaves it on until that pass ends.
    if (_affectFieldEntities.empty()) {
        _views.setFieldViewActive(false);
    }
}

}  // namespace calverin
