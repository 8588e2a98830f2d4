/*
 * Shows one line of a dialog: it fills the panel, starts the speaker's cloud, emotion and talk,
 * and frames the camera, then waits for a tap. The reading coroutine opens the line to taps and
 * later quiets the speaker, but does not end the line. The ways to finish meet in FinishLine,
 * which first lets a running emotion disappear and then succeeds. Skipping the whole dialog sets a
 * flag on the cut scene, which the lines after it read to succeed at once. Cleanup is split:
 * OnComplete stops what this line started, and DidComplete lets go of the panel.
 */
#include "story/script/dialog/show_dialog_line_task.h"

#include "app/engine/coroutine_runner.h"
#include "app/settings/player_prefs.h"
#include "economy/player/player.h"
#include "localization/lang.h"
#include "presentation/animation/entity_animation.h"
#include "presentation/scene/camera/location_camera.h"
#include "presentation/scene/location/scene_view.h"
#include "resources/resource_controller.h"
#include "story/camera/dialog_camera.h"
#include "story/investigation/cut_scene.h"
#include "story/investigation/investigation.h"
#include "story/investigation/investigation_controller.h"
#include "story/location/life/location_life_simulation_controller.h"
#include "story/scene/scene_view_controller.h"
#include "story/script/character/character.h"
#include "story/script/character_view/iso_character_view.h"
#include "story/script/dialog/dialog.h"
#include "story/script/dialog/dialog_controller.h"
#include "support/text/phrases.h"
#include "ui/framework/controls/ui_button.h"
#include "ui/framework/views/dialog_panel_collocutor_view.h"
#include "ui/framework/views/hud_views.h"
#include "ui/framework/windows/window_controller.h"

namespace calverin {
namespace {

/// No tap counts before that many seconds.
constexpr float MIN_SKIP_TIME = 1;
constexpr std::string_view HIGHLIGHT_COLOR = "#158AE9";
constexpr Vec3 kSkipConfirmPosition{0, 0.76f, 0};
/// Set once the player has answered the question about skipping, whatever the answer.
constexpr std::string_view kDialogWasSkippedKey = "dialog_was_skipped";

}  // namespace

// Compares addresses, not uids: the line's own character object gets the line's emotion and any
// other character gets the collocutor's. StartDialogTask uses it too, so the portraits readied in
// advance are the ones shown here.
Asset DialogPortraitOf(SeasonChapter chapter, const DialogLine& line, const ICharacter& character) {
    const CharacterEmotion emotion = &character == line.character().get() ? line.emotion() : line.collocutorEmotion();
    return Asset::Emotion(emotion.uid(), character.uid(), chapter);
}

ShowDialogLineTask::ShowDialogLineTask(IResourceController& resources, IUIController& ui, IDialogController& dialogs,
                                       ISceneViewController& scene, IWindowController& windows,
                                       ILocationLifeSimulationController& life,
                                       IInvestigationController& investigations, IPlayerPrefs& prefs,
                                       ICoroutineRunner& routines)
    : _resources(resources),
      _ui(ui),
      _dialogs(dialogs),
      _scene(scene),
      _windows(windows),
      _life(life),
      _investigations(investigations),
      _prefs(prefs),
      _routines(routines) {}

void ShowDialogLineTask::Setup(Ref<IPlayer> player, SeasonChapter chapter, Ref<DialogLine> dialogLine,
                               bool isPlayAnimation, bool isShowCloud) {
    _player = Require(std::move(player), "player");
    _chapter = chapter;
    _line = Require(std::move(dialogLine), "dialogLine");
    // Has to follow the check of the line, which it reads from.
    _dialog = _line->dialog();
    _isPlayAnimation = isPlayAnimation;
    _isShowCloud = isShowCloud;
    SetupComplete();
}

void ShowDialogLineTask::DoExecuteIfSetup() {
    // Leaves before _panel is set, so OnComplete starts no second camera return and DidComplete
    // has no panel to let go.
    if (isDialogSkipped()) {
        return Succeed();
    }
    _panel = FindDialogPanel(_ui);
    if (!_panel) {
        return FailWith(DialogErrorCode::DIALOG_PANEL_NOT_FOUND, "Dialog panel not found.",
                        Lang::dialogErrorShowFailedMsg);
    }
    // From here a set _panel means that this task holds the panel, and DidComplete releases it
    // even if filling the panel fails.
    _dialogs.ShowDialogPanel(_panel);
    HoldConversationPicture(true);

    const std::string& written = _line->localizedText();
    const std::string text = written.empty() ? written : ReplaceMouseName(written, _player->mouseName());
    // On false the task has already failed, so nothing more may be started for this line.
    if (!FillPanel(text)) {
        return;
    }
    ShowCloud();
    ShowAnimatedEmotion();
    StartTalk();
    // Estimated from the text after the name was put in, which is the text the player reads.
    _reading = _routines.InvokeCoroutine(Read(EstimateReadTime(text)));
    _framing = _routines.InvokeCoroutine(DialogCamera::FrameLine(_scene, _panel, _line));
    AddTrigger(_panel->skipLineClickableArea(), Bind<&ShowDialogLineTask::OnSkipLine>(this));
    AddTrigger(_panel->skipDialogButton(), Bind<&ShowDialogLineTask::OnSkipDialog>(this));
}

void ShowDialogLineTask::OnComplete() {
    _routines.InterruptCoroutine(_reading);
    _routines.InterruptCoroutine(_framing);
    // Between lines the conversation picture is kept. It is let go by the last line, or by the
    // line during which the dialog was skipped.
    if (_panel && (_line->isLastLine() || isDialogSkipped())) {
        HoldConversationPicture(false);
        // The glide is handed to the dialog because this task ends before it does; EndDialogTask
        // waits on it through cameraReturn.
        _dialog->KeepCameraReturn(_routines.InvokeCoroutine(DialogCamera::ReturnToStory(_scene)));
    }
    if (const Ref<IShowCharacterSpeechTask> cloud = std::exchange(_cloudTask, nullptr)) {
        // When the next line has this character too, Stop gets false and that line's ShowCloud
        // passes false as its third argument, so the cloud carries over. A skipped dialog shows no
        // next line, so nothing is handed on.
        const bool isHandedOn = _line->isNextLineExistCurrentCharacter() && !isDialogSkipped();
        cloud->Stop(!isHandedOn);
    }
    DialogTask::OnComplete();
}

// Only once those who waited for this line have been told, since the next line of the dialog starts among them and
// takes its own hold on the panel: let go first, and the panel would close and open again between every two lines.
void ShowDialogLineTask::DidComplete() {
    if (const Ref<IDialogPanelView> panel = std::exchange(_panel, nullptr)) {
        _dialogs.HideDialogPanel(panel);
    }
    DialogTask::DidComplete();
}

// Does nothing without a scene or a camera, so callers need not check for either.
void ShowDialogLineTask::HoldConversationPicture(bool isHeld) {
    if (const Ref<ISceneView>& scene = _scene.view()) {
        if (const Ref<ILocationCamera> camera = scene->locationCamera()) {
            camera->HoldConversationPicture(isHeld);
        }
    }
}

// The panel.

bool ShowDialogLineTask::FillPanel(const std::string& text) {
    const auto [left, right] = _line->sides();
    // A line whose speaker is not on the left counts as spoken from the right, and the name goes
    // to that side.
    const bool isLeftSpeaking = left == _line->character();
    const Ref<IDialogPanelCollocutorView> leftView = _panel->leftCollocutorView();
    const Ref<IDialogPanelCollocutorView> rightView = _panel->rightCollocutorView();
    (isLeftSpeaking ? leftView : rightView)->SetName(_line->localizedCharacterName());

    Ref<Sprite> leftImage;
    Ref<Sprite> rightImage;
    try {
        // Both portraits are fetched before either is set, so a missing one fails the line without
        // leaving one new portrait beside an old one.
        leftImage = GetEmotionImage(left);
        rightImage = GetEmotionImage(right);
    } catch (const Exception&) {
        FailWithException(DialogErrorCode::EMOTION_IMAGE_NOT_FOUND, "Get emotion failed",
                          Lang::dialogErrorShowFailedMsg);
        return false;
    }

    // The player's character is drawn for the left side, and all others for the right.
    leftView->SetCharacterEmotion(left, leftImage, isLeftSpeaking, left && !left->isPlayerCharacter());
    // The last argument is true for a character on the side it was not drawn for, and false for an
    // empty side.
    rightView->SetCharacterEmotion(right, rightImage, !isLeftSpeaking, right && right->isPlayerCharacter());
    _panel->SetDialogLine(text);
    return true;
}

Ref<Sprite> ShowDialogLineTask::GetEmotionImage(const Ref<ICharacter>& character) const {
    // An empty side is allowed and yields no image, while a character without a sprite is an
    // error.
    if (!character) {
        return nullptr;
    }
    const Asset asset = DialogPortraitOf(_chapter, *_line, *character);
    Ref<Sprite> image = _resources.GetEmotion(asset, _chapter);
    if (!image) {
        LogError(
            Concat("Emotion sprite not found! Character <", character, ">, name : ", asset, ". Dialog line: ", _line));
        throw Exception(Concat("Emotion for <", character, "> not found"));
    }
    return image;
}

// The speaker on the location.

bool ShowDialogLineTask::talksUnderCloud() const {
    return _isShowCloud && _line->character()->uid() != CharacterUid::RUVORA;
}

void ShowDialogLineTask::ShowCloud() {
    const std::string& uid = _line->character()->uid();
    if (!talksUnderCloud()) {
        return;
    }
    try {
        // Asks for a cloud with dots only, since the words themselves are in the panel.
        _cloudTask =
            _life.CreateShowSpeechOnCastScene(uid, {"..."}, !_line->isPreviousLineExistCurrentCharacter(), true);
    } catch (const InvalidOperationException& exception) {
        // The cloud is an extra: without it the line still shows and can be finished.
        return LogError(Concat("Error creating speech cloud: ", exception));
    }
    _cloudTask->Execute(Bind<&ShowDialogLineTask::OnCloudComplete>(this));
}

void ShowDialogLineTask::OnCloudComplete(const TaskResult& result) {
    if (isWorkingPhase() && result.error() && !result.isInterrupted()) {
        LogError(ToText(result.error()));
    }
    // Cleared so that OnComplete does not stop a cloud that has already ended.
    _cloudTask = nullptr;
}

void ShowDialogLineTask::ShowAnimatedEmotion() {
    if (const std::optional<CharacterAnimatedEmotion>& emotion = _line->emotionAnimation()) {
        // With autoComplete false the emotion stays up until FinishLine hides it, so the -1 for
        // the duration starts no timer.
        _emotionTask = _dialogs.CreateShowCharacterAnimatedEmotion(_line->character(), *emotion, -1, false);
        ExecuteChildTask(_emotionTask, Bind<&ShowDialogLineTask::OnAnimatedEmotionComplete>(this));
    }
}

void ShowDialogLineTask::OnAnimatedEmotionComplete(const TaskResult& result) {
    // Cleared first, because FinishLine below would otherwise ask the finished task to hide again
    // instead of ending the line.
    _emotionTask = nullptr;
    if (!isWorkingPhase()) {
        return;
    }
    // The emotion succeeds only after its disappearance, so this is the second half of a
    // FinishLine that had to wait for it. One that fails is logged and the line stays open.
    if (!result.error()) {
        FinishLine();
    } else if (!ErrorExtension::IsAnimationInterrupted(result.error())) {
        LogError(ToText(result.error()));
    }
}

void ShowDialogLineTask::StartTalk() {
    const std::string& uid = _line->character()->uid();
    const Ref<ISceneView>& scene = _scene.view();
    const Ref<IIsoCharacterView> view = scene ? scene->GetView<IIsoCharacterView>(uid) : nullptr;
    if (!view || !view->isActiveInHierarchy()) {
        return;
    }
    const Ref<IEntityAnimation>& animation = _line->characterAnimation();
    Trace("Start talk animation for character <", uid, ">: ", animation);
    if (!_isPlayAnimation) {
        return;
    }
    // Set only once a talk is really about to start, so EndTalk leaves alone a character that this
    // line did not animate.
    _talker = view;
    // A looping gesture, or none at all, goes through TalkStart and lasts until EndTalk. Only a
    // gesture marked as not looping is played once.
    if (!animation || !animation->notLoop()) {
        return view->TalkStart(animation);
    }
    // Raised before Play, so that a completion reported from within the call is not overwritten.
    _isPlayingOnce = true;
    try {
        view->Play(animation->uid(), Bind<&ShowDialogLineTask::OnTalkAnimationComplete>(this));
    } catch (const Exception& exception) {
        // A misspelt gesture must not leave a line that no tap can end.
        _isPlayingOnce = false;
        LogError(Describe(exception));
    }
}

void ShowDialogLineTask::OnTalkAnimationComplete(const Result& result) {
    _isPlayingOnce = false;
    if (isWorkingPhase() && result.error() && !ErrorExtension::IsAnimationInterrupted(result.error())) {
        LogError(ToText(result.error()));
    }
}

void ShowDialogLineTask::EndTalk() {
    // Taking the view out makes a second call harmless: the reading time may end the talk before
    // FinishLine asks for the same.
    const Ref<IIsoCharacterView> view = std::exchange(_talker, nullptr);
    // A one-time gesture still running is stopped outright; once it is over, only a talk in
    // progress needs an end.
    if (view && _isPlayingOnce) {
        view->Stop();
    } else if (view && view->isTalking()) {
        view->TalkEnd();
    }
}

// Reading and skipping.

Routine ShowDialogLineTask::Read(float readSeconds) {
    // Keeps the task alive while the coroutine is suspended.
    const Ref<ShowDialogLineTask> self = Self(this);
    // A line of 3 seconds accepts taps after 1 second and the speaker falls silent after 2 more. A
    // line of 0.6 seconds accepts them after 0.6.
    co_await WaitForSeconds(std::min(readSeconds, MIN_SKIP_TIME));
    _maySkip = true;
    if (readSeconds > MIN_SKIP_TIME) {
        co_await WaitForSeconds(readSeconds - MIN_SKIP_TIME);
        EndTalk();
    }
}

void ShowDialogLineTask::OnSkipLine() {
    if (canSkip()) {
        FinishLine();
    }
}

void ShowDialogLineTask::OnSkipDialog() {
    if (!canSkip()) {
        return;
    }
    // A player who has answered the question once is not asked again, and the button skips
    // directly.
    if (_prefs.GetInt(kDialogWasSkippedKey) == 1) {
        return SkipDialog();
    }
    // Raised before the window task starts, since its callback lowers the flag and might come at
    // once.
    _isConfirming = true;
    ExecuteChildTask(_windows.CreateShowYesNoConfirm(Highlight(Lang::dialogSkipConfirmText.ToString(), HIGHLIGHT_COLOR),
                                                     Lang::dialogSkipConfirmTitle.ToString(), {}, {}, true,
                                                     AlertIconType::None, kSkipConfirmPosition),
                     Bind<&ShowDialogLineTask::OnSkipConfirmed>(this));
}

void ShowDialogLineTask::OnSkipConfirmed(const TaskResult& result) {
    _isConfirming = false;
    if (!isWorkingPhase()) {
        return;
    }
    if (result.error()) {
        // Or the speaker would go on talking after the dialog has given up.
        EndTalk();
        return FailWith(DialogErrorCode::SHOW_SKIP_DIALOG_CONFIRM_FAILED, "Show skip dialog confirm failed",
                        Lang::dialogErrorShowFailedMsg, result.error());
    }
    // Stored before the answer is looked at, so a refusal counts too: this line stays open, and
    // the next press skips without asking. A window that failed stores nothing.
    _prefs.SetInt(kDialogWasSkippedKey, 1);
    if (IsAccepted(result.data().As<AlertOption>())) {
        SkipDialog();
    }
}

void ShowDialogLineTask::SkipDialog() {
    if (const Ref<ICutScene> scene = cutScene()) {
        // Must come before FinishLine, because OnComplete reads the flag to release the picture,
        // return the camera and stop the cloud.
        scene->setSkipDialog(true);
    }
    FinishLine();
}

void ShowDialogLineTask::FinishLine() {
    // The reading coroutine has nothing left to do, even if the line must still wait for the
    // emotion.
    _routines.InterruptCoroutine(_reading);
    // Ends here for now: when the emotion has gone, OnAnimatedEmotionComplete calls this method
    // again with _emotionTask empty, and the line succeeds.
    if (_emotionTask) {
        return _emotionTask->HideEmotionAndStop();
    }
    EndTalk();
    Succeed();
}

Ref<ICutScene> ShowDialogLineTask::cutScene() const {
    const Ref<IInvestigation> investigation = _investigations.investigation();
    return investigation ? investigation->cutScene() : nullptr;
}

bool ShowDialogLineTask::isDialogSkipped() const {
    const Ref<ICutScene> scene = cutScene();
    // Without an investigation or a cut scene no dialog counts as skipped.
    return scene && scene->skipDialog();
}

}  // namespace calverin
