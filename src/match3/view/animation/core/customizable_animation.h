// The general-purpose board animation: one skeletal animation on one view, with whatever goes with it.
//
//   factory.CreateCustomizable()->SetTarget(view)->SetAnimation(AnimationId::Appear)->SetTargetSortingGroup(layer, 0);
#pragma once

#include <optional>
#include <vector>

#include "app/engine/object_manager.h"
#include "match3/model/animation_id.h"
#include "match3/view/animation/core/event_animation.h"
#include "presentation/audio/sound_effect_params.h"
#include "presentation/views/view_properties.h"
#include "resources/asset.h"
#include "resources/sound_effect.h"

namespace calverin {

class IGameplaySoundFactory;
class IGameplayViewFactory;

/// How a view stood before it followed a bone.
struct BoneFollowerOriginalViewParams {
    /// As the view stands now.
    static BoneFollowerOriginalViewParams Of(const SceneObject& view);

    Vec3 position{0};
    Vec3 scale{1};
    Vec3 rotation{0};
    /// -1 or less is not restored.
    float alpha = -1;

    bool operator==(const BoneFollowerOriginalViewParams&) const = default;
    std::string ToString() const;
};

struct BoneFollowerParams {
    Ref<SceneObject> elementView;
    std::string boneName;
    /// Leaves the view where the bone last put it, instead of letting it take one more step.
    bool isRemoveOnLateUpdate = false;
    std::optional<BoneFollowerOriginalViewParams> bfOriginalViewParams{};
};

/// However it ends, it puts back the sorting group and the followers, and releases a view that is its to release.
class GameplayCustomizableAnimation final : public PoolableEventAnimation, public IGameObjectContainer {
public:
    using Chain = Ref<GameplayCustomizableAnimation>;
    static constexpr int kNoVariation = -1;

    using Inject = Deps<IObjectManager, IGameplayViewFactory, IGameplaySoundFactory>;
    GameplayCustomizableAnimation(IObjectManager& objectManager, IGameplayViewFactory& viewFactory,
                                  IGameplaySoundFactory& soundFactory);

    /// The target is set once: a view that exists, by default with the animated view that it must carry...
    Chain SetTarget(const Ref<SceneObject>& animatedObject);
    Chain SetTarget(Ref<SceneObject> animatedObject, Ref<IGameplayAnimatedView> animatedView);
    /// ...or a template, of which a view is taken at the start and released at the end. `position` is in the world.
    Chain SetTarget(const Asset& asset, Ref<SceneObject> parentGo, const Vec3& position, std::optional<Vec3> scale = {},
                    std::optional<Vec3> rotation = {});

    /// A loop ends only by an interruption. The id finds the sound that the view couples to the animation.
    Chain SetAnimation(std::string_view name, bool ignoreMixing = true, bool loop = false);
    Chain SetAnimation(std::string_view name, AnimationId animationId, bool ignoreMixing = true, bool loop = false);
    /// Named "Appear", or with a variation "Appear_2".
    Chain SetAnimation(AnimationId animationId, int variation = kNoVariation, bool ignoreMixing = true,
                       bool loop = false);

    Chain SetTargetSortingGroup(std::string_view layer, std::optional<int> sortingOrder = {});
    /// Also when the animation is disposed without having played.
    Chain ReleaseAfterPlay(bool resetTransformOnRelease);
    Chain ResetAfterPlay(bool resetScale, bool resetAlpha);
    Chain SetSound(SoundEffect soundEffect, SoundEffectParams soundEffectParams = {});
    Chain SetBoneFollowers(std::vector<BoneFollowerParams> boneFollowers);
    Chain MarkAsAnimationCanInterrupted();

    Ref<SceneObject> GetGameObject() const override { return _use.animatedObject; }

private:
    struct ViewTemplate {
        Asset asset;
        Ref<SceneObject> parent;
        Vec3 position;
        std::optional<Vec3> scale;
        std::optional<Vec3> rotation;
    };

    /// All that is forgotten between two uses.
    struct Use {
        std::optional<ViewTemplate> viewTemplate;
        Ref<SceneObject> animatedObject;
        Ref<IGameplayAnimatedView> animatedView;
        std::string animationName;
        AnimationId animationId = AnimationId::None;
        int variation = kNoVariation;
        bool ignoreMixing = true;
        bool loop = false;
        SortingLayer layer;
        SortingLayer initialLayer;
        SoundEffect soundEffect = SoundEffect::None;
        SoundEffectParams soundParams;
        std::vector<BoneFollowerParams> boneFollowers;
        bool hasStarted = false;
        bool releaseAfterPlay = false;
        bool resetTransformOnRelease = false;
        bool resetScaleOnComplete = false;
        bool resetAlphaOnComplete = false;
    };

    void DoExecute() override;
    void DoInterrupt() override;
    void OnComplete() override;
    void DoManagedDispose() override;

    bool hasTarget() const { return _use.animatedObject || _use.viewTemplate; }
    void CheckNoTarget() const;
    void SetAnimatedView(Ref<SceneObject> animatedObject, Ref<IGameplayAnimatedView> animatedView);
    void TakeView();
    void PlaySound();
    void Play();
    void OnPlayed(const Result& result);
    void Free(const BoneFollowerParams& follower) const;
    void ReleaseView();
    void ResetView();
    std::string Describe(std::string_view reason) const;

    IObjectManager& _objectManager;
    IGameplayViewFactory& _viewFactory;
    IGameplaySoundFactory& _soundFactory;
    Use _use;
};

}  // namespace calverin
