// Decides which tutorial runs, and when: one at a time, each once for a player, the earliest of the table first.
#pragma once

#include "base/event.h"
#include "core/feature/controller.h"
#include "tutorial/model/requirements.h"

namespace calverin {

struct TutorialCompleteData;
struct TutorialData;

class ITutorialController : public virtual IController {
public:
    /// When a tutorial begins, and when it ends.
    Event<> TutorialStateChanged;

    virtual bool isTutorialInProgress() const = 0;
    /// Begins to watch the game. A second call throws.
    virtual void RunTutorial() = 0;
    /// Throws while a tutorial is in progress.
    virtual void ShowTutorial(const TutorialData& data) = 0;
    virtual bool CheckRequirements(const std::vector<TutorialStepRequirement>& requirements) const = 0;
    /// Mirrors into the player what the game service has saved.
    virtual void TutorialDidComplete(const TutorialCompleteData& record) = 0;
};

}  // namespace calverin
