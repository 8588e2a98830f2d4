// What the animations of the level's windows all do with their parts.
#pragma once

#include "base/delegate.h"
#include "ui/animation/elements/ui_skeletal_animated.h"

namespace calverin {

/// Names the flag of `Play` and `PlayLoop`.
inline constexpr bool kWithoutMixing = true;
inline constexpr Vec2 kReferenceCanvasSize{1920, 1080};

/// Of the screen that the part is shown on, in canvas units.
Vec2 CanvasSizeOf(const UIComponent& part);
/// An offset that is given for the reference canvas, stretched to the part's.
Vec3 OnCanvasOf(const UIComponent& part, Vec2 offset);

/// Plays the animation, and then loops "Idle" unless another has taken over. Any other failure is logged after
/// `failurePrefix`.
void PlayThenIdle(const Ref<IUIAnimated>& part, std::string_view animationName,
                  std::string failurePrefix = "Animation failed: ");
/// Makes the part visible, and plays the animation from a clean pose.
void Reveal(IUIAnimated& part, std::string_view animationName);
/// Stops the part and makes it invisible.
void PutAway(IUIAnimated& part);

}  // namespace calverin
