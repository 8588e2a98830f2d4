// The camera of a choice that the story asks for: it frames the thing and those who stand by it as the window opens,
// and goes back to where the story had it as the window closes, so that the scene stands as a restore rebuilds it.
#pragma once

#include <optional>
#include <span>

#include "base/math.h"
#include "base/object.h"

namespace calverin {

class IAnimation;
class IAnimationFactory;
class ICustomizableObject;
class ILocationCamera;
class ISceneViewController;

class ChoiceCamera final {
public:
    ChoiceCamera(ISceneViewController& sceneViewController, IAnimationFactory& animationFactory)
        : _sceneViewController(sceneViewController), _animationFactory(animationFactory) {}

    /// `panel` is what each part of the window's panel covers, its buttons among them, in screen pixels from the
    /// bottom left. None without a location camera, or where the camera stands so already.
    Ref<IAnimation> Frame(const ICustomizableObject& object, std::span<const Rect> panel, float seconds);
    /// None where the framing left the camera as it was.
    Ref<IAnimation> GoBack(float seconds);

private:
    /// None where the camera stands so already.
    Ref<IAnimation> Motion(const Ref<ILocationCamera>& camera, const Vec3& position, float zoom, float seconds);

    ISceneViewController& _sceneViewController;
    IAnimationFactory& _animationFactory;
    struct Before {
        Weak<ILocationCamera> camera;
        Vec3 position;
        float zoom;
    };
    std::optional<Before> _before;
};

}  // namespace calverin
