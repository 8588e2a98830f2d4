/*
 * Runs one round of a riddle: the answers are dealt to the buttons in random order, one press is
 * accepted, and the verdict is painted afterwards. Setup stores the callback, OnVariantPressed
 * uses it up and remembers the button, and SetResult colours that button and, after a wrong
 * answer, the right one too. The order of the dealt numbers links a button's position to its
 * answer.
 */
#include "ui/windows/enigma/enigma_question_window.h"

#include "story/location/enigma/enigma.h"
#include "story/location/enigma/enigma_data.h"
#include "support/random/random_generator.h"
#include "ui/framework/components/ui_animated.h"

namespace calverin {

void UIEnigmaVariantButtonFontMaterials::DescribeFields(FieldList& fields) {
    fields.Add("idle", &UIEnigmaVariantButtonFontMaterials::idle);
    fields.Add("idleSelected", &UIEnigmaVariantButtonFontMaterials::idleSelected);
    fields.Add("correct", &UIEnigmaVariantButtonFontMaterials::correct);
    fields.Add("correctSelected", &UIEnigmaVariantButtonFontMaterials::correctSelected);
    fields.Add("invalidSelected", &UIEnigmaVariantButtonFontMaterials::invalidSelected);
}

void UIEnigmaVariantButton::DescribeFields(FieldList& fields) {
    UIButton::DescribeFields(fields);
    fields.Add("stateBehaviour", &UIEnigmaVariantButton::_stateBehaviour);
    fields.Add("animated", &UIEnigmaVariantButton::_animated);
    fields.Add("buttonFontMaterials", &UIEnigmaVariantButton::_buttonFontMaterials);
}

void UIEnigmaVariantButton::SetState(EnigmaVariantButtonState state) {
    _stateBehaviour->SetState(state);
    // Switched on ahead of the cases so that they play on an active object. The default case stops
    // the animation and switches the object off again.
    _animated->SetActive(true);
    switch (state) {
        case EnigmaVariantButtonState::IdleSelected:
            labelDisplay()->setFontMaterial(_buttonFontMaterials.idleSelected);
            _animated->PlayLoop("SelectedAnswerWait");
            break;
        case EnigmaVariantButtonState::Correct:
            labelDisplay()->setFontMaterial(_buttonFontMaterials.correct);
            _animated->Play("CorrectAnswerNotSelected");
            break;
        case EnigmaVariantButtonState::CorrectSelected:
            labelDisplay()->setFontMaterial(_buttonFontMaterials.correctSelected);
            _animated->Play("CorrectAnswerSelected");
            break;
        case EnigmaVariantButtonState::InvalidSelected:
            labelDisplay()->setFontMaterial(_buttonFontMaterials.invalidSelected);
            _animated->Play("InvalidAnswerSelected");
            break;
        // Takes Idle, None and any value without a case of its own.
        default:
            labelDisplay()->setFontMaterial(_buttonFontMaterials.idle);
            _animated->Stop();
            _animated->SetActive(false);
    }
}

void UIEnigmaQuestionWindow::DescribeFields(FieldList& fields) {
    UIWindow::DescribeFields(fields);
    fields.Add("questionTextDisplay", &UIEnigmaQuestionWindow::_questionTextDisplay);
    fields.Add("variantButtons", &UIEnigmaQuestionWindow::_variantButtons);
}

void UIEnigmaQuestionWindow::Setup(const Enigma& enigma, AnswerCallback onSelectedAnswer) {
    const EnigmaData& riddle = enigma.data();
    // No button is chosen yet, which also lets the close button work again after an earlier round.
    _currentButton = nullptr;
    closeButton()->SetActive(!enigma.isActivating());
    _questionTextDisplay->setText(riddle.question.ToString());
    // On a mismatch the question is already on screen, but the buttons keep their old labels and
    // the new callback is not stored.
    if (_variantButtons.size() != riddle.answers.size()) {
        LogUtil::Error("Impossible to show answers: count of buttons must be equal with count of answers", typeName());
        return;
    }

    _onSelectedAnswer = Require(std::move(onSelectedAnswer), "onSelectedAnswer");
    // Answer numbers start at 1, and there are four, so the riddle and the window need four
    // answers and four buttons. If the shuffle gives {3, 1, 4, 2}, the first button shows
    // answers[2] and the second answers[0].
    _answers = RandomGenerator::Shared().Shuffle<int>({1, 2, 3, 4});
    for (std::size_t index = 0; index < _answers.size(); ++index) {
        const Ref<UIEnigmaVariantButton>& button = _variantButtons[index];
        button->SetState(EnigmaVariantButtonState::Idle);
        button->setLabel(riddle.answers.at(_answers[index] - 1).ToString());
        // The right answer is known by its number, not by its place on the screen, so its button
        // has to be found anew after each shuffle.
        if (_answers[index] == Enigma::kRightAnswer) {
            _rightButton = button;
        }
    }
}

// Valid only after a press, since _currentButton is null until then. After a right answer the
// pressed button is the right one, so a single button changes.
void UIEnigmaQuestionWindow::SetResult(const AnswerEnigma& result) {
    if (result.isRight) {
        _currentButton->SetState(EnigmaVariantButtonState::CorrectSelected);
    } else {
        _currentButton->SetState(EnigmaVariantButtonState::InvalidSelected);
        _rightButton->SetState(EnigmaVariantButtonState::Correct);
    }
}

void UIEnigmaQuestionWindow::OnInitialize() {
    for (std::size_t index = 0; index < _variantButtons.size(); ++index) {
        // The index is captured by value, so each button reports its own position. Adding the
        // callbacks in Setup would register them again at each call.
        _variantButtons[index]->AddTriggerCallback(Bind(this, [this, index] { OnVariantPressed(index); }));
    }
}

void UIEnigmaQuestionWindow::OnCloseButtonClicked() {
    // An answer is in the save at once, and its prizes reach the player only if the verdict is seen out.
    if (!_currentButton) {
        Close();
    }
}

void UIEnigmaQuestionWindow::OnVariantPressed(std::size_t index) {
    // The callback is taken out before it is called, so a second press, even one made during the
    // call, finds nothing and is ignored.
    if (const AnswerCallback onSelectedAnswer = std::exchange(_onSelectedAnswer, nullptr)) {
        _currentButton = _variantButtons[index];
        _currentButton->SetState(EnigmaVariantButtonState::IdleSelected);
        // Passes the answer's number, not the button's position: with {3, 1, 4, 2}, a press on the
        // first button reports 3.
        onSelectedAnswer(_answers.at(index));
    }
}

}  // namespace calverin
