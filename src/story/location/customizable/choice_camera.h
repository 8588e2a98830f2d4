// The camera of a choice that the story asks for: it frames the thing and those who stand by it as the window opens,
// and that view holds after the window has closed, until the story next moves the camera. A restore frames it again.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/math.h"
#include "base/object.h"

namespace calverin {

class IAnimation;
class IAnimationFactory;
class ICustomizableObject;
class ILocationCamera;
class IPlayerPrefs;
class ISceneViewController;

/// The last view that framed a choice is kept on the device, so that a restore puts the camera where play left it
/// though those in the room stand otherwise in their breath or their turn.
class ChoiceCamera final {
public:
    ChoiceCamera(ISceneViewController& sceneViewController, IAnimationFactory& animationFactory, IPlayerPrefs& prefs)
        : _sceneViewController(sceneViewController), _animationFactory(animationFactory), _prefs(prefs) {}

    /// `panel` is what each part of the window's panel covers, its buttons among them, in screen pixels from the
    /// bottom left. None without a location camera, or where the camera stands so already.
    Ref<IAnimation> Frame(const ICustomizableObject& object, std::span<const Rect> panel, std::string_view locationUid,
                          float seconds);
    /// The same at once, as the restore of a scene puts the camera where play left it: where the view kept for the
    /// choice was framed from the same view, there.
    void FrameAtOnce(const ICustomizableObject& object, std::span<const Rect> panel, std::string_view locationUid);

private:
    struct Framing {
        Ref<ILocationCamera> camera;
        Vec3 position;
        float zoom;
    };
    std::optional<Framing> FindFraming(const ICustomizableObject& object, std::span<const Rect> panel) const;
    /// The story's zoom, which its next move goes back to.
    static void HoldStoryZoom(const Framing& framing);
    /// What identifies a choice and the view that it was framed from.
    static std::string DescribeChoice(const ICustomizableObject& object, std::string_view locationUid,
                                      const ILocationCamera& camera);

    ISceneViewController& _sceneViewController;
    IAnimationFactory& _animationFactory;
    IPlayerPrefs& _prefs;
};

}  // namespace calverin
