// Pairs each element with a view entity and a pooled scene object, keeps that in the element's state, and gives it
// back. In non-visual mode no objects are taken, changed or released until the level stops.
#pragma once

#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"

namespace calverin {

class IFieldView;
class IGameplayViewFactory;

class AddViewGameEntitySystem final : public EntityReactiveSystem<GameEntity> {
public:
    explicit AddViewGameEntitySystem(const LevelScope& level);

private:
    void React(GameEntity& element) override;

    ViewContext& _views;
};

class AddGameElementViewSystem final : public EntityReactiveSystem<ViewEntity> {
public:
    explicit AddGameElementViewSystem(const LevelScope& level);

    /// A request to appear lasts only for the pass in which it is made.
    void Cleanup() override;

private:
    void React(ViewEntity& viewEntity) override;
    Ref<SceneObject> ContainerOf(const GameEntity& element) const;
    void AttachBehaviours(ViewEntity& viewEntity, const GameEntity& element, const SceneObject& view) const;

    GameContext& _game;
    ViewContext& _views;
    IFieldView& _fieldView;
    IGameplayViewFactory& _viewFactory;
    ViewGroup _intents;
};

/// Asks for a new state when an element's health or colour changes, or an animation lets go of it.
class RequestUpdateGameElementViewStateSystem final : public EntityReactiveSystem<GameEntity> {
public:
    explicit RequestUpdateGameElementViewStateSystem(const LevelScope& level);

private:
    void React(GameEntity& element) override;

    ViewContext& _views;
};

class GenerateGameElementViewStateSystem final : public ReactiveSystemBase<ViewEntity> {
public:
    explicit GenerateGameElementViewStateSystem(const LevelScope& level);

private:
    bool Filter(const ViewEntity& viewEntity) const override;
    void DoExecute(const ViewEntities& viewEntities) override;

    GameContext& _game;
};

class UpdateGameElementViewSystem final : public EntityReactiveSystem<ViewEntity> {
public:
    explicit UpdateGameElementViewSystem(const LevelScope& level);

private:
    void React(ViewEntity& viewEntity) override;
};

class RemoveViewSystem final : public RemoveSystemBase<ViewEntity> {
public:
    explicit RemoveViewSystem(const LevelScope& level);

private:
    void RemoveByList(const ViewEntities& viewEntities, bool isTearDownRemove) override;

    ViewContext& _views;
    IGameplayViewFactory& _viewFactory;
};

}  // namespace calverin
