/*
 * Turns an animation event's text into a loop on this object or on an object below it. The event
 * handler passes the text on, which is split at the dot, and a text that cannot be resolved
 * throws.
 */
#include "presentation/animation/play_animation_by_event.h"

#include "presentation/animation/animated.h"

namespace calverin {
namespace {

constexpr char kObjectNameSeparator = '.';

Ref<IAnimatedBehaviour> FindAnimatedChild(const SceneObject& parent, std::string_view name) {
    for (const Ref<IAnimatedBehaviour>& animated : parent.GetComponentsInChildren<IAnimatedBehaviour>()) {
        // Names need not be unique: the first match in the order of the component search wins.
        if (animated->name() == name) {
            return animated;
        }
    }
    return nullptr;
}

}  // namespace

void PlayAnimationByEvent::PlayChildLoopAnimation(std::string_view value) {
    const size_t separator = value.find(kObjectNameSeparator);
    // The first and last dots coincide when there is one, and both are `npos` when there is none.
    // "A.B.C" gives 1 and 3 and is refused.
    if (separator != value.rfind(kObjectNameSeparator)) {
        throw ArgumentException(
            Concat("Invalid input parameter: <", value, ">. Expected at most one separator symbol."), "value");
    }
    const bool namesChild = separator != std::string_view::npos;
    const Ref<IAnimatedBehaviour> animated =
        namesChild ? FindAnimatedChild(object(), value.substr(0, separator)) : GetComponent<IAnimatedBehaviour>();
    if (!animated) {
        throw ArgumentException(
            Concat("Scene object for <", value,
                   "> not found: it may be inactive, lack an animated component or not be a child."),
            "value");
    }
    // For "Lamp.Glow" the separator is at 4, so "Lamp" is looked up and "Glow" is played.
    animated->PlayLoop(namesChild ? value.substr(separator + 1) : value);
}

void PlayAnimationByEvent::OnAnimationEvent(const AnimationEvent& event, const AnimationClip& /*clip*/) {
    if (event.functionName == "PlayChildLoopAnimation") {
        PlayChildLoopAnimation(event.stringParameter);
    }
}

}  // namespace calverin
