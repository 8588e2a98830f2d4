/*
 * Maps between world points and the cells of a board whose rows run downwards, and passes pointer
 * events on as cell positions to the handlers it has been given. A single flag follows the drag:
 * it rises when the drag handler accepts the first cell, and falls on a refusal, at the drag's
 * end, when the application goes to the background, or on disposal. Hiding and showing only change
 * the sorting, so the board keeps its objects and size throughout.
 */
#include "match3/view/scene/field_view.h"

#include <cmath>

#include "app/engine/object_arg.h"
#include "app/engine/reference_fields.h"
#include "match3/view/scene/field_background.h"
#include "match3/view/scene/gameplay_view_settings.h"
#include "platform/render/clip_area.h"
#include "platform/scene/collider.h"
#include "platform/scene/fields.h"

namespace calverin {

using GameplayViewSettings::CELL_SIZE;
using GameplayViewSettings::HALF_CELL_SIZE;

void FieldView::DescribeFields(FieldList& fields) {
    fields.Add("elementPool", &FieldView::_elementPool).Required();
    fields.Add("selectionView", &FieldView::_selectionView).Required();
    // Optional: without it the fall offset reads as 0 and setting it does nothing.
    fields.Add("elementFallVerticalOffsetTransform", &FieldView::_elementFallVerticalOffsetTransform);
    fields.Add("animationContainer", &FieldView::_animationContainer).Required();
    fields.Add("structureContainer", &FieldView::_structureContainer).Required();
    fields.Add("substrateContainer", &FieldView::_substrateContainer).Required();
    fields.Add("mainLayerContainer", &FieldView::_mainLayerContainer).Required();
    fields.Add("coverContainer", &FieldView::_coverContainer).Required();
    fields.Add("fieldBackground", &FieldView::_fieldBackground).Required();
    fields.Add("elementClip", &FieldView::_elementClip);
}

void FieldView::OnAwake() {
    _boxCollider = RequireComponent<BoxCollider2D>(this);
    _sortingGroup = RequireComponent<SortingGroup>(this);
    // Read before anything can hide the board, since Show puts back exactly this layer and order.
    _defaultSorting = _sortingGroup->sortingKey();
}

float FieldView::elementFallVerticalOffset() const {
    return _elementFallVerticalOffsetTransform ? _elementFallVerticalOffsetTransform->position().y : 0;
}

void FieldView::setElementFallVerticalOffset(float y) {
    if (_elementFallVerticalOffsetTransform) {
        const Vec3 marker = _elementFallVerticalOffsetTransform->position();
        _elementFallVerticalOffsetTransform->setPosition({marker.x, y, marker.z});
    }
}

Ref<SceneObject> FieldView::fieldContainer() const {
    return Self(&*object().parent());
}

void FieldView::setSize(Vec2 size) {
    _size = size;
    // The offset is the clip's middle: a size of 6 by 4 gives (3, -2).
    if (_elementClip) {
        // The clip's object lies at the field's origin, the top left corner of the cells.
        _elementClip->setOffset({size.x / 2, -size.y / 2});
        _elementClip->setSize(size);
    }
}

Rect FieldView::bounds() const {
    // The position is the top left corner while a Rect starts at the bottom left, so y drops by
    // the height: a corner at (-2, 3) with a scaled size of 4 by 6 gives {-2, -3, 4, 6}.
    const Vec3 corner = position();
    const Vec2 size = _size * scale();
    return {corner.x, corner.y - size.y, size.x, size.y};
}

Vec3 FieldView::InverseTransformPoint(const Vec3& worldPoint) const {
    return object().InverseTransformPoint(worldPoint);
}

Vec3 FieldView::FieldPointToView(Vec2 point) const {
    // The half cell leads to a cell's centre, and y is negated because rows count downwards: (2,
    // 1) lies 2.5 cell sides right of the origin and 1.5 below it.
    return object().TransformPoint({HALF_CELL_SIZE + CELL_SIZE * point.x, -HALF_CELL_SIZE - CELL_SIZE * point.y, 0});
}

Position FieldView::ViewPointToField(const Vec3& worldPoint) const {
    const Vec3 local = InverseTransformPoint(worldPoint);
    // Undoes FieldPointToView, then rounds to the nearest centre. A local point 2.4 sides right
    // and 1.2 down gives 1.9 and 0.7, hence cell (2, 1). Nothing is clamped to the board's size,
    // so callers check the range themselves.
    return {static_cast<int>(std::nearbyint((local.x - HALF_CELL_SIZE) / CELL_SIZE)),
            static_cast<int>(std::nearbyint((local.y + HALF_CELL_SIZE) / -CELL_SIZE))};
}

void FieldView::Hide() {
    _sortingGroup->setSortingLayerName(GameplayViewSettings::kBackgroundLayer);
    _sortingGroup->setSortingOrder(-1);
}

void FieldView::Show() {
    _sortingGroup->setSortingLayerName(_defaultSorting.layer.name());
    _sortingGroup->setSortingOrder(_defaultSorting.order);
}

bool FieldView::isShown() const {
    // Compares the layer alone, so the default layer must differ from the background's.
    return _sortingGroup->sortingLayerName() != GameplayViewSettings::kBackgroundLayer;
}

Ref<Collider2D> FieldView::GetCollider() const {
    return _boxCollider;
}

void FieldView::setColliderSize(Vec2 size) {
    _boxCollider->setSize(size);
}

void FieldView::setColliderOffset(Vec2 offset) {
    _boxCollider->setOffset(offset);
}

void FieldView::StartHandleApplicationState(IApplicationStateManager& stateManager) {
    stateManager.AddStateHandler(Self(this));
    // Held as a plain pointer, so the manager must live until FinishHandleApplicationState, which
    // clears it and makes a second finish harmless.
    _stateManager = &stateManager;
}

void FieldView::FinishHandleApplicationState() {
    if (IApplicationStateManager* stateManager = std::exchange(_stateManager, nullptr)) {
        stateManager->RemoveStateHandler(Self(this));
    }
}

void FieldView::OnPointerDown(PointerEvent& event) {
    if (_downHandler) {
        _downHandler->OnPointerDown(CellUnder(event));
    }
}

// From the cell that was pressed: a quick hand's first move that the game sees may lie on the neighbour already.
void FieldView::OnBeginDrag(PointerEvent& event) {
    // A drag still under way is cancelled first, so its handler hears of that before the new one
    // begins.
    CancelDrag();
    _dragging = _dragHandler && _dragHandler->OnBeginDrag(CellAt(event.pressHit.worldPosition));
    if (!_dragging) {
        EndGesture(event);
    }
}

void FieldView::OnDrag(PointerEvent& event) {
    // A drag cancelled between two moves, as when the application goes to the background, ends
    // here: the flag is already down, so the handler is not asked and the event loses its target.
    if (!_dragHandler || !_dragging || !_dragHandler->OnDrag(CellUnder(event))) {
        EndGesture(event);
    }
}

void FieldView::OnEndDrag(PointerEvent& event) {
    // The handler hears OnCancelDrag here too if the drag is still on; after a refusal the flag is
    // down and it hears nothing.
    CancelDrag();
    EndGesture(event);
}

Vec2 FieldView::CellUnder(const PointerEvent& event) const {
    return CellAt(event.worldPosition);
}

Vec2 FieldView::CellAt(const Vec3& worldPoint) const {
    const Position cell = ViewPointToField(worldPoint);
    return {cell.x, cell.y};
}

void FieldView::CancelDrag() {
    // The flag falls before the call, so a handler that leads back here is not called twice.
    if (std::exchange(_dragging, false) && _dragHandler) {
        _dragHandler->OnCancelDrag();
    }
}

void FieldView::EndGesture(PointerEvent& event) {
    _dragging = false;
    event.ClearDragTarget();
}

void FieldView::DoManagedDispose() {
    View::DoManagedDispose();
    // Must come before the handlers are cleared, or the drag handler would miss the cancellation.
    CancelDrag();
    _downHandler = nullptr;
    _dragHandler = nullptr;
    DisposeFields(_selectionView, _fieldBackground);
    _elementClip = nullptr;
}

}  // namespace calverin
