// The panel of story dialogs: a balloon between two portraits, and the letterbox lines. It decides only how things
// appear.
#pragma once

#include <vector>

#include "core/tasks/task.h"
#include "ui/framework/components/ui_popup.h"
#include "ui/framework/components/ui_views.h"
#include "ui/framework/views/hud_views.h"

namespace calverin {

class UIRichText;
class UITransformComponent;

/// `Show` and `Hide` may interrupt each other at any point; the callbacks of both are always called. Its skip areas
/// take only the presses that begin once it has opened, as a popup's controls do. Fields: dialogLineTextDisplay,
/// skipLineIconDisplay, skipLineClickableArea, topLine, bottomLine, leftCollocutorView, rightCollocutorView,
/// dialogBalloonAnimation, skipDialogButton.
class DialogPanelView final : public UIComponentView, public IDialogPanelView, public TakesPressesOnceOpen {
public:
    static constexpr float kSkipAnimationDelaySeconds = 1.2f;

    static void DescribeFields(FieldList& fields);

    PopupState state() const override { return _state; }
    bool isOpening() const override { return _state == PopupState::Opening; }
    Ref<IDisplayBehaviour> skipLineIconDisplay() const override;
    Ref<ITrigger> skipLineClickableArea() const override { return _skipLineClickableArea; }
    Ref<IDialogPanelCollocutorView> leftCollocutorView() const override { return _leftCollocutorView; }
    Ref<IDialogPanelCollocutorView> rightCollocutorView() const override { return _rightCollocutorView; }
    Ref<UIButton> skipDialogButton() const override { return _skipDialogButton; }
    Vec2 letterboxShares() const override;
    std::vector<Rect> GetShownScreenParts() const override;

    void Setup(ICommonTaskFactory& commonTaskFactory, IUIAnimationFactory& uiAnimationFactory) override;
    void SetDialogLine(std::string text) override;
    void Show(DidComplete onComplete) override;
    void Hide(DidComplete onComplete) override;
    void AddHideCompleteCallback(DidComplete callback) override;
    void RemoveHideCompleteCallback(const DidComplete& callback) override;
    void PreparePortraits(const std::vector<Ref<Sprite>>& portraits) override;
    bool ArePortraitsReady(const std::vector<Ref<Sprite>>& portraits) const override;

private:
    struct LetterboxLine {
        /// `direction` is -1 for the line that comes down from above, and 1 for the other.
        void Measure(float direction);

        Ref<UITransformComponent> view;
        Vec3 rest{0};
        Vec3 slide{0};
    };

    void OnScreenChanged() override;
    void DoManagedDispose() override;

    /// On a screen wider than the room's widest view, the lines span only the picture between its side bars.
    void FitLetterboxToPicture();
    IUIAnimationFactory& animations() const;
    /// The balloon's animation, and for as long the lines' move by so many slides.
    Ref<ITask> CreateTransition(const char* balloonAnimation, float slides);
    void OnShowComplete(const TaskResult& result);
    void OnHideComplete(const TaskResult& result);
    void RestartSkipIcon();
    void OnSkipIconDelayComplete(const TaskResult& result);
    /// Which cells of a grid across the sprite's whole picture it draws in, row by row from the bottom left; none
    /// where its pixels cannot be read.
    const std::vector<bool>& OpaqueCells(const Ref<Sprite>& sprite) const;

    Ref<UIRichText> _dialogLineTextDisplay;
    Ref<IUIAnimated> _skipLineIconDisplay;
    Ref<ITrigger> _skipLineClickableArea;
    LetterboxLine _topLine;
    LetterboxLine _bottomLine;
    Ref<IDialogPanelCollocutorView> _leftCollocutorView;
    Ref<IDialogPanelCollocutorView> _rightCollocutorView;
    Ref<IUIAnimated> _dialogBalloonAnimation;
    Ref<UIButton> _skipDialogButton;

    IUIAnimationFactory* _uiAnimationFactory = nullptr;
    /// The cells of each picture shown, worked out once from its texture's alpha.
    mutable std::vector<std::pair<Ref<Sprite>, std::vector<bool>>> _opaqueCells;
    PopupState _state = PopupState::None;
    TaskHandle _transition;
    TaskHandle _skipAnimationDelay;
    DidComplete _onShowCompleteCallback;
    std::vector<DidComplete> _onHideCompleteCallbacks;
};

}  // namespace calverin
