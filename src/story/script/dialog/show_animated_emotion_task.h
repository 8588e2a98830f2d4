// Shows a small animation over a character's head: it appears, idles and disappears. It does not follow the character.
#pragma once

#include "story/chapter/season_chapter.h"
#include "story/script/dialog/dialog.h"
#include "story/script/dialog/dialog_controller.h"
#include "story/script/dialog/dialog_tasks.h"

namespace calverin {

class IPrefabController;
class IResourceController;
class ISceneViewController;
class IUIAnimationFactory;
class UIAnimatedEmotion;

/// The views that show nothing now, kept for the next emotion.
using IdleEmotionViews = std::vector<Ref<UIAnimatedEmotion>>;

class ShowCharacterAnimatedEmotionTask final : public DialogTask, public IShowCharacterAnimatedEmotionTask {
public:
    using Inject = Deps<IPrefabController, IResourceController, ISceneViewController, IUIAnimationFactory>;
    ShowCharacterAnimatedEmotionTask(IPrefabController& prefabs, IResourceController& resources,
                                     ISceneViewController& scene, IUIAnimationFactory& animations)
        : _prefabs(prefabs), _resources(resources), _scene(scene), _animations(animations) {}

    void Setup(IdleEmotionViews& animatedEmotions, SeasonChapter chapter, Ref<ICharacter> character,
               const CharacterAnimatedEmotion& emotionAnimation, float durationSeconds, bool autoComplete);

    void HideEmotionAndStop() override;

private:
    void DoExecuteIfSetup() override;
    void OnComplete() override;

    Ref<UIAnimatedEmotion> TakeView();
    /// Whether to go on after appearing or idling. Being cut short by the disappearance is no failure.
    bool CheckShowing(const TaskResult& result, std::string description);
    void OnAppeared(const TaskResult& result);
    void OnIdled(const TaskResult& result);

    IPrefabController& _prefabs;
    IResourceController& _resources;
    ISceneViewController& _scene;
    IUIAnimationFactory& _animations;

    IdleEmotionViews* _idleViews = nullptr;
    SeasonChapter _chapter;
    Ref<ICharacter> _character;
    std::optional<CharacterAnimatedEmotion> _emotion;
    float _durationSeconds = 0;
    bool _autoComplete = false;

    Ref<UIAnimatedEmotion> _view;
    /// The appearance, or the idle time after it.
    TaskHandle _showing;
    bool _isDisappearing = false;
};

}  // namespace calverin
