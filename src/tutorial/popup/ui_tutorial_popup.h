// The one view of every tutorial step, and of the riddle's introduction: a dark cover with holes, an arrow, and a
// character who says the hint.
#pragma once

#include "core/tasks/task.h"
#include "core/trigger.h"
#include "platform/scene/pointer_event.h"
#include "tutorial/model/tutorial_step.h"
#include "ui/animation/animated_views.h"
#include "ui/framework/components/ui_popup.h"
#include "ui/framework/states/state_elements.h"

namespace calverin {

class FillCover;
class IUIAnimationFactory;
class UIRichText;
class UITutorialPopupLayer;

NAMED_ENUM(TutorialPopupSkipState, None, CanSkip, CanNotSkip);

class TutorialPopupStateBehaviour final : public StateBehaviour<TutorialPopupState> {};
class TutorialPopupSkipStateBehaviour final : public StateBehaviour<TutorialPopupSkipState> {};

struct UIPopupTutorialAnimationComponents {
    static void DescribeFields(FieldList& fields);

    /// "Appear", "Disappear" and, both with the event "Ready", "ChangeStep" and "ChangeStepMoved".
    Ref<IUIAnimated> windowAnimation;
    /// These two have "Appear", "Idle" and "Disappear".
    Ref<IUIAnimated> skipButtonAnimation;
    Ref<IUIAnimated> tutorialArrowAnimation;
    /// Also "Talk" and "ChangeStepMoved".
    Ref<IUIAnimated> characterAnimation;
};

/// As a trigger, it fires when the player asks to skip the step.
/// Fields: coverDisplay, arrowDisplay (which points left), textDisplay, hintDisplay (with its pivot in the middle of
/// its left edge), clickableArea, skipStateBehaviour, stateBehaviour, skipIcon, animationComponents.
class UITutorialPopup final : public UIPopup,
                              public IAnimatedTutorialPopup,
                              public TriggerSource,
                              public IPointerClickHandler {
public:
    static constexpr std::string_view HIGHLIGHT_COLOR = "#148add";

    static void DescribeFields(FieldList& fields);
    static Ref<UITutorialPopup> Of(const UITutorialPopupLayer& layer);

    void Setup(IUIAnimationFactory& uiAnimationFactory) { _uiAnimationFactory = &uiAnimationFactory; }
    void SetData(const TutorialStep& step, const Ref<Camera>& uiCamera);
    /// Places what the step shows where it is laid out now, as on a screen of a new size: the holes, the arrow and the
    /// hint; the text, the states and whatever shows or hides stay as they are.
    void Relayout(const TutorialStep& step);
    /// Places the step's hint in its area, clear of what the step shows and of the HUD's counters and buttons where
    /// they stand now: again whenever the HUD has moved.
    void LayoutHint();

    FillCover& coverDisplay() const { return *_coverDisplay; }
    IUIComponent& skipIcon() const { return *_skipIcon; }
    void setCharacterAnimation(Ref<IUIAnimated> value) { _animationComponents.characterAnimation = std::move(value); }

    TutorialPopupParts animatedParts() const override;
    /// The character talks for as long as the text takes to read.
    void StartTalk() override;
    void StopTalk() override;
    /// Both do nothing in a step without an arrow.
    void ShowArrow() override;
    void HideArrow() override;

    void OnPointerClick(PointerEvent& event) override;

private:
    void OnAwake() override;
    void DoManagedDispose() override;

    void PlaceArrow(const TutorialArrowData& arrow);
    void PointArrow(const TutorialArrowData& arrow);
    void PlaceHoles(const std::vector<FillCoverHole>& holes);
    /// Makes the hint so much narrower than the template makes it, and as much taller as its text then needs to keep
    /// its size; gives the hint's size in world units.
    Vec2 NarrowHint(float narrower);
    void OnSkipAreaClick() { FireTrigger(); }
    void OnDelayEnd(const TaskResult& result);
    void OnShowArrowComplete(const TaskResult& result);
    void OnHideArrowComplete(const TaskResult& result);

    Ref<FillCover> _coverDisplay;
    Ref<UITransformComponent> _arrowDisplay;
    Ref<UIRichText> _textDisplay;
    Ref<UITransformComponent> _hintDisplay;
    Ref<ITrigger> _clickableArea;
    Ref<TutorialPopupSkipStateBehaviour> _skipStateBehaviour;
    Ref<TutorialPopupStateBehaviour> _stateBehaviour;
    Ref<IUIComponent> _skipIcon;
    UIPopupTutorialAnimationComponents _animationComponents;

    IUIAnimationFactory* _uiAnimationFactory = nullptr;
    TaskHandle _arrowAnimation;
    TaskHandle _talkDelay;
    TutorialHintPositionData _hintPosition;
    float _originalCoverAlpha = 1;
    /// The hint's size as the template made it.
    Vec2 _hintSize{0};
    bool _isUseArrow = false;
};

/// Gives the popup that is its target a character for each of its states.
class TutorialPopupCharacterAnimationStateElement final : public TargetStateElement<Ref<IUIAnimated>, UITutorialPopup> {
    void Apply(UITutorialPopup& popup, const Ref<IUIAnimated>& character) override {
        popup.setCharacterAnimation(character);
    }
};

}  // namespace calverin
