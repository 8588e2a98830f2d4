// What a chapter script does to customizable objects, besides asking the player to choose.
#pragma once

#include "core/feature/task_base.h"
#include "core/injection/container.h"
#include "presentation/scene/customizable/customizable_object.h"

namespace calverin {

class IAnimationFactory;
class ICustomizableObjectController;
class IPlayerPrefs;
class ISceneViewController;
class IUICustomizationWindow;

class StoryCustomizationTask : public DomainTask<CustomizableErrorCode, LogSection::CustomizableObject> {
public:
    using Inject = Deps<ICustomizableObjectController, ISceneViewController, IAnimationFactory>;
    StoryCustomizationTask(ICustomizableObjectController& customizableObjectController,
                           ISceneViewController& sceneViewController, IAnimationFactory& animationFactory)
        : _customizableObjectController(customizableObjectController),
          _sceneViewController(sceneViewController),
          _animationFactory(animationFactory) {}

protected:
    ICustomizableObjectController& _customizableObjectController;
    ISceneViewController& _sceneViewController;
    IAnimationFactory& _animationFactory;
};

/// Plays an animation on the look that the object has.
class CustomizableStatePlayTask final : public StoryCustomizationTask {
public:
    using StoryCustomizationTask::StoryCustomizationTask;

    void Setup(std::string objectUid, std::string animationUid);

private:
    void DoExecuteIfSetup() override;

    std::string _objectUid;
    std::string _animationUid;
};

/// Cleans the default look away, and stores the first variant.
class CleanCustomizableObjectTask final : public StoryCustomizationTask {
public:
    using StoryCustomizationTask::StoryCustomizationTask;

    void Setup(Ref<ICustomizableObject> customizableObject);

private:
    void DoExecuteIfSetup() override;
    void OnCleaned(const TaskResult& result);
    void OnSetStateComplete(const Result& result);

    Ref<ICustomizableObject> _customizableObject;
};

/// Puts the camera at once where a choice of the object's look frames it, as play left it after the choice.
class FrameStoryChoiceTask final : public StoryCustomizationTask {
public:
    using Inject = Deps<ICustomizableObjectController, ISceneViewController, IAnimationFactory, IPlayerPrefs>;
    FrameStoryChoiceTask(ICustomizableObjectController& customizableObjectController,
                         ISceneViewController& sceneViewController, IAnimationFactory& animationFactory,
                         IPlayerPrefs& prefs)
        : StoryCustomizationTask(customizableObjectController, sceneViewController, animationFactory), _prefs(prefs) {}

    /// The window gives the place of its panel.
    void Setup(Ref<IUICustomizationWindow> window, std::string objectUid, std::string locationUid);

private:
    void DoExecuteIfSetup() override;

    IPlayerPrefs& _prefs;
    Ref<IUICustomizationWindow> _window;
    std::string _objectUid;
    std::string _locationUid;
};

/// Gives a variant to the objects that the story has brought into play, and takes it from those that the chapter's
/// story has yet to bring. Any other keeps its look, which the player chose outside this chapter's story.
class RestoreCustomizableObjectsStatesByStoryTask final : public StoryCustomizationTask {
public:
    using StoryCustomizationTask::StoryCustomizationTask;

    /// `customizedByChapter`: the objects that the chapter's story customises at any step, reached or not.
    void Setup(std::vector<std::string> customizedObjects, std::vector<std::string> customizedByChapter,
               std::string locationUid);

private:
    void DoExecuteIfSetup() override;
    int GetStateByStory(const ICustomizableObject& object) const;

    std::vector<std::string> _customizedObjects;
    std::vector<std::string> _customizedByChapter;
    std::string _locationUid;
};

}  // namespace calverin
