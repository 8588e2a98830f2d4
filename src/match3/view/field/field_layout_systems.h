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
///
/// A screen held upright has the panels above and below the board rather than beside it: there the board grows to the
/// room between them, as far as it fits across, wherever that makes it larger than beside the panels. Beside the panels
/// a board too tall for the screen shrinks, so that its frame keeps the margin from the top and the bottom that it
/// keeps from the sides of an upright screen.
class FieldPositionSystem : public ReactiveSystemBase<StateEntity> {
public:
    /// What the panels take, in pixels of the reference screen.
    static constexpr int PADDING_LEFT_PX = 280;
    static constexpr int PADDING_RIGHT_PX = 50;
    /// What the frame and the margin beyond it take from the cells to an edge of the screen, in the interface's pixels.
    static constexpr int EDGE_PADDING_PX = 120;
    /// What the panels and the margins leave the cells on an upright screen, in the interface's pixels, which are those
    /// of the reference screen across the width: the counters above, the boosters and the gear below, the frame and a
    /// margin round the cells.
    static constexpr int UPRIGHT_PADDING_TOP_PX = 790;
    static constexpr int UPRIGHT_PADDING_BOTTOM_PX = 430;
    static constexpr int UPRIGHT_PADDING_SIDE_PX = EDGE_PADDING_PX;

    explicit FieldPositionSystem(const LevelScope& level);

    void Initialize() override { LayOut(); }
    void Execute() override;

private:
    /// The world area that an upright screen leaves the cells between the panels.
    struct UprightRoom {
        /// As large as the cells of that size may be drawn there; 0 for no cells.
        float Scale(Vec2 size) const;

        Rect area;
    };

    bool Filter(const StateEntity&) const override { return false; }
    void DoExecute(const StateEntities&) override { LayOut(); }
    void LayOut();
    UprightRoom FindUprightRoom(int width, int height) const;
    /// The world size of one of the interface's pixels.
    Vec2 InterfaceUnit(int width, int height) const;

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
