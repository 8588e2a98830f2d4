// Where the failures of the board's animations and sounds go: to the log, never to the player.
#pragma once

#include "core/error_handler.h"
#include "core/feature/log_source.h"

namespace calverin {

class IGameplayErrorHandler : public virtual IErrorHandler {};

class GameplayErrorHandler final : public Disposable, public LogSource, public IGameplayErrorHandler {
public:
    void HandleError(Ref<Error> error, DidComplete onComplete, bool isLogErrorIfNotCanceled) override;
};

}  // namespace calverin
