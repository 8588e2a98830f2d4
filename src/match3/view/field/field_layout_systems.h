// Lays the board out on the screen, and draws its tiles and frame.
#pragma once

#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"

namespace calverin {

class ICameraDisplay;
class IFieldBackground;
class IFieldView;

/// Centres the field between the panels, once. A subclass whose `Filter` accepts does so at each change of structure.
class FieldPositionSystem : public ReactiveSystemBase<StateEntity> {
public:
    /// What the panels take, in pixels of the reference screen.
    static constexpr int PADDING_LEFT_PX = 280;
    static constexpr int PADDING_RIGHT_PX = 50;

    explicit FieldPositionSystem(const LevelScope& level);

    void Initialize() override { LayOut(); }

private:
    bool Filter(const StateEntity&) const override { return false; }
    void DoExecute(const StateEntities&) override { LayOut(); }
    void LayOut();

    IFieldView& _fieldView;
    ICameraDisplay& _camera;
    GameContext& _game;
};

class FieldBackgroundViewSystem final : public ObservingSystem {
public:
    explicit FieldBackgroundViewSystem(const LevelScope& level);

    void Initialize() override { DoExecute(); }

private:
    void DoExecute() override;

    GameContext& _game;
    IFieldBackground& _fieldBackground;
    GameGroup _spaces;
};

}  // namespace calverin
