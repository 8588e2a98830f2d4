// The board in the scene: where its cells lie, what its views hang under, and what the pointer does on it.
//
// Its origin is the top left corner of cell (0, 0), so the rows lie at negative local y.
#pragma once

#include "app/engine/application_state_manager.h"
#include "match3/rules/input/field_surface.h"
#include "platform/render/sorting.h"
#include "platform/scene/pointer_event.h"
#include "presentation/views/collider_object.h"
#include "presentation/views/view.h"

namespace platform {
class BoxCollider2D;
class ClipArea;
}  // namespace platform

namespace calverin {

class IFieldBackground;

class IFieldView : public virtual IView, public virtual IFieldSurface, public virtual ICollider2D {
public:
    /// The world y from which new elements fall in.
    virtual float elementFallVerticalOffset() const = 0;
    virtual void setElementFallVerticalOffset(float y) = 0;

    /// The parent of the views that are idle in the pool.
    virtual Ref<SceneObject> elementPool() const = 0;
    virtual Ref<SceneObject> animationContainer() const = 0;
    virtual Ref<SceneObject> structureContainer() const = 0;
    virtual Ref<SceneObject> substrateContainer() const = 0;
    virtual Ref<SceneObject> mainLayerContainer() const = 0;
    virtual Ref<SceneObject> coverContainer() const = 0;
    /// The view's parent, at the centre of the board; the whole board moves and scales with it.
    virtual Ref<SceneObject> fieldContainer() const = 0;

    virtual Ref<IFieldBackground> background() const = 0;
    virtual Ref<IView> selectionView() const = 0;

    /// The world area that the cells take, from its bottom left corner.
    virtual Rect bounds() const = 0;
    /// What the cells take in the field's own units, a cell's side being `GameplayViewSettings::CELL_SIZE`.
    virtual Vec2 size() const = 0;
    virtual void setSize(Vec2 size) = 0;
    /// How many times larger than its own units the board is drawn, where a screen gives it more room; 1 by default.
    virtual float scale() const = 0;
    virtual void setScale(float scale) = 0;

    virtual Vec3 InverseTransformPoint(const Vec3& worldPoint) const = 0;
    using IFieldSurface::FieldPointToView;
    /// Fractions give points between the centres of cells.
    virtual Vec3 FieldPointToView(Vec2 point) const = 0;
    /// A point off the field gives a cell off the field.
    virtual Position ViewPointToField(const Vec3& worldPoint) const = 0;

    /// Puts the board behind the level's background, and brings it back.
    virtual void Hide() = 0;
    virtual void Show() = 0;
    /// Whether it stands in front of the background, where `Show` puts it.
    virtual bool isShown() const = 0;
};

/// Its object also has a `BoxCollider2D` and a `SortingGroup`.
class FieldView final : public View,
                        public IFieldView,
                        public IPointerDownHandler,
                        public IDragHandler,
                        public IApplicationStateHandler {
public:
    static void DescribeFields(FieldList& fields);

    float elementFallVerticalOffset() const override;
    void setElementFallVerticalOffset(float y) override;

    Ref<SceneObject> elementPool() const override { return _elementPool; }
    Ref<SceneObject> animationContainer() const override { return _animationContainer; }
    Ref<SceneObject> structureContainer() const override { return _structureContainer; }
    Ref<SceneObject> substrateContainer() const override { return _substrateContainer; }
    Ref<SceneObject> mainLayerContainer() const override { return _mainLayerContainer; }
    Ref<SceneObject> coverContainer() const override { return _coverContainer; }
    Ref<SceneObject> fieldContainer() const override;
    Ref<IFieldBackground> background() const override { return _fieldBackground; }
    Ref<IView> selectionView() const override { return _selectionView; }

    Rect bounds() const override;
    Vec2 size() const override { return _size; }
    /// Also fits the clip of the element containers to the cells, so that what falls in shows only below the frame.
    void setSize(Vec2 size) override;
    float scale() const override { return object().localScale().x; }
    void setScale(float scale) override { object().setLocalScale({scale, scale, 1}); }

    Vec3 InverseTransformPoint(const Vec3& worldPoint) const override;
    Vec3 FieldPointToView(Position cell) const override { return FieldPointToView(Vec2(cell.x, cell.y)); }
    Vec3 FieldPointToView(Vec2 point) const override;
    Position ViewPointToField(const Vec3& worldPoint) const override;

    void Hide() override;
    void Show() override;
    bool isShown() const override;

    Ref<Collider2D> GetCollider() const override;
    void setColliderSize(Vec2 size) override;
    void setColliderOffset(Vec2 offset) override;
    void setDownHandler(IElementDownHandler* handler) override { _downHandler = handler; }
    void setDragHandler(IElementDragHandler* handler) override { _dragHandler = handler; }
    void StartHandleApplicationState(IApplicationStateManager& stateManager) override;
    void FinishHandleApplicationState() override;

    void OnPointerDown(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnApplicationBackground() override { CancelDrag(); }
    void OnApplicationForeground() override {}

private:
    void OnAwake() override;
    void DoManagedDispose() override;

    Vec2 CellUnder(const PointerEvent& event) const;
    Vec2 CellAt(const Vec3& worldPoint) const;
    void CancelDrag();
    void EndGesture(PointerEvent& event);

    Ref<SceneObject> _elementPool;
    Ref<IView> _selectionView;
    Ref<SceneObject> _elementFallVerticalOffsetTransform;
    Ref<SceneObject> _animationContainer;
    Ref<SceneObject> _structureContainer;
    Ref<SceneObject> _substrateContainer;
    Ref<SceneObject> _mainLayerContainer;
    Ref<SceneObject> _coverContainer;
    Ref<IFieldBackground> _fieldBackground;
    /// May be missing; then the elements show wherever they are.
    Ref<ClipArea> _elementClip;

    Vec2 _size{0};
    bool _dragging = false;
    Ref<BoxCollider2D> _boxCollider;
    Ref<SortingGroup> _sortingGroup;
    SortingKey _defaultSorting;
    IElementDragHandler* _dragHandler = nullptr;
    IElementDownHandler* _downHandler = nullptr;
    IApplicationStateManager* _stateManager = nullptr;
};

}  // namespace calverin
