// The one way in for extra moves, whatever their source.
#pragma once

#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/system_base.h"

namespace calverin {

/// Turns moves bought outside the board into a request.
class AdditionalMovesSystem final : public ReactiveSystemBase<StateEntity> {
public:
    explicit AdditionalMovesSystem(const LevelScope& level);

private:
    bool Filter(const StateEntity& entity) const override;
    void DoExecute(const StateEntities& grants) override;

    StateContext& _state;
};

/// Serves each request once its animation has ended, and resumes a level that was out of moves.
class AddMovesSystem final : public SystemBase {
public:
    explicit AddMovesSystem(const LevelScope& level);

    void Execute() override;

private:
    StateContext& _state;
    StateGroup _requests;
};

}  // namespace calverin
