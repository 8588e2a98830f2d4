// The cloud in which a character speaks on the location. It follows the speaker, keeps its size on the screen and stays
// clear of the HUD.
#pragma once

#include <span>
#include <vector>

#include "story/location/location_views.h"

namespace calverin {

class IIsoWorld;
class UIRichText;

/// Where the lower left corner of a cloud that would like to lie at `wanted` goes: into the bounds, and from there out
/// of each obstacle in turn by the shortest way.
Vec2 FitSpeechCloud(const Rect& wanted, const Rect& bounds, std::span<const Rect> obstacles);

/// As `FitSpeechCloud`, for a cloud that rises from the speaker's `head`: where the bounds hold it down onto the head,
/// below where it would lie, it stands beside the head instead, on the side it grows to where it fits, else on the
/// other. Where it fits on neither side, it stays where the bounds hold it.
///
/// It keeps off the `faces` of those who listen, where it can: where it would lie over one, it grows to the other
/// side of the speaker instead, placed there as above, if that lies over none or over less of them. The speaker's own
/// face, the lower half of the `head`, weighs before theirs: a side that lies over more of it is never taken.
Vec2 FitSpeechCloudBesideHead(const Rect& wanted, const Rect& bounds, std::span<const Rect> obstacles, const Rect& head,
                              std::span<const Rect> faces = {});

/// Its pivot, and those of its tail and body, are their lower left corners, and the tail's tip is in its own.
/// Fields: label, transform, tailTransform, cloudTransform, cloudBgTransform, tailOffset (the tail's inset from the
/// side, and its overlap with the body).
class UILocationSpeechCloud final : public UIComponent, public IUILocationSpeechCloud {
public:
    static constexpr float kUpOffset = 0.15f;
    static constexpr float kSideOffset = 0.375f;

    static void DescribeFields(FieldList& fields);

    Ref<UITransformComponent> transformComponent() const override { return _transform; }
    void Setup(Ref<ISceneView> sceneView, Ref<ILocationCamera> locationCamera, Ref<IIsoCharacterView> characterView,
               Ref<IUISpeechCloudPositionLimiter> speechCloudPositionLimiter, const std::string& phrase) override;
    void Clear() override;

private:
    /// In the world.
    struct Speaker {
        Vec2 center;
        /// What the tail points at.
        Vec2 anchor;
        float top;
        /// The sides of the figure's box on the screen.
        float left;
        float right;
        bool hasDialogPoint;
    };

    void OnLateUpdate() override;
    void DoManagedDispose() override;

    Speaker LocateSpeaker(const IIsoWorld& world) const;
    /// Fills `_faces` with those of the others who show on the location.
    void LocateFaces(const IIsoWorld& world);
    void PlaceTail(float worldX, bool isLeft, bool isUp);

    Vec2 _tailOffset{4.5f, 2.16f};
    Ref<UIRichText> _label;
    Ref<UITransformComponent> _transform;
    Ref<RectTransform> _tailTransform;
    Ref<RectTransform> _cloudTransform;
    Ref<RectTransform> _cloudBgTransform;

    // A pooled cloud outlives the locations that it has been on.
    Weak<ISceneView> _sceneView;
    Weak<ILocationCamera> _locationCamera;
    Weak<IIsoCharacterView> _characterView;
    Weak<IUISpeechCloudPositionLimiter> _speechCloudPositionLimiter;
    /// The other characters on the location, who listen, and their faces on the screen, found again every frame.
    std::vector<Weak<IIsoCharacterView>> _listeners;
    std::vector<Rect> _faces;
};

}  // namespace calverin
