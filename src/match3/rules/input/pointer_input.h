// Turns what the pointer does on the field, between two passes, into input entities.
#pragma once

#include <vector>

#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"
#include "match3/rules/input/field_surface.h"

namespace calverin {

class IInputController;

class InputSystemBase : public SystemBase {
protected:
    explicit InputSystemBase(const LevelScope& level);

    bool isInputActive() const;

    GameContext& _game;
    StateContext& _state;
    InputContext& _input;
    IFieldSurface& _field;

private:
    bool IsFieldInputLocked() const;

    std::vector<StateGroup> _fieldInputLockGroups;
};

class EmitTouchSystem final : public InputSystemBase, public IElementDownHandler {
public:
    explicit EmitTouchSystem(const LevelScope& level);

    void Initialize() override;
    void TearDown() override;
    void OnPointerDown(Vec2 point) override;
};

/// A gesture ends at the first neighbouring cell that it reaches.
class EmitDragSystem final : public InputSystemBase, public IElementDragHandler {
public:
    explicit EmitDragSystem(const LevelScope& level);

    void Initialize() override;

    /// Drops a finished drag that nobody took.
    void Cleanup() override;
    void TearDown() override;
    bool OnBeginDrag(Vec2 point) override;
    bool OnDrag(Vec2 point) override;
    void OnCancelDrag() override;

private:
    IInputController& _inputController;
    IApplicationStateManager& _stateManager;
};

/// Fits the field's collider to the board.
class TouchFieldSystem final : public EntityReactiveSystem<InputEntity> {
public:
    explicit TouchFieldSystem(const LevelScope& level);

private:
    void React(InputEntity& area) override;

    IFieldSurface& _field;
};

/// Reports taps outside the field while a booster is in hand.
class FieldOutsideEmitSystem final : public EntityReactiveSystem<StateEntity> {
public:
    explicit FieldOutsideEmitSystem(const LevelScope& level);

    void Cleanup() override;
    void TearDown() override;

private:
    void React(StateEntity& gameState) override;
    void ResetArea();
    void OnOutsideTouch();

    InputContext& _input;
    IFieldSurface& _field;
    IFieldOutsideArea& _area;
    InputGroup _touches;
};

}  // namespace calverin
