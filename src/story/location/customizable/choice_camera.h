// The camera of a choice: one that the story asks for frames the thing and those who stand by it as the window opens,
// and that view holds after the window has closed, until the story next moves the camera; a restore frames it again.
// One that the player opens moves the camera only where the view hides some of the thing.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "base/object.h"
#include "platform/scene/routine.h"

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

    /// `panel` is what each part of the window's panel covers, its buttons among them, and whatever else of the
    /// screen lies over the room, in screen pixels from the bottom left. None without a location camera, or where the
    /// camera stands so already. `whereHidden`: only where the view does not show the thing whole, clear of the panel.
    Ref<IAnimation> Frame(const ICustomizableObject& object, std::span<const Rect> panel, std::string_view locationUid,
                          float seconds, bool whereHidden = false);
    /// The same at once, as the restore of a scene puts the camera where play left it: where the view kept for the
    /// choice was framed from the same view, there.
    void FrameAtOnce(const ICustomizableObject& object, std::span<const Rect> panel, std::string_view locationUid);
    /// Run while the window of a choice that `camera` has framed is open: on a screen of a new size the choice is
    /// framed again at once, from the view that it was framed from at the zoom that the camera keeps, as a start at
    /// that size frames it, by the rule that it was framed by. `panel` gives what the window's panel covers, as laid
    /// out for the new size.
    static Routine FollowScreen(ChoiceCamera camera, Ref<ICustomizableObject> object,
                                std::function<std::vector<Rect>()> panel, std::string locationUid);

private:
    struct Framing {
        Ref<ILocationCamera> camera;
        Vec3 position;
        float zoom;
    };
    /// Where the camera stood, and at what zoom, when the last choice was framed.
    struct View {
        Vec3 position;
        float zoom;
        bool whereHidden;
    };
    /// Where the camera stands now where `whereHidden` and the view shows the thing whole.
    std::optional<Framing> FindFraming(const ICustomizableObject& object, std::span<const Rect> panel,
                                       bool whereHidden) const;
    /// The story's zoom, which its next move goes back to.
    static void HoldStoryZoom(const Framing& framing);
    /// What identifies a choice and the view that it was framed from.
    static std::string DescribeChoice(const ICustomizableObject& object, std::string_view locationUid,
                                      const ILocationCamera& camera);
    /// Keeps the framing on the device, with the choice and the view that it was framed from.
    void KeepFraming(const ICustomizableObject& object, std::string_view locationUid, const Framing& framing);

    ISceneViewController& _sceneViewController;
    IAnimationFactory& _animationFactory;
    IPlayerPrefs& _prefs;
    std::optional<View> _framedFrom;
};

}  // namespace calverin
