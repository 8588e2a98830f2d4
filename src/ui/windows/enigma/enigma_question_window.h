// The riddle's question with its answers in a random order. It takes one press, and later shows the verdict.
#pragma once

#include <optional>
#include <vector>

#include "story/location/enigma/enigma_views.h"
#include "ui/framework/controls/ui_button.h"
#include "ui/framework/states/state_behaviour.h"

namespace calverin {

class IUIAnimated;

// The values are separate bits, but SetState compares them whole: Correct together with
// CorrectSelected makes 12, which matches no case and gets the idle look.
NAMED_ENUM(EnigmaVariantButtonState, None = 0, Idle = 1, IdleSelected = 2, Correct = 4, CorrectSelected = 8,
           InvalidSelected = 16);

class EnigmaVariantButtonStateBehaviour final : public StateBehaviour<EnigmaVariantButtonState> {};

// One font material for each look of the label. There is none for a wrong answer that was not
// chosen, as such a button stays idle.
struct UIEnigmaVariantButtonFontMaterials {
    static void DescribeFields(FieldList& fields);

    FontMaterial idle;
    FontMaterial idleSelected;
    FontMaterial correct;
    FontMaterial correctSelected;
    FontMaterial invalidSelected;
};

/// Fields: stateBehaviour, animated, buttonFontMaterials.
class UIEnigmaVariantButton final : public UIButton {
public:
    static void DescribeFields(FieldList& fields);

    EnigmaVariantButtonState state() const { return _stateBehaviour->currentState(); }
    // Changes the state behaviour, the label's material and the animation together, so they stay
    // in step.
    void SetState(EnigmaVariantButtonState state);

private:
    Ref<EnigmaVariantButtonStateBehaviour> _stateBehaviour;
    Ref<IUIAnimated> _animated;
    UIEnigmaVariantButtonFontMaterials _buttonFontMaterials;
};

/// Fields: questionTextDisplay, variantButtons (one for each answer).
class UIEnigmaQuestionWindow final : public IUIEnigmaQuestionWindow {
public:
    static void DescribeFields(FieldList& fields);

    CalverinWindow window() const override { return CalverinWindow::EnigmaQuestion; }

    // Must come before a press can count, because it supplies the callback.
    void Setup(const Enigma& enigma, AnswerCallback onSelectedAnswer) override;
    void SetResult(const AnswerEnigma& result) override;

private:
    void OnInitialize() override;
    void OnCloseButtonClicked() override;
    // A press after closing finds no callback and does nothing.
    void DoClearOnClosed() override { _onSelectedAnswer = nullptr; }
    void OnVariantPressed(std::size_t index);

    Ref<UIRichText> _questionTextDisplay;
    std::vector<Ref<UIEnigmaVariantButton>> _variantButtons;
    // Doubles as the guard for a single press: it is empty once an answer has been taken.
    AnswerCallback _onSelectedAnswer;
    /// The number of the answer on each button.
    std::vector<int> _answers;
    // Found by Setup, so that SetResult can reveal it after a wrong answer.
    Ref<UIEnigmaVariantButton> _rightButton;
    // Null until an answer is pressed; while it is set, the close button has no effect.
    Ref<UIEnigmaVariantButton> _currentButton;
};

}  // namespace calverin
