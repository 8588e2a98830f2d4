/*
 * Flies a coin along a curve to a point above the wallet, then drops it in while the wallet
 * swallows it and the counter runs up. A flight borrows its coin from a list owned by the caller
 * and starts the wallet animation itself when it arrives. The wallet animation takes its cues from
 * events of the front skeleton. Overlapping wallet animations share that skeleton and the counter,
 * so the window records which one came last and the highest total asked for.
 */
#include "game/level/windows/complete/coin_animations.h"

#include "app/engine/object_manager.h"
#include "core/feature/common_task_factory.h"
#include "game/level/windows/level_animation_factory.h"
#include "game/level/windows/part_motions.h"
#include "platform/tween/transform_tweens.h"
#include "presentation/animation/tween/common_tweens.h"
#include "presentation/animation/tween/path_tween.h"
#include "presentation/scene/bezier/bezier_path.h"
#include "support/random/random_generator.h"
#include "ui/animation/effects/ui_tweens.h"
#include "ui/framework/components/ui_transform_component.h"

namespace calverin {
namespace {

// In world units.
constexpr float kCoinDropHeight = 1.1f;
// Turns the length of a flight into its duration, so that far coins take longer instead of moving
// faster.
constexpr float kCoinUnitsPerSecond = 10;

}  // namespace

// The wallet

void EndLevelPopupWindowWalletAnimation::Setup(Ref<UIEndLevelPopupWindow> window, int count) {
    _count = count;
    SetupComplete(std::move(window));
}

void EndLevelPopupWindowWalletAnimation::DoExecuteIfSetup() {
    using This = EndLevelPopupWindowWalletAnimation;
    // Comes first, so that an older wallet animation ending from now on sees that it is no longer
    // the newest, and so that the total is raised before any counting reads it.
    window()->TakeWallet(*this, _count);
    Reveal(*parts().walletBackAnimation, WalletAnimationId::kCoinsInBack);
    UISkeletalAnimated& front = *parts().walletFrontAnimation;
    // Added before Play, so that an event at the very start of the clip is not missed.
    front.AddEventListener(Bind<&This::OnWalletEvent>(this));
    front.setAlpha(1);
    front.Play(WalletAnimationId::kCountInFront, Bind<&This::OnWalletPlayed>(this));
}

void EndLevelPopupWindowWalletAnimation::OnWalletEvent(const std::string& eventId) {
    if (!isWorkingPhase()) {
        return;
    }
    if (eventId == WalletEventId::kCoinsInEffectReady) {
        Reveal(*parts().walletCoinInEffectAnimation, WalletAnimationId::kCoinInEffect);
    } else if (eventId == WalletEventId::kCounterEffectReady) {
        CountUp();
    } else {
        // An unknown event is logged and otherwise ignored; the animation goes on.
        LogError(Concat("Event ", eventId, " is not defined!"));
    }
}

// Runs when counting starts and again on completion, because the animation may end before the
// counter event arrives. The callback names the same method and object as the one that was added,
// which is how it is matched.
void EndLevelPopupWindowWalletAnimation::StopListening() {
    parts().walletFrontAnimation->RemoveEventListener(Bind<&EndLevelPopupWindowWalletAnimation::OnWalletEvent>(this));
}

void EndLevelPopupWindowWalletAnimation::CountUp() {
    // Uses the window's highest total and not this animation's own count, so that an overlapping
    // older animation cannot pull the counter back. With the counter at 2, a total of 5 adds 3 and
    // gets the long effect; a total of 4 adds 2 and gets the short one.
    const int total = window()->walletTotal();
    const bool isLong = total - window()->coins() >= kMinCoinsForLongEffect;
    Reveal(*parts().walletCounterEffectAnimation,
           isLong ? WalletAnimationId::kCounterEffectLong : WalletAnimationId::kCounterEffect);

    const Ref<UITransformComponent>& label = parts().walletLabelTransform;
    const Ref<Sequence> counting = Make<Sequence>()
                                       ->Append(TweenProperty(window(), &UIEndLevelPopupWindow::coins,
                                                              &UIEndLevelPopupWindow::SetCoins, total, 0.45f))
                                       ->Join(ScaleTo(label, Vec3(1.2f), 0.1f));
    // Joined before the next Append, so that the fade runs with the start of the counting and not
    // with the shrinking at the end.
    if (label->alpha() == 0) {
        counting->Join(DoAlpha(label, 1, 0.1f));
    }
    counting->Append(ScaleTo(label, Vec3(1), 0.1f));

    // Raised before the child starts, so that the end of the wallet clip cannot complete the task
    // in the middle of the count. Dropping the listener keeps a second counter event from starting
    // another count.
    _isWaitingForAddCoinsComplete = true;
    StopListening();
    ExecuteChildTask(Animate(counting), Bind<&EndLevelPopupWindowWalletAnimation::OnCounted>(this));
}

void EndLevelPopupWindowWalletAnimation::OnCounted(const TaskResult& result) {
    if (!isWorkingPhase()) {
        return;
    }
    // A failed count is only logged: the popup should not stall over a counter, so the wait still
    // ends.
    if (result.error()) {
        LogError(result.error()->description());
    }
    _isWaitingForAddCoinsComplete = false;
    ClaimSuccess();
}

void EndLevelPopupWindowWalletAnimation::OnWalletPlayed() {
    if (isWorkingPhase()) {
        _isWalletPlayed = true;
        ClaimSuccess();
    }
}

void EndLevelPopupWindowWalletAnimation::ClaimSuccess() {
    // The clip and the count may finish in either order, and the later one succeeds. If the
    // counter event never came there is nothing to wait for, and the end of the clip is enough.
    if (_isWalletPlayed && !_isWaitingForAddCoinsComplete) {
        Succeed();
    }
}

void EndLevelPopupWindowWalletAnimation::OnComplete() {
    Animation::OnComplete();
    StopListening();
    parts().walletCoinInEffectAnimation->setAlpha(0);
    parts().walletCounterEffectAnimation->setAlpha(0);
    // Only the newest animation returns the wallet to idling; an older one would cut off the clip
    // that its successor is playing.
    if (!result()->error() && window()->walletPlayer() == objectId()) {
        parts().walletFrontAnimation->PlayLoop(WalletAnimationId::kIdleFront);
    }
}

// The flight

LevelCompleteCoinsFlyAnimation::LevelCompleteCoinsFlyAnimation(IUIAnimationFactory& animationFactory,
                                                               IObjectManager& objectManager,
                                                               ICommonTaskFactory& commonTaskFactory,
                                                               LevelAnimationFactory& levelAnimations)
    : EndLevelAnimation(animationFactory),
      _objectManager(objectManager),
      _commonTaskFactory(commonTaskFactory),
      _levelAnimations(levelAnimations) {}

void LevelCompleteCoinsFlyAnimation::Setup(Ref<UIEndLevelPopupWindow> window, const Vec3& position, int count,
                                           Coins& freeCoins) {
    _position = position;
    _count = count;
    // Kept as a pointer, so the list must outlive this animation, which returns the coin to it on
    // completion.
    _freeCoins = &freeCoins;
    SetupComplete(std::move(window));
}

void LevelCompleteCoinsFlyAnimation::DoExecuteIfSetup() {
    _coin = TakeCoin();
    _coin->setOrderIndex(1);
    // Size and place are set while the coin is not yet activated, so a reused coin does not flash
    // where its last flight ended.
    _coin->object().setLocalScale(Vec3(0));
    _coin->setPosition(_position);
    _coin->SetActive(true);
    // So that coins spin out of step.
    const float phase = static_cast<float>(animationFactory().randomGenerator().Next(0, 100)) / 100;
    _coin->PlayLoop(CoinsAnimationId::kFly, 1, kWithoutMixing, phase);
    ExecuteChildTask(Animate(Flight()), WhileWorking([this] { Drop(); }));
}

Ref<UISkeletalAnimated> LevelCompleteCoinsFlyAnimation::TakeCoin() {
    // Coins in the list may have been destroyed since they were returned, so they are weeded out
    // before one is taken.
    std::erase_if(*_freeCoins, [](const Ref<UISkeletalAnimated>& coin) { return coin->isDestroyed(); });
    if (_freeCoins->empty()) {
        SceneObject& original = parts().coinAnimation->object();
        // The copy is put beside the original under the same parent. It joins the list only when
        // its flight gives it back.
        return _objectManager.Instantiate<UISkeletalAnimated>(Self(&original), Self(original.parent()));
    }
    Ref<UISkeletalAnimated> coin = std::move(_freeCoins->back());
    _freeCoins->pop_back();
    return coin;
}

Ref<Tween> LevelCompleteCoinsFlyAnimation::Flight() const {
    const Vec3 start = _position;
    const Vec3 target = parts().walletFrontAnimation->position() + Vec3(0, kCoinDropHeight, 0);
    const Vec3 middle = (start + target) / 2.0f;
    // The height of the bend is half the start's height minus the target's. From a start at (0, 4)
    // to a target at (24, -7) the bend lies at (12, 9), above both ends, so the coin rises before
    // it falls.
    const Vec3 turn(middle.x, start.y / 2 - target.y, middle.z);
    const auto curve = Make<BezierCurve>(std::vector<BezierPoint>{
        {start, start, start},
        {turn, {start.x, turn.y, turn.z}, {(middle.x + target.x) / 2, turn.y, turn.z}},
        {target, target + Vec3(0, 0.75f * (turn.y - target.y), 0), target},
    });
    // Measured along two straight legs and not along the curve. In the example above they are 13
    // and 20 units, so the flight takes 3.3 seconds and the coin reaches full size after 1.1.
    const float seconds = (glm::length(Vec2(start - turn)) + glm::length(Vec2(turn - target))) / kCoinUnitsPerSecond;
    return Make<Sequence>()
        ->Append(DoPath(_coin->object(), curve, seconds, true)->SetEase(Ease::Linear))
        ->Join(TweenScale(_coin->object(), 1.0f, seconds / 3));
}

void LevelCompleteCoinsFlyAnimation::Drop() {
    const Ref<ITask> fall = Animate(TweenMove(_coin->object(), parts().walletFrontAnimation->position(), 0.4f));
    // The coin is returned as soon as it has fallen, while the wallet may still be playing, so
    // that the next flight can reuse it.
    fall->AddOnCompleteCallback(Bind<&LevelCompleteCoinsFlyAnimation::ReturnCoin>(this));
    ExecuteChildTaskAndComplete(_commonTaskFactory.Parallels(
        {fall, _levelAnimations.CreateEndLevelPopupWindowWalletAnimation(window(), _count)}));
}

void LevelCompleteCoinsFlyAnimation::ReturnCoin() {
    // Emptying the field makes a second call harmless. Both the fall and OnComplete call this, and
    // a coin listed twice could be lent to two flights at once.
    if (Ref<UISkeletalAnimated> coin = std::exchange(_coin, nullptr)) {
        coin->Stop();
        coin->SetActive(false);
        _freeCoins->push_back(std::move(coin));
    }
}

void LevelCompleteCoinsFlyAnimation::OnComplete() {
    // Recovers the coin of a flight that ended before its fall did.
    ReturnCoin();
    Animation::OnComplete();
}

}  // namespace calverin
