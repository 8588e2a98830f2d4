// What the follow-ups of a level ask of the story, each implemented by the story's owner of it.
#pragma once

#include "base/object.h"
#include "core/tasks/task.h"

namespace calverin {

/// Implemented by the owner of the riddle.
class IEnigmaActivation : public virtual Object {
public:
    /// Offers the riddle to a player who has not met it yet; after a level `startUpMode` is off.
    virtual Ref<ITask> CreateTryActivateEnigma(bool startUpMode) = 0;
};

/// Implemented by the owner of the current investigation.
class IPrologueProgress : public virtual Object {
public:
    /// Whether the current investigation is the prologue and its first available mission comes after the first one;
    /// false without an investigation or an available mission.
    virtual bool IsPrologueBeyondFirstMission() const = 0;
};

/// Implemented by the owner of the notebook's window.
class INotebookWindow : public virtual Object {
public:
    /// Only logs when there is no chapter or investigation to show.
    virtual void ShowWindow() = 0;
};

}  // namespace calverin
