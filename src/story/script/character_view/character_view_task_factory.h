// Makes the tasks that walk, turn and animate the characters' views. An animation may be empty.
#pragma once

#include <string>
#include <vector>

#include "base/math.h"
#include "core/disposable.h"
#include "presentation/animation/tasks/character_rotation.h"

namespace calverin {

class ICharacter;
class IEntityAnimation;
class IIsoCharacterView;
class ITask;
struct PathNodeData;

class ICharacterViewTaskFactory : public virtual IDisposable, public virtual ICharacterRotationFactory {
public:
    // These look the character's view up when they run, in the scene that is current then.

    virtual Ref<ITask> CreateWalkToPoint(Ref<ICharacter> character, std::string pointUid,
                                         Ref<IEntityAnimation> animation, float speedMultiply,
                                         bool isPlayAnimation) = 0;
    virtual Ref<ITask> CreateWalkToObject(Ref<ICharacter> character, std::string viewName,
                                          Ref<IEntityAnimation> animation, float speedMultiply,
                                          bool isPlayAnimation) = 0;
    virtual Ref<ITask> CreateApplyAnim(Ref<ICharacter> character, Ref<IEntityAnimation> animation) = 0;
    virtual Ref<ITask> CreateResetAnim(Ref<ICharacter> character) = 0;

    // These two throw unless the current scene has a navigation grid and an iso world.

    virtual Ref<ITask> CreateCharacterWalkToPosition(std::vector<Vec3> positions, Ref<IIsoCharacterView> view,
                                                     Ref<IEntityAnimation> animation, float speedMultiply,
                                                     bool isPlayAnimation, bool weakAvoidCharacters) = 0;
    /// A `toPosition` of (0, 0) means the path's last node.
    virtual Ref<ITask> CreateCharacterMove(std::vector<PathNodeData> path, Ref<IIsoCharacterView> view, Vec2 toPosition,
                                           Ref<IEntityAnimation> animation, float speedMultiply,
                                           bool isPlayAnimation) = 0;
};

}  // namespace calverin
