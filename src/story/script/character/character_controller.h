// The way to the characters of the current chapter, and to the tasks that move and animate them.
#pragma once

#include <string>
#include <vector>

#include "base/math.h"
#include "core/feature/controller.h"

namespace calverin {

class ICharacter;
class ICharacters;
class IEntityAnimation;
class IPlayer;
struct PathNodeData;

/// An empty uid is refused everywhere. The operations that walk or animate throw for a character that is not in the
/// cast; their animation may be empty.
class ICharacterController : public virtual IController {
public:
    virtual const Ref<ICharacters>& characters() const = 0;

    /// Replaces the cast. From then on the assistant's name follows the one that the player chose.
    virtual void InitCharacters(const std::vector<Ref<ICharacter>>& models) = 0;
    virtual void ClearCharacters() = 0;
    /// Empty for one that is not in the cast.
    virtual Ref<ICharacter> GetCharacter(std::string_view uid) const = 0;

    /// Fails with `CHARACTER_NOT_FOUND` if the cast has no such character by the time it runs.
    virtual Ref<ITask> CreateChangePlayerCharacter(std::string characterUid) = 0;

    virtual Ref<ITask> CreateWalkToPoint(std::string_view characterUid, std::string pointUid,
                                         Ref<IEntityAnimation> animation, float speedMultiply,
                                         bool isPlayAnimation) = 0;
    virtual Ref<ITask> CreateWalkToObject(std::string_view characterUid, std::string viewName,
                                          Ref<IEntityAnimation> animation, float speedMultiply,
                                          bool isPlayAnimation) = 0;
    virtual void WalkToPoint(std::string_view characterUid, std::string pointUid,
                             TaskDidExecuteCallback onComplete = nullptr) = 0;
    virtual Ref<ITask> CreateApplyAnim(std::string_view characterUid, Ref<IEntityAnimation> animation) = 0;
    virtual Ref<ITask> CreateResetAnim(std::string_view characterUid) = 0;
    /// Throws unless the character has a view in the current scene.
    virtual Ref<ITask> CreateCharacterMove(std::vector<PathNodeData> path, const Ref<ICharacter>& character,
                                           Vec2 toPosition, Ref<IEntityAnimation> animation) = 0;

    /// The window in which the player names the assistant.
    virtual Ref<ITask> CreateShowCharacterInputNameWindow(Ref<IPlayer> player, bool isCancellable) = 0;
};

}  // namespace calverin
