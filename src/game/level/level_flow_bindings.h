// What the level flow adds to the container.
#pragma once

#include "base/delegate.h"
#include "base/object.h"

namespace calverin {

class IApplication;
class IDependencyContrainer;
class ITask;

/// Bound by a host that makes the board's view controller itself, once start-up has made the view: the level flow then
/// binds no `IGameViewController`, and the game controller only holds the view as the game screen's host.
class HostedGameView final : public virtual Object {};

/// After `BindResources`.
void BindLevelFlow(IDependencyContrainer& container);
/// After the player controller's set-up.
void SetupGameController(IDependencyContrainer& container);
/// After the game controller's set-up, with `IGameViewController` bound. The application and its rate prompt come
/// from the start-up above, and whether a tutorial runs from the tutorials above.
void SetupLevelFollowUps(IDependencyContrainer& container, const Ref<IApplication>& application,
                         Delegate<Ref<ITask>()> createShowRateApp, Delegate<bool()> isTutorialInProgress);
/// Before the UI root is set up.
void SetupGameUIController(IDependencyContrainer& container);
void SetupGameStatController(IDependencyContrainer& container);

}  // namespace calverin
