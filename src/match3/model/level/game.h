// An attempt at a level: how it is about to start, and the id that the game service gave it.
#pragma once

#include "core/models/model.h"
#include "match3/model/level/level_types.h"

namespace calverin {

class IPreGameParams : public virtual IModel {
public:
    virtual StartGameState state() const = 0;
};

class PreGameParams final : public Model, public virtual IPreGameParams {
public:
    explicit PreGameParams(StartGameState state);

    StartGameState state() const override { return _state; }
    std::string ToString() const override;

private:
    void DoManagedDispose() override { _state = StartGameState::None; }

    StartGameState _state;
};

class IGame : public virtual IModel {
public:
    /// At least 1 until the game is disposed.
    virtual int gameId() const = 0;
};

class Game final : public Model, public virtual IGame {
public:
    explicit Game(int gameId);

    int gameId() const override { return _gameId; }
    std::string ToString() const override;

private:
    void DoManagedDispose() override { _gameId = 0; }

    int _gameId;
};

}  // namespace calverin
