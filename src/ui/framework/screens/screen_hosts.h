// What a change of screen needs of the two worlds that it switches between.
#pragma once

#include "core/tasks/task.h"
#include "resources/resource.h"
#include "ui/framework/windows/popup_owner.h"

namespace platform {
class Sprite;
}

namespace calverin {

class IDisplayBehaviour;

/// Both are active exactly while their screen is the current one.
struct ScreenStage {
    Ref<IDisplayBehaviour> view;
    Ref<IDisplayBehaviour> camera;
};

/// The scene view controller is one.
class ILocationScreenHost : public virtual Object {
public:
    /// Empty while no location is loaded.
    virtual ScreenStage locationStage() const = 0;
};

/// The windows of a running level's own UI, which the game screen prepares with those of its host. The level's UI
/// controller is one.
class IGameScreenPopups : public virtual IPopupOwner {};

/// The game controller is one.
class IGameScreenHost : public virtual IPopupOwner {
public:
    /// Empty until start-up has made the board's view.
    virtual ScreenStage gameStage() const = 0;
    virtual void SetSceneBackground(Ref<IResource<Sprite>> background) = 0;
    /// Activates the field and its background, which the end of a level may have put away.
    virtual void ActivateField() = 0;

    // In this order, on the way back to the location.
    virtual void LeaveGameplay() = 0;
    virtual void CleanupOnLeave() = 0;
    virtual Ref<ITask> CreateCleanupGameplayOnLeaveScreen() = 0;
    virtual Ref<ITask> CreatePrepareLevelData() = 0;
    virtual void StopGameplay() = 0;
};

}  // namespace calverin
