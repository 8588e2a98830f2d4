// What the board does with any of its views: ties it to a bone, and reads what its template couples to an animation.
#pragma once

#include <string>
#include <string_view>

#include "base/object.h"
#include "match3/model/animation_id.h"
#include "presentation/audio/sound_effect_params.h"
#include "resources/sound_effect.h"

namespace platform {
class SceneObject;
}

namespace calverin {

/// The view takes the bone's place, scale and alpha in every frame. Its template should carry a disabled follower.
void FollowBone(SceneObject& elementView, const SceneObject& animatedView, std::string_view boneName);
/// After one last step. Does nothing for a view without a follower.
void RemoveBoneFollower(SceneObject& elementView);

struct CoupledSound {
    SoundEffect soundEffect = SoundEffect::None;
    SoundEffectParams soundEffectParams;
};

/// `None`, and an empty event, when the view couples nothing to the animation.
CoupledSound GetCorrespondingSoundEffect(const SceneObject& view, AnimationId animation);
std::string GetCorrespondingEvent(const SceneObject& view, AnimationId animation);

}  // namespace calverin
