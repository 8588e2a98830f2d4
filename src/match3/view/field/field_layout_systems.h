// Lays the board out on the screen, and draws its tiles and frame.
#pragma once

#include <cstdint>

#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"

namespace calverin {

class ICameraDisplay;
class IFieldBackground;
class IFieldView;

/// Centres the field between the panels, once and again on a screen of a new size. A subclass whose `Filter` accepts
/// does so at each change of structure too.
class FieldPositionSystem : public ReactiveSystemBase<StateEntity> {
public:
    /// What the panels take, in pixels of the reference screen.
    static constexpr int PADDING_LEFT_PX = 280;
    static constexpr int PADDING_RIGHT_PX = 50;

    explicit FieldPositionSystem(const LevelScope& level);

    void Initialize() override { LayOut(); }
    void Execute() override;

private:
    bool Filter(const StateEntity&) const override { return false; }
    void DoExecute(const StateEntities&) override { LayOut(); }
    void LayOut();

    IFieldView& _fieldView;
    ICameraDisplay& _camera;
    GameContext& _game;
    /// The engine's count of screen changes when the field was laid out.
    std::uint64_t _laidOutFor = 0;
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
