#include "tutorial/popup/ui_tutorial_popup.h"

#include <array>

#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/ui/canvas/rect_transform.h"
#include "support/text/phrases.h"
#include "support/view/ui_geometry.h"
#include "tutorial/steps/step_layout.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/components/highlight_target.h"
#include "ui/framework/components/ui_animated.h"
#include "ui/framework/components/ui_transform_component.h"
#include "ui/framework/covers/covers.h"
#include "ui/framework/covers/fill_cover.h"
#include "ui/framework/labels/ui_text.h"
#include "ui/framework/views/user_interface_view.h"

namespace calverin {
namespace {

/// Whether the animation ran to its end. Any failure but an interruption is logged.
bool EndedNormally(const TaskResult& result, std::string_view what, std::string_view caller = __builtin_FUNCTION()) {
    if (result.error() && !result.isInterrupted()) {
        LogUtil::Error("UITutorialPopup", caller, Concat(what, " failed due to: ", result.error()));
    }
    return !result.error();
}

/// The world rectangle that holds an object's rectangle, turned as it may be.
Rect TurnedWorldBounds(const SceneObject& object) {
    const RectTransform* transform = RectTransform::Find(object);
    if (!transform) {
        return {};
    }
    const std::array<Vec3, 4> corners = transform->GetWorldCorners();
    Vec2 min(corners[0]);
    Vec2 max(corners[0]);
    for (const Vec3& corner : corners) {
        min = glm::min(min, Vec2(corner));
        max = glm::max(max, Vec2(corner));
    }
    return Rect::FromMinMax(min, max);
}

void Restart(TaskHandle& handle, const Ref<ITask>& task, TaskDidExecuteCallback onComplete) {
    handle.Interrupt();
    handle = task;
    task->MarkAsCanInterrupted();
    task->Execute(std::move(onComplete));
}

}  // namespace

void UIPopupTutorialAnimationComponents::DescribeFields(FieldList& fields) {
    using Parts = UIPopupTutorialAnimationComponents;
    fields.Add("windowAnimation", &Parts::windowAnimation).Required();
    fields.Add("skipButtonAnimation", &Parts::skipButtonAnimation).Required();
    fields.Add("tutorialArrowAnimation", &Parts::tutorialArrowAnimation).Required();
    fields.Add("characterAnimation", &Parts::characterAnimation).Required();
}

void UITutorialPopup::DescribeFields(FieldList& fields) {
    fields.Add("coverDisplay", &UITutorialPopup::_coverDisplay).Required();
    fields.Add("arrowDisplay", &UITutorialPopup::_arrowDisplay).Required();
    fields.Add("textDisplay", &UITutorialPopup::_textDisplay).Required();
    fields.Add("hintDisplay", &UITutorialPopup::_hintDisplay).Required();
    fields.Add("clickableArea", &UITutorialPopup::_clickableArea).Required();
    fields.Add("skipStateBehaviour", &UITutorialPopup::_skipStateBehaviour).Required();
    fields.Add("stateBehaviour", &UITutorialPopup::_stateBehaviour).Required();
    fields.Add("skipIcon", &UITutorialPopup::_skipIcon).Required();
    fields.Add("animationComponents", &UITutorialPopup::_animationComponents).Required();
}

Ref<UITutorialPopup> UITutorialPopup::Of(const UITutorialPopupLayer& layer) {
    return As<UITutorialPopup>(layer.tutorialPopup());
}

void UITutorialPopup::OnAwake() {
    _originalCoverAlpha = _coverDisplay->alpha();
    _hintSize = RectTransform::Of(_hintDisplay->object()).sizeDelta();
    _clickableArea->AddTriggerCallback(Bind<&UITutorialPopup::OnSkipAreaClick>(this));
}

void UITutorialPopup::DoManagedDispose() {
    _arrowAnimation.Interrupt();
    _talkDelay.Interrupt();
    _clickableArea->RemoveTriggerCallback(Bind<&UITutorialPopup::OnSkipAreaClick>(this));
    _coverDisplay->Clear();
    ClearTriggerCallbacks();
    UIPopup::DoManagedDispose();
}

// The step

void UITutorialPopup::SetData(const TutorialStep& step, const Ref<Camera>& uiCamera) {
    PlaceArrow(step.arrow);

    _hintDisplay->SetActive(!step.localizedText.empty());
    _hintPosition = step.hintPosition;
    // The text decides how narrow the hint may grow.
    _textDisplay->setText(step.localizedText.empty() ? "" : Highlight(step.localizedText, HIGHLIGHT_COLOR));
    LayoutHint();

    _coverDisplay->Setup(uiCamera);
    PlaceHoles(step.holes);

    _skipStateBehaviour->SetState(step.isCanSkip ? TutorialPopupSkipState::CanSkip
                                                 : TutorialPopupSkipState::CanNotSkip);
    _stateBehaviour->SetState(step.tutorialPopupState);
}

void UITutorialPopup::Relayout(const TutorialStep& step) {
    if (_isUseArrow && step.arrow.direction != Direction2D45::None) {
        PointArrow(step.arrow);
    }
    _hintPosition = step.hintPosition;
    LayoutHint();
    PlaceHoles(step.holes);
}

void UITutorialPopup::PlaceArrow(const TutorialArrowData& arrow) {
    _arrowAnimation.Interrupt();
    _arrowDisplay->SetActive(false);
    _isUseArrow = arrow.direction != Direction2D45::None;
    if (_isUseArrow) {
        PointArrow(arrow);
    }
}

void UITutorialPopup::PointArrow(const TutorialArrowData& arrow) {
    const int angle = GetAngleDegrees(arrow.direction);
    _arrowDisplay->setRotationAngle(static_cast<float>(angle - 180));
    _arrowDisplay->setWorldPosition(Vec3(arrow.position, 0));
    // Turned past the vertical, it is mirrored so that its light still comes from above.
    _arrowDisplay->setScaleY(angle > 90 && angle < 270 ? 1 : -1);
}

void UITutorialPopup::PlaceHoles(const std::vector<FillCoverHole>& holes) {
    _coverDisplay->Clear();
    for (const FillCoverHole& hole : holes) {
        _coverDisplay->AddHole(hole.rect, hole.isBlockRaycasts, hole.cornerRadius);
    }
}

Vec2 UITutorialPopup::NarrowHint(float narrower) {
    // Narrowed, the text takes more lines, and the last of them a word of company where it would hold one alone.
    TextFormat format = _textDisplay->format();
    format.keepsLastWordCompany = narrower > 0;
    _textDisplay->setFormat(format);
    RectTransform& hint = RectTransform::Of(_hintDisplay->object());
    hint.setSizeDelta(_hintSize);
    const float height =
        std::max(RectTransform::Of(_textDisplay->object()).rect().height, _textDisplay->preferredHeight());
    hint.setSizeDelta({_hintSize.x - narrower, _hintSize.y});
    hint.setSizeDelta({_hintSize.x - narrower, _hintSize.y + std::max(0.0f, _textDisplay->preferredHeight() - height)});
    return _hintDisplay->PointToWorldSpace(_hintDisplay->size()) - _hintDisplay->PointToWorldSpace(Vec3(0));
}

void UITutorialPopup::LayoutHint() {
    // The popup covers the screen, whose edges the hint keeps a little clear of where there is room: by as much of the
    // screen's height at every shape, in pixels of a screen 1080 high, since the UI shrinks on a screen narrower than
    // 16:9 while the edges stand as near. That leaves room for the continue arrow at its corner, which reaches a few
    // pixels past the hint's box as it pulses.
    constexpr float kEdgeMargin = 32;
    const Rect screen = GetWorldBounds(object());
    const float margin = kEdgeMargin * screen.height / ScreenUtil::kDefaultHeight;
    std::vector<Rect> keepClear = _hintPosition.keepClear;
    // The arrow stands beside what it points at, on the side where the hint may be aligned too.
    if (_isUseArrow) {
        keepClear.push_back(TurnedWorldBounds(_arrowDisplay->object()));
    }
    if (const Ref<UserInterfaceView> ui = GetComponentInParent<UserInterfaceView>(Inactive::Include)) {
        for (const Ref<UITutorialKeepClear>& part : ui->GetElements<UITutorialKeepClear>(Inactive::Skip)) {
            // A part that has slid off the screen is out of the way.
            if (const Rect bounds = part->GetBounds(); bounds.Overlaps(screen)) {
                keepClear.push_back(bounds);
            }
        }
    }
    // Where the hint finds no room beside the board's cells, it grows narrower before it covers them, its text taking
    // more lines, as far as its text's box keeps this share of its width.
    constexpr float kNarrowestText = 0.6f;
    constexpr int kNarrowings = 8;
    NarrowHint(0);
    const float narrowest = (1 - kNarrowestText) * RectTransform::Of(_textDisplay->object()).rect().width;
    for (int narrowing = 0; narrowing <= kNarrowings && !_hintPosition.boardCells.empty(); ++narrowing) {
        const Vec2 size = NarrowHint(narrowest * static_cast<float>(narrowing) / kNarrowings);
        if (const std::optional<Vec2> origin = GetHintOriginOffTheBoard(
                _hintPosition, size, screen, keepClear, _hintPosition.preferClear, margin, _hintPosition.boardCells)) {
            _hintDisplay->setWorldPosition(Vec3(*origin, 0));
            return;
        }
    }
    const Vec2 size = NarrowHint(0);
    const Vec2 origin = GetHintOrigin(_hintPosition, size, screen, keepClear, _hintPosition.preferClear, margin,
                                      _hintPosition.boardCells);
    _hintDisplay->setWorldPosition(Vec3(origin, 0));
}

void UITutorialPopup::OnPointerClick(PointerEvent& event) {
    if (_skipStateBehaviour->currentState() == TutorialPopupSkipState::CanSkip &&
        _coverDisplay->IsPointerOnHole(event.pressPosition)) {
        FireTrigger();
    }
}

// Animations

TutorialPopupParts UITutorialPopup::animatedParts() const {
    return {
        .windowAnimation = _animationComponents.windowAnimation,
        .characterAnimation = _animationComponents.characterAnimation,
        .skipButtonAnimation = _animationComponents.skipButtonAnimation,
        .skipIcon = _skipIcon,
        .hintDisplay = _hintDisplay,
        .coverDisplay = _coverDisplay,
        .originalCoverAlpha = _originalCoverAlpha,
    };
}

void UITutorialPopup::StartTalk() {
    _animationComponents.characterAnimation->PlayLoop("Talk");
    Restart(_talkDelay, _uiAnimationFactory->CreateDelay(EstimateReadTime(_textDisplay->text())),
            Bind<&UITutorialPopup::OnDelayEnd>(this));
}

void UITutorialPopup::OnDelayEnd(const TaskResult& result) {
    if (EndedNormally(result, "Calverin talk delay")) {
        _talkDelay = nullptr;
        StopTalk();
    }
}

void UITutorialPopup::StopTalk() {
    _talkDelay.Interrupt();
    _animationComponents.characterAnimation->PlayLoop("Idle");
}

void UITutorialPopup::ShowArrow() {
    if (_isUseArrow) {
        _arrowDisplay->SetActive(true);
        Restart(
            _arrowAnimation,
            _uiAnimationFactory->CreatePlayAnimatedView(_animationComponents.tutorialArrowAnimation, "Appear", "Idle"),
            Bind<&UITutorialPopup::OnShowArrowComplete>(this));
    }
}

void UITutorialPopup::OnShowArrowComplete(const TaskResult& result) {
    EndedNormally(result, "Show arrow animation");
}

void UITutorialPopup::HideArrow() {
    if (_isUseArrow && _arrowDisplay->isActiveInHierarchy()) {
        Restart(_arrowAnimation,
                _uiAnimationFactory->CreatePlayAnimatedView(_animationComponents.tutorialArrowAnimation, "Disappear"),
                Bind<&UITutorialPopup::OnHideArrowComplete>(this));
    }
}

void UITutorialPopup::OnHideArrowComplete(const TaskResult& result) {
    if (EndedNormally(result, "Hide arrow animation")) {
        _arrowDisplay->SetActive(false);
    }
}

}  // namespace calverin
