/*
 * Plays one named skeletal animation on one view and puts back what it changed around it. The
 * chained setters only fill `_use`; DoExecute then checks it, takes a view if a template was
 * given, starts the sound, changes the sorting layer, attaches the followers and starts playback.
 * The result arrives in OnPlayed, and OnComplete undoes the layer and the followers before it lets
 * the view go. DoManagedDispose empties `_use`, so a pooled instance starts its next use with no
 * settings left over.
 */
#include "match3/view/animation/core/customizable_animation.h"

#include "localization/lang.h"
#include "match3/view/animation/core/sorting_layers.h"
#include "match3/view/factories/gameplay_view_factory.h"
#include "match3/view/sound/gameplay_sound_factory.h"
#include "presentation/animation/animation_util.h"
#include "presentation/scene/elements/game_object_extension.h"
#include "presentation/skeletal/followers/bone_follower.h"
#include "presentation/skeletal/manual_update_animation.h"

namespace calverin {

using CustomizableChain = GameplayCustomizableAnimation::Chain;

// The values are matched to the fields by position. Scale and rotation are both Vec3, so a swap
// would still compile. Free writes them back with the matching setters: world position, local
// scale, Euler angles.
BoneFollowerOriginalViewParams BoneFollowerOriginalViewParams::Of(const SceneObject& view) {
    return {view.position(), view.localScale(), view.eulerAngles(), AnimationUtil::GetAlpha(view)};
}

std::string BoneFollowerOriginalViewParams::ToString() const {
    return Concat("BoneFollowerOriginalViewParams{position=", position, ", scale=", scale, ", rotation=", rotation,
                  ", alpha=", alpha, "}");
}

GameplayCustomizableAnimation::GameplayCustomizableAnimation(IObjectManager& objectManager,
                                                             IGameplayViewFactory& viewFactory,
                                                             IGameplaySoundFactory& soundFactory)
    : _objectManager(objectManager), _viewFactory(viewFactory), _soundFactory(soundFactory) {}

// The component lookup runs before the other overload is entered, so a view without an
// IGameplayAnimatedView is reported ahead of a target that is already set.
CustomizableChain GameplayCustomizableAnimation::SetTarget(const Ref<SceneObject>& animatedObject) {
    return SetTarget(animatedObject, RequireComponent<IGameplayAnimatedView>(animatedObject));
}

CustomizableChain GameplayCustomizableAnimation::SetTarget(Ref<SceneObject> animatedObject,
                                                           Ref<IGameplayAnimatedView> animatedView) {
    CheckNoTarget();
    Require(animatedObject, "animatedObject");
    SetAnimatedView(std::move(animatedObject), Require(std::move(animatedView), "animatedView"));
    return Self(this);
}

CustomizableChain GameplayCustomizableAnimation::SetTarget(const Asset& asset, Ref<SceneObject> parentGo,
                                                           const Vec3& position, std::optional<Vec3> scale,
                                                           std::optional<Vec3> rotation) {
    CheckNoTarget();
    // Only the recipe is kept. The view is taken in DoExecute, so an animation that is never
    // played takes none.
    _use.viewTemplate = ViewTemplate{asset, Require(std::move(parentGo), "parentGo"), position, scale, rotation};
    return Self(this);
}

CustomizableChain GameplayCustomizableAnimation::SetAnimation(std::string_view name, bool ignoreMixing, bool loop) {
    // An empty name must not get in, because DoExecute reads an empty name as "no animation was
    // set".
    _use.animationName = RequireNotEmpty(name, "name");
    _use.ignoreMixing = ignoreMixing;
    _use.loop = loop;
    return Self(this);
}

CustomizableChain GameplayCustomizableAnimation::SetAnimation(std::string_view name, AnimationId animationId,
                                                              bool ignoreMixing, bool loop) {
    // None stands for "no id" in PlaySound and Describe, so it cannot be passed as a real one.
    if (animationId == AnimationId::None) {
        ThrowInvalidEnum("animationId", animationId);
    }
    _use.animationId = animationId;
    return SetAnimation(name, ignoreMixing, loop);
}

CustomizableChain GameplayCustomizableAnimation::SetAnimation(AnimationId animationId, int variation, bool ignoreMixing,
                                                              bool loop) {
    // Any negative variation means the plain name, while 0 counts as a variation: Appear with 0
    // plays "Appear_0". The stored number is used again only in the failure text.
    _use.variation = variation;
    const std::string name = variation < 0 ? EnumName(animationId) : Concat(animationId, "_", variation);
    return SetAnimation(name, animationId, ignoreMixing, loop);
}

CustomizableChain GameplayCustomizableAnimation::SetTargetSortingGroup(std::string_view layer,
                                                                       std::optional<int> sortingOrder) {
    // DoExecute and OnComplete test whether the layer has a name to decide if sorting is touched
    // at all, so the name may not be empty.
    _use.layer = {std::string(RequireNotEmpty(layer, "layer")), sortingOrder};
    return Self(this);
}

CustomizableChain GameplayCustomizableAnimation::ReleaseAfterPlay(bool resetTransformOnRelease) {
    _use.releaseAfterPlay = true;
    _use.resetTransformOnRelease = resetTransformOnRelease;
    return Self(this);
}

// Works only on a view that is still held at the end. One that has been released is out of reach
// by then, and its transform is governed by ReleaseAfterPlay.
CustomizableChain GameplayCustomizableAnimation::ResetAfterPlay(bool resetScale, bool resetAlpha) {
    _use.resetScaleOnComplete = resetScale;
    _use.resetAlphaOnComplete = resetAlpha;
    return Self(this);
}

CustomizableChain GameplayCustomizableAnimation::SetSound(SoundEffect soundEffect,
                                                          SoundEffectParams soundEffectParams) {
    // PlaySound takes None as "nothing chosen" and falls back to the sound coupled to the
    // animation id, so None cannot be used here to ask for silence.
    if (soundEffect == SoundEffect::None) {
        ThrowInvalidEnum("soundEffect", soundEffect);
    }
    _use.soundEffect = soundEffect;
    _use.soundParams = soundEffectParams;
    return Self(this);
}

CustomizableChain GameplayCustomizableAnimation::SetBoneFollowers(std::vector<BoneFollowerParams> boneFollowers) {
    // The whole list is checked before it is stored, so a throw leaves the earlier list in place.
    // A second call replaces the list and does not add to it.
    for (const BoneFollowerParams& follower : boneFollowers) {
        RequireNotEmpty(follower.boneName, "boneName");
        Require(follower.elementView, "elementView");
    }
    _use.boneFollowers = std::move(boneFollowers);
    return Self(this);
}

CustomizableChain GameplayCustomizableAnimation::MarkAsAnimationCanInterrupted() {
    MarkAsCanInterrupted();
    return Self(this);
}

void GameplayCustomizableAnimation::DoExecute() {
    // Fails before anything has been touched. `hasStarted` stays false, which keeps OnComplete
    // from restoring a sorting layer that was never read.
    if (!hasTarget() || _use.animationName.empty()) {
        FailWith(AnimationErrorCode::TASK_SET_UP_INCORRECTLY, Describe("incorrect setup"),
                 Lang::animationErrorTaskSetUpIncorrectly);
        return;
    }
    // Has to come first: the sound lookup, the sorting layer and the followers all dereference
    // `animatedObject`, which is null until the template has become a view.
    if (_use.viewTemplate) {
        TakeView();
    }
    PlaySound();
    if (_use.layer.name) {
        // Read before the change, or OnComplete would put back the animation's own layer.
        _use.initialLayer = GetSortingLayer(*_use.animatedObject);
        _objectManager.SetSortingLayer(_use.animatedObject, _use.layer);
    }
    for (const BoneFollowerParams& follower : _use.boneFollowers) {
        FollowBone(*follower.elementView, *_use.animatedObject, follower.boneName);
    }
    // Set before playback begins, so that an end reached inside Play still finds it true and
    // undoes the layer and the followers.
    _use.hasStarted = true;
    Play();
}

void GameplayCustomizableAnimation::DoInterrupt() {
    // With a template there is no animated view until DoExecute has taken one.
    if (_use.animatedView) {
        _use.animatedView->Stop();
    }
}

// The order matters. Layer and followers are undone while `animatedObject` is still set, since
// ReleaseView clears it. ResetView comes last and so skips a view that has just been released.
void GameplayCustomizableAnimation::OnComplete() {
    if (_use.hasStarted) {
        if (_use.layer.name) {
            _objectManager.SetSortingLayer(_use.animatedObject, _use.initialLayer);
        }
        for (const BoneFollowerParams& follower : _use.boneFollowers) {
            Free(follower);
        }
    }
    PoolableEventAnimation::OnComplete();
    // The relay is cut before the view can go back to the factory, so that events of its next use
    // do not reach the listeners of this animation.
    SetEventDispatcher(nullptr);
    ReleaseView();
    ResetView();
}

void GameplayCustomizableAnimation::DoManagedDispose() {
    // Covers an animation that was set up with ReleaseAfterPlay but never completed. After
    // OnComplete the pointer is already null and this does nothing.
    ReleaseView();
    _use = {};
}

void GameplayCustomizableAnimation::CheckNoTarget() const {
    // A template counts as a target too, so the two kinds cannot be combined.
    if (hasTarget()) {
        throw InvalidOperationException("Target already set");
    }
}

void GameplayCustomizableAnimation::SetAnimatedView(Ref<SceneObject> animatedObject,
                                                    Ref<IGameplayAnimatedView> animatedView) {
    _use.animatedObject = std::move(animatedObject);
    _use.animatedView = std::move(animatedView);
    // Uses the member, because the parameter has been moved from by now.
    SetEventDispatcher(_use.animatedView);
    // A missing component is only logged; setup goes on.
    if (!_use.animatedObject->GetComponent<IManualUpdateAnimation>()) {
        LogError("Gameplay animated view requires manual update skeleton animation!");
    }
}

void GameplayCustomizableAnimation::TakeView() {
    const ViewTemplate& source = *_use.viewTemplate;
    const Ref<SceneObject> view = _viewFactory.GetElementView(source.asset, source.parent, Vec3(0));
    // The view is requested at zero and then placed in world space. Rotation and scale are set
    // only when the template names them; otherwise the view keeps what it came with.
    view->setPosition(source.position);
    if (source.rotation) {
        view->setEulerAngles(*source.rotation);
    }
    if (source.scale) {
        view->setLocalScale(*source.scale);
    }
    // Goes round SetTarget, whose check would throw here because the template itself already
    // counts as a target.
    SetAnimatedView(view, RequireComponent<IGameplayAnimatedView>(view));
    // Overrides an earlier choice in the chain: a view taken here is released with its transform
    // reset, even after ReleaseAfterPlay(false).
    ReleaseAfterPlay(true);
}

void GameplayCustomizableAnimation::PlaySound() {
    // A sound set explicitly wins. Without one, the animation id looks up the coupled sound, which
    // replaces both the effect and its parameters. With neither sound nor id, nothing is played.
    CoupledSound sound{_use.soundEffect, _use.soundParams};
    if (sound.soundEffect == SoundEffect::None && _use.animationId != AnimationId::None) {
        sound = GetCorrespondingSoundEffect(*_use.animatedObject, _use.animationId);
    }
    if (sound.soundEffect != SoundEffect::None) {
        _soundFactory.PlaySoundEffect(sound.soundEffect, sound.soundEffectParams.runAtSameTimeLimit());
    }
}

void GameplayCustomizableAnimation::Play() {
    // Local copies, because the lambda captures by reference and `_use` may be emptied if the
    // animation ends and is disposed during the call.
    const Ref<IGameplayAnimatedView> view = _use.animatedView;
    const std::string name = _use.animationName;
    PlayOrFailAsRefused(
        [&] {
            // PlayLoop is given no callback, so OnPlayed is never reached from a loop and nothing
            // here makes it succeed.
            if (_use.loop) {
                view->PlayLoop(name, 1, _use.ignoreMixing);
            } else {
                view->Play(name, Bind<&GameplayCustomizableAnimation::OnPlayed>(this), 1, _use.ignoreMixing);
            }
        },
        [this](int) { return Describe("exception"); });
}

void GameplayCustomizableAnimation::OnPlayed(const Result& result) {
    // A result that arrives after the animation has left its working phase is dropped, since it
    // must not end a second time.
    if (!isWorkingPhase()) {
        return;
    }
    if (result.error()) {
        FailWith(AnimationErrorCode::PLAY_FAILED_UNKNOWN, Describe("playback error"), Lang::animationErrorPlayFailedMsg,
                 result.error());
    } else {
        Succeed();
    }
}

void GameplayCustomizableAnimation::Free(const BoneFollowerParams& follower) const {
    SceneObject& view = *follower.elementView;
    // The follower is either removed at once, or kept but told to disable itself on late update
    // and cut off from its skeleton.
    if (!follower.isRemoveOnLateUpdate) {
        RemoveBoneFollower(view);
    } else if (const auto component = view.GetComponent<SkeletalBoneFollower>()) {
        component->isDisableOnLateUpdate = true;
        component->setSkeletonRenderer(nullptr);
    }
    // Written after the bone has been let go, as a follower that is still attached could move the
    // view again. Without stored values the view stays where it is.
    if (const auto& original = follower.bfOriginalViewParams) {
        view.setPosition(original->position);
        view.setEulerAngles(original->rotation);
        view.setLocalScale(original->scale);
        // The default of -1 skips this step, while 0, fully transparent, is restored.
        if (original->alpha > -1 && !AnimationUtil::SetAlpha(view, original->alpha)) {
            LogError("Restore original alpha failed!", "OnComplete");
        }
    }
}

void GameplayCustomizableAnimation::ReleaseView() {
    if (!_use.releaseAfterPlay || !_use.animatedObject) {
        return;
    }
    // The pointer is cleared before the release, so OnComplete and a later disposal can both come
    // here and the view is still given back once.
    const Ref<SceneObject> view = std::exchange(_use.animatedObject, nullptr);
    // Done before the view is handed over, while it still belongs to this animation.
    if (_use.resetTransformOnRelease) {
        view->setPosition(Vec3(0));
        view->setEulerAngles(Vec3(0));
        view->setLocalScale(Vec3(1));
    }
    _viewFactory.ReleaseElementView(view);
}

// Sets scale and alpha to 1, whatever they were before the animation.
void GameplayCustomizableAnimation::ResetView() {
    if (_use.animatedObject && _use.resetScaleOnComplete) {
        _use.animatedObject->setLocalScale(Vec3(1));
    }
    if (_use.animatedObject && _use.resetAlphaOnComplete) {
        AnimationUtil::SetAlpha(*_use.animatedObject, 1);
    }
}

// Also called when setup was incomplete, so the view, the layer and the id may each be missing.
std::string GameplayCustomizableAnimation::Describe(std::string_view reason) const {
    const std::string id =
        _use.animationId == AnimationId::None ? "" : Concat(" (<", _use.animationId, ", ", _use.variation, ">)");
    return Concat("Play animation <", _use.animationName, "> ", id, " on animated view <",
                  _use.animatedObject ? _use.animatedObject->name() : "null", "> at <", _use.layer.name.value_or(""),
                  "> failed due to ", reason, ".");
}

}  // namespace calverin
