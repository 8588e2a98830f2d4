/*
 * Animates the popup of a won level in three parts: the opening, the arrival of the result and the
 * closing. All three work on the parts of one window, and the opening and the closing put back
 * what they moved, for a later showing. Building a timeline can already move parts, so rest
 * positions are read first. The result and the closing each run two strands of independent length
 * and go on when the second one ends, through NoteEnd.
 */
#include "game/level/windows/complete/stage_animations.h"

#include "core/feature/common_task_factory.h"
#include "game/level/windows/level_animation_factory.h"
#include "game/level/windows/part_motions.h"
#include "presentation/animation/tween/common_tweens.h"
#include "presentation/animation/tween/path_tween.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/scene/bezier/bezier_path.h"
#include "ui/animation/effects/ui_tweens.h"
#include "ui/framework/components/ui_transform_component.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/controller/ui_task_factory.h"
#include "ui/framework/covers/covers.h"
#include "ui/framework/views/hud_views.h"
#include "ui/framework/views/screen_views.h"
#include "ui/framework/views/user_interface_view.h"

namespace calverin {
namespace {

constexpr float kHideLevelCompleteSoundDelaySeconds = 0.5f;
constexpr float kRewardSoundDelaySeconds = 0.7f;
/// The width of the final coin counter for which the flight of the prize coins is drawn.
constexpr float kReferenceCounterWidth = 414;

// The point is taken at height 0 and the character's own y is added, so the slide in and out stays
// level.
Vec3 OffstageLeft(const UITransformComponent& character) {
    return OnCanvasOf(character, {-1168, 0}) + Vec3(0, character.position().y, 0);
}

void SetAlphas(std::initializer_list<Ref<IAlphaObject>> parts, float alpha) {
    for (const Ref<IAlphaObject>& part : parts) {
        part->setAlpha(alpha);
    }
}

void SetFlatScale(IUIComponent& part, float scale) {
    part.setScaleX(scale);
    part.setScaleY(scale);
}

}  // namespace

// The opening

OpenLevelCompleteWindowAnimation::OpenLevelCompleteWindowAnimation(IUIAnimationFactory& animationFactory,
                                                                   IAudioController& audioController,
                                                                   ICommonTaskFactory& commonTaskFactory,
                                                                   LevelAnimationFactory& levelAnimations)
    : EndLevelAnimation(animationFactory),
      _audioController(audioController),
      _commonTaskFactory(commonTaskFactory),
      _levelAnimations(levelAnimations) {}

void OpenLevelCompleteWindowAnimation::Setup(Ref<UIEndLevelPopupWindow> window, int coins) {
    _coins = coins;
    SetupComplete(std::move(window));
}

void OpenLevelCompleteWindowAnimation::DoExecuteIfSetup() {
    // Read before the timelines are built, since building them already puts the plate and the
    // character off stage.
    _platePosition = parts().plateTransform->position();
    _characterPosition = parts().characterTransform->position();
    SetAlphas({parts().startCoinsAnimation, parts().effectAnimation, parts().walletFrontAnimation,
               parts().walletBackAnimation, parts().walletLabelTransform, parts().coverTransform},
              0);
    const Ref<Sequence> timeline = Make<Sequence>()
                                       ->Insert(0, CharacterTimeline())
                                       ->InsertCallback(0.5f, Bind<&OpenLevelCompleteWindowAnimation::ShowWallet>(this))
                                       ->Insert(0, PlateTimeline());
    // The animation ends when all three strands have ended. The wait for the event starts together
    // with the timeline, before PourCoins plays the skeleton that sends it, so the event is not
    // missed. After it, the wallet takes the coins.
    ExecuteChildTaskAndComplete(_commonTaskFactory.Parallels({
        _commonTaskFactory.Sequence({
            animationFactory().CreateWaitForEvent(parts().startCoinsAnimation, kCoinsFlownEvent),
            _levelAnimations.CreateEndLevelPopupWindowWalletAnimation(window(), _coins),
        }),
        _commonTaskFactory.Sequence({
            animationFactory().CreateDelay(kHideLevelCompleteSoundDelaySeconds),
            _audioController.CreatePlaySoundEffect(SoundEffect::HideLevelComplete),
        }),
        Animate(timeline),
    }));
}

Ref<Tween> OpenLevelCompleteWindowAnimation::CharacterTimeline() {
    static constexpr const char* kCheer = "LevelCompleteStart";
    const Ref<UITransformComponent>& character = parts().characterTransform;
    // Holds the first pose of the cheer while the character slides in; the cheer plays from 0.92 s
    // on, after 0.62 s of waiting and 0.3 s of moving.
    parts().characterAnimation->SetAnimationPosition(kCheer, 0);
    character->setPosition(OffstageLeft(*character));
    return Make<Sequence>()
        ->AppendInterval(0.62f)
        ->Append(DoMove(character, _characterPosition, 0.3f))
        ->AppendCallback([animation = parts().characterAnimation] { PlayThenIdle(animation, kCheer); });
}

// The plate drops 70 past its place, springs back to 16 above it and settles after 0.37 + 0.26 +
// 0.1 = 0.73 s, when the coins pour. The label then fades for 0.7 s, the plate dips by 100 and
// leaves upwards, and the cover comes in last, until 2.22 s.
Ref<Tween> OpenLevelCompleteWindowAnimation::PlateTimeline() {
    const Ref<UITransformComponent>& plate = parts().plateTransform;
    const Vec3 above = OnCanvasOf(*plate, {0, 1217});
    plate->setPosition(above);
    return Make<Sequence>()
        ->Append(DoMove(plate, _platePosition - Vec3(0, 70, 0), 0.37f))
        ->Append(DoMove(plate, _platePosition + Vec3(0, 16, 0), 0.26f))
        ->Append(DoMove(plate, _platePosition, 0.1f))
        ->AppendCallback(Bind<&OpenLevelCompleteWindowAnimation::PourCoins>(this))
        ->Append(DoAlpha(parts().labelTransform, 0, 0.7f))
        ->Append(DoMove(plate, _platePosition - Vec3(0, 100, 0), 0.2f))
        ->Append(DoMove(plate, above, 0.26f))
        ->Append(DoAlpha(parts().coverTransform, 1, 0.33f));
}

void OpenLevelCompleteWindowAnimation::ShowWallet() {
    parts().walletFrontAnimation->Play(WalletAnimationId::kAppear, WhileWorking([this] { OnWalletAppeared(); }), 1,
                                       kWithoutMixing);
    parts().walletFrontAnimation->setAlpha(1);
}

void OpenLevelCompleteWindowAnimation::OnWalletAppeared() {
    // Nonzero means that a wallet animation took over while the wallet was still appearing; going
    // idle now would cut it off.
    if (window()->walletPlayer() == 0) {
        parts().walletFrontAnimation->PlayLoop(WalletAnimationId::kIdleFront);
        parts().walletBackAnimation->SetAnimationPosition(WalletAnimationId::kCoinsInBack, 1);
        parts().walletBackAnimation->setAlpha(1);
    }
}

void OpenLevelCompleteWindowAnimation::PourCoins() {
    // OnComplete leaves the coins inactive, so a later showing has to activate them before
    // playing.
    parts().effectAnimation->SetActive(true);
    parts().startCoinsAnimation->SetActive(true);
    Reveal(*parts().startCoinsAnimation, CoinsAnimationId::kStart);
    Reveal(*parts().effectAnimation, "StartCoinsEffect");
}

// By now the plate is above the canvas and the label is transparent. They go back because the next
// showing takes the positions it finds as the places to land on.
void OpenLevelCompleteWindowAnimation::OnComplete() {
    parts().startCoinsAnimation->SetActive(false);
    parts().characterTransform->setPosition(_characterPosition);
    parts().plateTransform->setPosition(_platePosition);
    parts().labelTransform->setAlpha(1);
    Animation::OnComplete();
}

// The result

EndLevelResultAnimation::EndLevelResultAnimation(IUIAnimationFactory& animationFactory,
                                                 IAudioController& audioController,
                                                 ICommonTaskFactory& commonTaskFactory, IUIController& uiController,
                                                 UITaskFactory& uiTaskFactory)
    : EndLevelAnimation(animationFactory),
      _audioController(audioController),
      _commonTaskFactory(commonTaskFactory),
      _uiController(uiController),
      _uiTaskFactory(uiTaskFactory) {}

const LocationScreenUIView& EndLevelResultAnimation::hud() const {
    return *_uiController.uiView()->locationScreen()->uiView();
}

Ref<ITask> EndLevelResultAnimation::CreateShowHideHud(bool show, std::string_view caller) const {
    return _uiTaskFactory.CreateShowHideLocationElements(&_uiController, GetReason({}, caller),
                                                         ScreenUIElementType::LocationScreenTop, show, false);
}

void EndLevelPopupWindowStageCompleteAnimation::DoExecuteIfSetup() {
    HideResult();
    PlayThenIdle(parts().characterAnimation, "LevelCompleteReward");
    DismissWallet();
    // The cover takes 0.6 s, but the sound is due at 0.7 s and WithSound waits for both, so
    // OnCoverAnimationComplete follows after 0.7 s.
    ExecuteChildTask(WithSound(Animate(CoverTimeline()), SoundEffect::ShowLevelCompleteReward),
                     WhileWorking([this] { OnCoverAnimationComplete(); }));
}

// Sets the values that ResultTimeline starts from: the label grows from 0, and the glow shrinks
// from 1.6 to 1 as it fades in.
void EndLevelPopupWindowStageCompleteAnimation::HideResult() {
    SetAlphas({parts().starDisappearEffect, parts().starsAnimation, parts().labelExcellentTransform,
               parts().glowAnimation, parts().coinWithCounterTransform, parts().continueButtonTransform,
               parts().starsCounterTransform, parts().coinsInPanelAnimation},
              0);
    parts().labelExcellentTransform->setScale(Vec3(0));
    SetFlatScale(*parts().glowAnimation, 1.6f);
}

void EndLevelPopupWindowStageCompleteAnimation::DismissWallet() {
    UISkeletalAnimated& front = *parts().walletFrontAnimation;
    front.Play(WalletAnimationId::kDisappear, WhileWorking([&front] { front.setAlpha(0); }));
    front.setAlpha(1);
    parts().walletBackAnimation->setAlpha(0);
    parts().walletCoinInEffectAnimation->setAlpha(0);
    parts().walletCounterEffectAnimation->setAlpha(0);
}

Ref<Tween> EndLevelPopupWindowStageCompleteAnimation::CoverTimeline() const {
    const Ref<Sequence> timeline = Make<Sequence>()->AppendInterval(0.3f);
    const Ref<UITransformComponent>& cover = hud().cover()->transformComponent();
    // Without a cover component, an equal pause keeps the step at 0.6 s.
    if (!cover) {
        return timeline->AppendInterval(0.3f);
    }
    cover->setAlpha(0);
    return timeline->Append(DoAlpha(cover, 1, 0.3f));
}

// Starts two strands that may end in either order: the star, which stays in its idle loop once it
// has appeared, and the top bar with the result, 0.33 s later. The animation succeeds when both
// are done.
void EndLevelPopupWindowStageCompleteAnimation::OnCoverAnimationComplete() {
    UISkeletalAnimated& star = *parts().starsAnimation;
    const Action onStarAppeared = WhileWorking([this, &star] {
        star.PlayLoop(StarAnimationId::kIdle, 1, kWithoutMixing);
        SucceedAtSecondEnd();
    });
    star.Play(StarAnimationId::kAppear, onStarAppeared);
    star.setAlpha(1);
    PlayThenIdle(parts().glowAnimation, "Appearance");

    const Ref<ITask> arrival = commonTaskFactory().Sequence({
        animationFactory().CreateDelay(0.33f),
        commonTaskFactory().Parallels({CreateShowHideHud(true), Animate(ResultTimeline())}),
    });
    ExecuteChildTask(WithSound(arrival, SoundEffect::LevelCompleteRewardConsume),
                     WhileWorking([this] { SucceedAtSecondEnd(); }));
}

Ref<Tween> EndLevelPopupWindowStageCompleteAnimation::ResultTimeline() const {
    const Ref<UITransformComponent>& label = parts().labelExcellentTransform;
    const Ref<UITransformComponent>& coins = parts().coinWithCounterTransform;
    const Ref<UISkeletalAnimated>& glow = parts().glowAnimation;
    // The place is read before the counter is lowered by 89, so the timeline brings it back
    // exactly there. Building this twice in one run would record the lowered place.
    const Vec3 coinsPosition = coins->position();
    coins->setPosition(coinsPosition - Vec3(0, 89, 0));
    // The label overshoots to 1.1 and settles. The coins join the settling at 0.16 s but take 0.3
    // s, so the star counter starts at 0.46 s, the button at 0.79 s, and the end is at 1.12 s.
    return Make<Sequence>()
        ->Append(DoAlpha(label, 1, 0.16f))
        ->Join(ScaleTo(label, Vec3(1.1f), 0.16f))
        ->Append(ScaleTo(label, Vec3(1), 0.16f))
        ->Join(ScaleX(glow, 1, 0.16f))
        ->Join(ScaleY(glow, 1, 0.16f))
        ->Join(DoAlpha(glow, 1, 0.16f))
        ->Join(DoAlpha(coins, 1, 0.3f))
        ->Join(DoMove(coins, coinsPosition, 0.3f))
        ->Append(DoAlpha(parts().starsCounterTransform, 1, 0.33f))
        ->Append(DoAlpha(parts().continueButtonTransform, 1, 0.33f));
}

// The returned task ends when both the given task and the delayed call have, so a task shorter
// than 0.7 s is stretched to that. The sound is left out if the animation is no longer working by
// then.
Ref<ITask> EndLevelPopupWindowStageCompleteAnimation::WithSound(Ref<ITask> task, SoundEffect sound) {
    const Ref<ITask> delayedSound = commonTaskFactory().Sequence({
        animationFactory().CreateDelay(kRewardSoundDelaySeconds),
        commonTaskFactory().CreateCall(WhileWorking([this, sound] { audioController().PlaySoundEffect(sound); })),
    });
    return commonTaskFactory().Parallels({std::move(task), delayedSound});
}

void EndLevelPopupWindowStageCompleteAnimation::SucceedAtSecondEnd() {
    if (NoteEnd()) {
        Succeed();
    }
}

// The closing

void EndLevelPopupWindowCloseAnimation::Setup(Ref<UIEndLevelPopupWindow> window, Action onPrizesFlyComplete) {
    _onPrizesFlyComplete = std::move(onPrizesFlyComplete);
    SetupComplete(std::move(window));
}

void EndLevelPopupWindowCloseAnimation::DoExecuteIfSetup() {
    // Taken before any motion, as OnComplete puts these back. The star's place is kept as an
    // anchored position and must be set back as one.
    _starPosition = parts().starsAnimation->anchoredPosition();
    _characterPosition = parts().characterTransform->position();
    _coinsInPanelPosition = parts().coinsInPanelTransform->position();
    ExecuteChildTask(Animate(DoAlpha(parts().labelExcellentTransform, 0, 0.13f)),
                     WhileWorking([this] { OnExcellentHide(); }));
}

void EndLevelPopupWindowCloseAnimation::OnExcellentHide() {
    audioController().PlaySoundEffect(SoundEffect::LevelCompleteRewardConsume);
    UISkeletalAnimated& effect = *parts().starDisappearEffect;
    effect.Play(StarAnimationId::kDisappearEffect, WhileWorking([&effect] { PutAway(effect); }));
    effect.setAlpha(1);
    // These tasks form one strand, which ends with the prize coins. The other is the star's
    // Disappear, started inside StarFlight, which may outlast its flight.
    ExecuteChildTask(
        commonTaskFactory().Parallels({CreatePrizeFlight(), Animate(StarFlight()), Animate(FadeOutTimeline())}),
        WhileWorking([this] { PutAwayAndJoin(*parts().coinsInPanelAnimation); }));
}

Ref<ITask> EndLevelPopupWindowCloseAnimation::CreatePrizeFlight() {
    parts().coinInLastCounterTransform->setAlpha(0);

    // The flight is drawn for the reference canvas; on any other, its carrier makes up the difference on the way.
    const Ref<UITransformComponent>& carrier = parts().coinsInPanelTransform;
    const float counterWidth =
        RectTransform::Of(*parts().coinInLastCounterTransform->object().parent()).rect().size().x;
    const Vec2 surplus = CanvasSizeOf(*carrier) - kReferenceCanvasSize;
    // On a canvas 100 wider and 60 taller than the reference, with a counter 434 wide, the carrier
    // starts (100 + 414 - 434) / 2 = 40 to the right of its place and 30 below it. On the
    // reference canvas, with a counter of 414, the shift is 0.
    carrier->setPosition(_coinsInPanelPosition +
                         Vec3(surplus.x + kReferenceCounterWidth - counterWidth, -surplus.y, 0) / 2.0f);
    Reveal(*parts().coinsInPanelAnimation, CoinsAnimationId::kInPanel);

    // The prizes count as landed when the star has sent its event and the carrier has reached its
    // place after 0.66 s, whichever is later. The callback then hands them over while the closing
    // still plays.
    const Ref<ITask> flight = commonTaskFactory().Parallels({
        animationFactory().CreateWaitForEvent(parts().starsAnimation, kFlyCompleteEvent),
        Animate(DoMove(carrier, _coinsInPanelPosition, 0.66f)),
    });
    flight->AddOnCompleteCallback(_onPrizesFlyComplete);
    return flight;
}

Ref<Tween> EndLevelPopupWindowCloseAnimation::StarFlight() {
    UISkeletalAnimated& star = *parts().starsAnimation;
    // Played from the timeline, not while it is built, so that the star starts to disappear as the
    // flight begins. Without a stars panel it disappears where it stands.
    const Ref<Sequence> timeline = Make<Sequence>()->AppendCallback(Bind(this, [this, &star] {
        star.Play(StarAnimationId::kDisappear, WhileWorking([this, &star] { PutAwayAndJoin(star); }));
    }));
    if (const Ref<IUIPlayerStarsPanel>& panel = hud().starsPanel()) {
        // It leaves sideways, and rises into the panel at the end.
        const Vec3 start = star.position();
        // From (0, 0) to (300, 500), the last control point is (300, 0): in the middle of the
        // curve the star is at (150, 62.5), half of the way across but an eighth of the way up.
        const Vec3 end = panel->position();
        const std::vector<BezierPoint> path{{start, start, start}, {end, {end.x, start.y, end.z}, end}};
        timeline->Append(DoPath(star.object(), Make<BezierCurve>(path), 1));
    }
    return timeline->Append(DoAlpha(parts().starsCounterTransform, 0, 0));
}

Ref<Tween> EndLevelPopupWindowCloseAnimation::FadeOutTimeline() const {
    constexpr float kSeconds = 0.13f;
    const Ref<UISkeletalAnimated>& glow = parts().glowAnimation;
    return Make<Sequence>()
        ->Append(DoAlpha(parts().continueButtonTransform, 0, kSeconds))
        ->Join(DoAlpha(glow, 0, kSeconds))
        ->Join(ScaleX(glow, 2, kSeconds))
        ->Join(ScaleY(glow, 2, kSeconds))
        ->Join(DoAlpha(parts().coinWithCounterTransform, 0, kSeconds));
}

// Reached twice, by the star after its Disappear and by the coins after the parallel tasks, in
// either order; the second one starts the exit.
void EndLevelPopupWindowCloseAnimation::PutAwayAndJoin(UISkeletalAnimated& part) {
    PutAway(part);
    if (NoteEnd()) {
        PlayHideUIAnimation();
    }
}

void EndLevelPopupWindowCloseAnimation::PlayHideUIAnimation() {
    // The counters that the prizes landed on count up to them, and are read, before the top bar leaves.
    constexpr float kReadSeconds = 0.35f;
    const Ref<UITransformComponent>& character = parts().characterTransform;
    // The steps follow one another: the top bar leaves after the pause, and then the character and
    // the cover go together. The end of the sequence completes the animation.
    ExecuteChildTaskAndComplete(commonTaskFactory().Sequence({
        animationFactory().CreateDelay(kProfileCounterSeconds + kReadSeconds),
        CreateShowHideHud(false),
        Animate(Make<Sequence>()
                    ->Append(DoMove(character, OffstageLeft(*character), 0.3f))
                    ->Join(DoAlpha(parts().coverTransform, 0, 0.3f))),
    }));
}

// Undoes what the closing changed, so that a later showing finds the parts at rest. The cover is
// left transparent instead, as the opening fades it in.
void EndLevelPopupWindowCloseAnimation::OnComplete() {
    SetAlphas({parts().coinInLastCounterTransform, parts().coinWithCounterTransform, parts().labelExcellentTransform,
               parts().starsAnimation, parts().starDisappearEffect},
              1);
    SetFlatScale(*parts().glowAnimation, 1);
    parts().coverTransform->setAlpha(0);
    parts().characterTransform->setPosition(_characterPosition);
    parts().starsAnimation->setAnchoredPosition(_starPosition);
    parts().coinsInPanelTransform->setPosition(_coinsInPanelPosition);
    Animation::OnComplete();
}

}  // namespace calverin
