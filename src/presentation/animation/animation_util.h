// Small questions and actions on whatever is animated: which way it faces, how transparent it is, how it rests.
#pragma once

#include <string_view>

#include "base/exceptions.h"

namespace platform {
class Renderer;
class SceneObject;
class SkeletonComponent;
}  // namespace platform

namespace calverin {

class IAnimated;
class IView;

namespace AnimationUtil {

/// Whether the view faces the camera closely enough for an animation that addresses the player.
bool IsRotationAllowsPlayToTheCamera(const IView& animatedView);
/// Whether the iso angle is at most a quarter turn from the view's.
bool IsCanRotationToTheAngle(const IView& view, int angle);

/// Of what the object's bone follower fades, else of its skeleton, else of its sprite; -1 when it has none of them.
float GetAlpha(const SceneObject& gameObject);
/// These tell whether there was anything to set, and refuse an alpha outside 0..1. A sprite's is set on its material.
bool SetAlpha(SceneObject& gameObject, float alpha);
bool SetMaterialAlpha(Renderer& renderer, float alpha);
bool SetSkeletonAlpha(SkeletonComponent& skeletonRenderer, float alpha);

/// Loops the animation, or shows its pose when it has no length.
void PlayLoopOrSetPosition(IAnimated& animated, std::string_view animationName, bool ignoreMixing);

}  // namespace AnimationUtil
}  // namespace calverin
