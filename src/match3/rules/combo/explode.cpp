/*
 * Turns an Explode action into hit intents around the source element of a super-combo.
 * ExplodeSystem finds the centre and picks the shape, then an Explosion object, made anew for each
 * action, walks the cells and posts the intents. Its list of struck cells is shared by the circle
 * and the bands, so a cell where they overlap gets one intent, from whichever came first.
 */
#include "match3/rules/combo/explode.h"

#include <vector>

#include "base/format.h"
#include "match3/model/components/component_text.h"
#include "match3/model/queries/board_queries.h"
#include "match3/rules/base/state_matchers.h"
#include "match3/rules/combo/strike.h"
#include "support/collections/lists.h"

namespace calverin {
namespace {

/// Strikes each cell at most once.
class Explosion {
public:
    Explosion(Contexts& contexts, int superComboId, Position center, ExplodeComponent shape)
        : _game(contexts.game), _state(contexts.state), _superComboId(superComboId), _center(center), _shape(shape) {}

    void StrikeField() {
        for (int y = 0; y < _game.field().height; ++y) {
            for (int x = 0; x < _game.field().width; ++x) {
                Strike({x, y});
            }
        }
    }

    void StrikeCircle() {
        for (const Position cell :
             GetRadialPositions(_center, _shape.radius, _game.field().width, _game.field().height)) {
            if (StateEntity* intent = Strike(cell)) {
                intent->setRadialExplosionWave(true);
            }
        }
    }

    // A thickness of 5 gives offsets 2 and 1 on both sides plus the middle line, five lines in
    // all. Swapping the step's coordinates makes the offset perpendicular: for a step of (1, 0)
    // and offset 2 it is (0, 2). The middle line starts one step out, so the bands never strike
    // the centre cell itself.
    void StrikeBands() {
        for (const Position step : DirectionsOf(_shape.axis)) {
            for (int offset = _shape.thickness / 2; offset > 0; --offset) {
                const Position across{offset * step.y, offset * step.x};
                StrikeLine(_center + across, step);
                StrikeLine(_center - across, step);
            }
            StrikeLine(_center + step, step);
        }
    }

private:
    void StrikeLine(Position cell, Position step) {
        for (; IsValidPosition(_game, cell); cell = cell + step) {
            StateEntity* intent = Strike(cell);
            // A blocker stops the line only outside the circle and only when this line is the one
            // that strikes it. A cell struck before gives null, and the line runs on past it.
            if (intent && GetHittableElementAtPos(_game, cell)->isExplosiveWaveBlock() &&
                !IsInsideRoughCircle(cell, _center, _shape.radius)) {
                intent->setExplosiveWaveBlock(true);
                return;
            }
        }
    }

    /// Null for a cell that is empty or struck already.
    StateEntity* Strike(Position cell) {
        if (!GetHittableElementAtPos(_game, cell) || Contains(_struck, cell)) {
            return nullptr;
        }
        _struck.push_back(cell);
        return &CreateHitIntent(_state, cell, HitSourceType::Explosion, _superComboId);
    }

    GameContext& _game;
    StateContext& _state;
    int _superComboId;
    Position _center;
    ExplodeComponent _shape;
    std::vector<Position> _struck;
};

}  // namespace

ExplodeSystem::ExplodeSystem(const LevelScope& level)
    : EntityReactiveSystem(level.state,
                           ActionTypeMatcher(ActionType::Explode, AllOf(StateMatcher::Action, StateMatcher::Explode))),
      _contexts(level.contexts) {}

void ExplodeSystem::React(StateEntity& action) {
    const GameContext& game = _contexts.game;
    if (!game.hasField()) {
        LogWarn("Field entity not found", "Execute");
        return;
    }
    // The action names the super-combo, but the explosion is centred on the element that was its
    // source.
    const GameEntity* superCombo = game.GetEntityWithId(action.action().entityId);
    if (!superCombo || !superCombo->hasSuperCombo()) {
        LogWarn("Super combo for explode not found.", "Execute");
        return;
    }
    const GameEntity* source = game.GetEntityWithId(superCombo->superCombo().sourceId);
    if (source && source->hasPosition()) {
        Explode(action.action().entityId, source->position().value, action.explode());
    } else {
        LogWarn(Concat("Explode action source elements not found or hasn't position. Source: ",
                       source ? source->ToString() : ""),
                "Execute");
    }
    // Reached with or without an explosion, so a lost source ends the request too.
    action.setDestroyed(true);
}

void ExplodeSystem::Explode(int superComboId, Position center, ExplodeComponent shape) {
    Explosion explosion(_contexts, superComboId, center, shape);
    if (shape.wholeField) {
        explosion.StrikeField();
        return;
    }
    if (shape.radius <= 0 && shape.thickness <= 0) {
        LogWarn(Concat("Invalid explode entity: ", calverin::ToString(shape)));
    }
    // The circle has to come before the bands: shared cells then carry the radial wave flag, which
    // they would miss if a band had struck them first.
    if (shape.radius > 0) {
        explosion.StrikeCircle();
    }
    if (shape.thickness > 0) {
        // An even thickness is reported but still struck, one line wider than asked: 4 gives the
        // same five lines as 5.
        if (shape.thickness % 2 == 0) {
            LogWarn(Concat("Invalid explode line thickness: ", shape.thickness));
        }
        explosion.StrikeBands();
    }
}

}  // namespace calverin
