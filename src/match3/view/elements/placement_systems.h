// Places and layers the views of new elements, and marks the selected one. Animations move them from there.
#pragma once

#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"

namespace calverin {

class IFieldView;
class IObjectManager;

/// Turns the cell of an element that was just put on the board into the position of its view.
class RenderPositionSystem final : public EntityReactiveSystem<GameEntity> {
public:
    explicit RenderPositionSystem(const LevelScope& level);

private:
    void React(GameEntity& element) override;

    ViewContext& _views;
};

class RenderViewPositionSystem final : public EntityReactiveSystem<ViewEntity> {
public:
    explicit RenderViewPositionSystem(const LevelScope& level);

private:
    void React(ViewEntity& viewEntity) override;
};

/// Sorts a view at the moment that it is attached.
class SortingElementViewSystem final : public GroupEventSystem {
public:
    explicit SortingElementViewSystem(const LevelScope& level);

    void Initialize() override;

private:
    void OnViewAdded(ViewEntity& viewEntity, const ecs::Component&);

    IObjectManager& _objectManager;
    GameContext& _game;
    ViewContext& _views;
};

class SelectionViewSystem final : public ObservingSystem {
public:
    explicit SelectionViewSystem(const LevelScope& level);

    /// The marker outlives the level.
    void TearDown() override;

private:
    void DoExecute() override;

    GameContext& _game;
    IFieldView& _fieldView;
};

/// Keeps `FieldViewActive`: on as soon as an animation locks a view, off at the end of a pass in which none is locked.
class FieldViewActiveSystem final : public GroupEventSystem {
public:
    explicit FieldViewActiveSystem(const LevelScope& level);

    void Initialize() override;
    void Cleanup() override;

private:
    void OnViewLocked() { _views.setFieldViewActive(true); }

    ViewContext& _views;
    ViewGroup _affectFieldEntities;
};

}  // namespace calverin
