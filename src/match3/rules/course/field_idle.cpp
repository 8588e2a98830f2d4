/*
 * Works out when the board has settled, announces long rests and counts turns. The clean-up step
 * of one system raises the idle flag, its group callbacks drop it, and the notifier reads that
 * flag on each execute pass. The turn counter works apart from this, reacting to completed turns.
 */
#include "match3/rules/course/field_idle.h"

#include "match3/model/queries/marker_queries.h"
#include "support/diagnostics/update_metadata.h"

namespace calverin {

FieldIdleSystem::FieldIdleSystem(const LevelScope& level)
    : _game(level.game),
      _state(level.state),
      _affectFieldGameEntities(_game.GetGroup(AnyImplOf(_game, IAffectFieldComponent))),
      _affectFieldStateEntities(_state.GetGroup(AnyImplOf(_state, IAffectFieldComponent))) {}

void FieldIdleSystem::Initialize() {
    _subscriptions.Add(_affectFieldGameEntities, Bind<&FieldIdleSystem::OnFieldAffected>(this));
    _subscriptions.Add(_affectFieldStateEntities, Bind<&FieldIdleSystem::OnFieldAffected>(this));
}

void FieldIdleSystem::Cleanup() {
    GameEntity* gameData = _game.gameDataEntity();
    if (!gameData) {
        return;
    }
    // Read before it is cleared: the intent means that the previous clean-up was quiet. A first
    // quiet clean-up only sets the intent, the next one turns it into the idle flag.
    const bool wasQuiet = _state.isFieldIdleIntent();
    _state.setFieldIdleIntent(false);
    if (gameData->isFieldIdle() || !_affectFieldGameEntities.empty() || !_affectFieldStateEntities.empty()) {
        return;
    }
    if (wasQuiet) {
        gameData->setFieldIdle(true);
    } else {
        _state.setFieldIdleIntent(true);
    }
}

void FieldIdleSystem::OnFieldAffected() {
    if (GameEntity* gameData = _game.gameDataEntity()) {
        _state.setFieldIdleIntent(false);
        gameData->setFieldIdle(false);
    }
}

// Becoming idle takes two clean-ups, so a pass in which the field is busy always lies between two idle periods.
void FieldIdleNotifySystem::Execute() {
    if (!_game.isFieldIdle()) {
        // The count stops at NUM_FRAMES, so the trigger fires on the fifth idle pass and stays
        // silent on the sixth; a busy pass starts it again from 0.
        _numIdleFrames = 0;
    } else if (_numIdleFrames < NUM_FRAMES && ++_numIdleFrames == NUM_FRAMES) {
        _fieldIdleTrigger();
    }
}

void TurnCounterSystem::DoExecute(const GameEntities& entities) {
    if (_game.hasTurnCounter()) {
        _game.ReplaceTurnCounter(_game.turnCounter().turnCount + 1);
        SUpdateMetadata::UpdateMetadata(DiagnosticCustomMetadata::ActiveGameTurns);
        entities[0].setTurnComplete(false);
    }
}

}  // namespace calverin
