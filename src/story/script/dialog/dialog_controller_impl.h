// The dialog controller, and the factory of its tasks.
#pragma once

#include "core/feature/factory.h"
#include "core/holder.h"
#include "story/script/dialog/show_animated_emotion_task.h"

namespace calverin {

class IChapterController;
class IPlayer;
class IPlayerController;

class DialogTaskFactory final : public FactoryByDependencyInjection {
public:
    using FactoryByDependencyInjection::FactoryByDependencyInjection;

    Ref<ITask> CreateByLine(Ref<IPlayer> player, SeasonChapter chapter, Ref<DialogLine> line, bool isPlayAnimation,
                            bool isShowCloud);
    Ref<ITask> CreateStartDialog(Ref<Dialog> dialog);
    Ref<ITask> CreateEndDialog(Ref<Dialog> dialog);
    Ref<IShowCharacterAnimatedEmotionTask> CreateShowCharacterAnimatedEmotion(IdleEmotionViews& idleViews,
                                                                              SeasonChapter chapter,
                                                                              Ref<ICharacter> character,
                                                                              const CharacterAnimatedEmotion& emotion,
                                                                              float durationSeconds, bool autoComplete);
};

class DialogController final : public Controller, public IDialogController {
public:
    void Setup(Ref<DialogTaskFactory> dialogUnitTaskFactory, IChapterController& chapterController,
               IPlayerController& playerController);

    bool isDialogShowing() const override { return _currentDialog != nullptr; }
    const Ref<Dialog>& currentDialog() const override { return _currentDialog; }
    /// A dialog that ends, or gives way to another, lets go of the panel that its lines showed.
    void SetCurrentDialog(Ref<Dialog> dialog) override;

    Ref<ITask> CreateStartDialog(Ref<Dialog> dialog) override;
    Ref<ITask> CreateEndDialog(Ref<Dialog> dialog) override;
    Ref<ITask> CreateShowDialogLine(Ref<DialogLine> line, bool isPlayAnimation, bool isShowCloud) override;
    Ref<IShowCharacterAnimatedEmotionTask> CreateShowCharacterAnimatedEmotion(Ref<ICharacter> character,
                                                                              const CharacterAnimatedEmotion& emotion,
                                                                              float durationSeconds,
                                                                              bool autoComplete) override;

    void ShowDialogPanel(const Ref<IDialogPanelView>& dialogPanel, DidComplete onComplete) override;
    void HideDialogPanel(const Ref<IDialogPanelView>& dialogPanel, DidComplete onComplete) override;

private:
    LogSection defaultLogSection() const override { return LogSection::Dialog; }
    void DoManagedDispose() override;

    SeasonChapter RequireChapter() const;

    Ref<DialogTaskFactory> _taskFactory;
    IChapterController* _chapterController = nullptr;
    IPlayerController* _playerController = nullptr;
    Ref<Dialog> _currentDialog;
    Holder _panelHolder;
    /// The panel that the current dialog holds from its first line to its end, so that a walk, a camera move or a
    /// play between two lines leaves it up.
    Ref<IDialogPanelView> _dialogsPanel;
    IdleEmotionViews _idleEmotionViews;
};

}  // namespace calverin
