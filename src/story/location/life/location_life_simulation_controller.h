// The idle life of a location: the gestures and remarks of its characters while the player does nothing.
#pragma once

#include <string>
#include <vector>

#include "core/feature/controller.h"
#include "core/holder.h"
#include "game/level/finish/approve_animation.h"

namespace calverin {

class IShowCharacterSpeechTask : public virtual ITask {
public:
    virtual bool isStopped() const = 0;
    /// Ends the speech; at most once.
    virtual void Stop(bool isHideAnimationApply) = 0;
};

class ILocationLifeSimulationController : public virtual IController, public virtual IApproveAnimationSource {
public:
    /// Life stands still until every owner has resumed it as often as it stopped it.
    virtual void StopSimulation(const HoldKey& owner) = 0;
    virtual void ResumeSimulation(const HoldKey& owner) = 0;

    /// Takes single characters out of it.
    virtual void LockCharacters(const std::vector<std::string>& characterUids, const HoldKey& owner) = 0;
    virtual void ReleaseCharacters(const std::vector<std::string>& characterUids, const HoldKey& owner) = 0;
    virtual void ReleaseCharacters(const HoldKey& owner) = 0;

    /// The player character's gesture after a won level, which the level finish prepares and plays through
    /// `IApproveAnimationSource`.
    virtual void ShowApproveAnimation(std::string animationName) = 0;

    // Speech clouds. A character that is not in the cast throws `InvalidOperationException`.

    /// One of the speeches, phrase by phrase.
    virtual Ref<IShowCharacterSpeechTask> CreateShowRandomSpeech(
        std::string_view characterUid, const std::vector<std::vector<std::string>>& localizedSpeeches) = 0;
    /// Stays until it is stopped.
    virtual Ref<IShowCharacterSpeechTask> CreateShowSpeechOnCastScene(std::string_view characterUid,
                                                                      std::vector<std::string> localizedSpeech,
                                                                      bool isShowAnimationApply,
                                                                      bool ignoreTalkToCamera) = 0;
};

}  // namespace calverin
