// Shows one line on the dialog panel while its speaker talks on the location, and ends when the player taps on.
#pragma once

#include "platform/scene/routine.h"
#include "resources/asset.h"
#include "story/chapter/season_chapter.h"
#include "story/script/dialog/dialog_tasks.h"

namespace platform {
class Sprite;
}

namespace calverin {

class DialogLine;
class ICharacter;
class ICoroutineRunner;
class ICutScene;
class IInvestigationController;
class IIsoCharacterView;
class ILocationLifeSimulationController;
class IPlayer;
class IPlayerPrefs;
class IResourceController;
class ISceneViewController;
class IShowCharacterAnimatedEmotionTask;
class IShowCharacterSpeechTask;
class IWindowController;

/// The portrait of `character` that the panel shows on `line`: the line's emotion for its speaker, the collocutor's for
/// the other.
Asset DialogPortraitOf(SeasonChapter chapter, const DialogLine& line, const ICharacter& character);

class ShowDialogLineTask final : public DialogTask {
public:
    using Inject = Deps<IResourceController, IUIController, IDialogController, ISceneViewController, IWindowController,
                        ILocationLifeSimulationController, IInvestigationController, IPlayerPrefs, ICoroutineRunner>;
    ShowDialogLineTask(IResourceController& resources, IUIController& ui, IDialogController& dialogs,
                       ISceneViewController& scene, IWindowController& windows, ILocationLifeSimulationController& life,
                       IInvestigationController& investigations, IPlayerPrefs& prefs, ICoroutineRunner& routines);

    void Setup(Ref<IPlayer> player, SeasonChapter chapter, Ref<DialogLine> dialogLine, bool isPlayAnimation,
               bool isShowCloud);

private:
    void DoExecuteIfSetup() override;
    void DoInterrupt() override { EndTalk(); }
    void OnComplete() override;
    void DidComplete() override;

    /// While the conversation is on, the room shows the picture that its letterbox and panel are framed for.
    void HoldConversationPicture(bool isHeld);
    /// False when it has failed the task.
    bool FillPanel(const std::string& text);
    Ref<Sprite> GetEmotionImage(const Ref<ICharacter>& character) const;

    /// Ruvora's lines, and those that the story tells without one, show no cloud over the speaker in the room.
    bool talksUnderCloud() const;
    void ShowCloud();
    void OnCloudComplete(const TaskResult& result);
    void ShowAnimatedEmotion();
    void OnAnimatedEmotionComplete(const TaskResult& result);
    void StartTalk();
    void OnTalkAnimationComplete(const Result& result);
    void EndTalk();

    Routine Read(float readSeconds);
    bool canSkip() const { return _maySkip && !_isConfirming; }
    void OnSkipLine();
    void OnSkipDialog();
    void OnSkipConfirmed(const TaskResult& result);
    void SkipDialog();
    void FinishLine();

    /// Empty outside a cut scene.
    Ref<ICutScene> cutScene() const;
    bool isDialogSkipped() const;

    IResourceController& _resources;
    IUIController& _ui;
    IDialogController& _dialogs;
    ISceneViewController& _scene;
    IWindowController& _windows;
    ILocationLifeSimulationController& _life;
    IInvestigationController& _investigations;
    IPlayerPrefs& _prefs;
    ICoroutineRunner& _routines;

    Ref<IPlayer> _player;
    SeasonChapter _chapter;
    Ref<DialogLine> _line;
    /// Kept for the line, which does not own it.
    Ref<Dialog> _dialog;
    bool _isPlayAnimation = false;
    bool _isShowCloud = false;

    Ref<IDialogPanelView> _panel;
    /// The speaker's view, while this task makes it talk.
    Ref<IIsoCharacterView> _talker;
    Ref<IShowCharacterAnimatedEmotionTask> _emotionTask;
    Ref<IShowCharacterSpeechTask> _cloudTask;
    RoutineHandle _reading;
    /// Frames the line once the story's move of the camera has come to rest.
    RoutineHandle _framing;
    bool _maySkip = false;
    bool _isConfirming = false;
    bool _isPlayingOnce = false;
};

}  // namespace calverin
