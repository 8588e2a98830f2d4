// Keeps the player's choices of variants, and answers the long presses that change them.
#pragma once

#include "core/trigger.h"
#include "economy/player/player_data.h"
#include "story/location/customizable/customizable_object_controller.h"

namespace calverin {

class CustomizableTaskFactory;
class DelayBeforeShowCustomizationWindowTask;
class ICustomizableArrow;
class IAnimationFactory;
class IGameService;
class IInputController;
class ILocationController;
class ISceneViewController;
class IUICustomizationWindow;
struct MouseButtonAction;
template <class TView>
class SpareViews;

// The rows of `_restoreList` decide which look an object starts with, and
// FlushCustomizableObjectState is the way for a new look to reach both them and the service.
// Changing only one of the two would let the scene and the save drift apart.
class CustomizableObjectController final : public Controller, public ICustomizableObjectController {
public:
    // All but `arrows` are plain references, so what they name must outlive the controller, which
    // still unsubscribes from the input controller as it is disposed.
    struct Collaborators {
        IWindowController& windowController;
        ISceneViewController& sceneViewController;
        IInputController& inputController;
        ILocationController& locationController;
        CustomizableTaskFactory& taskFactory;
        IGameService& gameService;
        IAnimationFactory& animationFactory;
        Ref<SpareViews<ICustomizableArrow>> arrows;
    };

    // Must come before any call that goes through with(). Presses are answered only from here on;
    // SetRestoreData needs no setup, so the rows may be given earlier.
    void Setup(Collaborators collaborators);

    // The same trigger on every call, made with the controller, so a listener may subscribe before
    // Setup.
    Ref<ITrigger> startUserCustomizationTrigger() override { return _startUserCustomizationTrigger; }
    // Replaces the whole list, rows added by saves included. Objects already in the scene keep
    // their look until RestoreCustomizableObjects is called.
    void SetRestoreData(std::vector<CustomizableItemData> list) override { _restoreList = std::move(list); }
    void RestoreCustomizableObjects(const std::string& locationUid) override;
    void SaveCustomizableObjectState(const Ref<ICustomizableObject>& customizableObject,
                                     const std::string& locationUid) override;

    Ref<ITask> CreateShowCustomizationWindow(Ref<ICustomizableObject> customizableObject, bool storyMode) override;
    Ref<ITask> CreateRestoreCustomizableObjectsStatesByStoryTask(std::vector<std::string> customizedObjects,
                                                                 std::vector<std::string> customizedByChapter,
                                                                 std::string locationUid) override;
    Ref<ITask> CreateCleanCustomizableObject(Ref<ICustomizableObject> customizableObject) override;
    Ref<ITask> CreateFrameStoryChoice(std::string objectUid, std::string locationUid) override;
    Ref<ITask> CreateCustomizableStatePlayTask(std::string objectUid, std::string animationUid) override;

    Ref<ICustomizableObject> GetCustomizableObject(std::span<const Ref<IView>> views) const override;

private:
    LogSection defaultLogSection() const override { return LogSection::CustomizableObject; }
    void DoManagedDispose() override;
    const Collaborators& with() const;

    int GetStartingState(const ICustomizableObject& object, std::string_view locationUid) const;
    /// `object`, if any, shows the look; `stored` is the look that the save held before.
    void FlushCustomizableObjectState(const CustomizableItemData& item, Ref<ICustomizableObject> object = nullptr,
                                      int stored = 0);
    void OnSaveCustomizableObjectStateComplete(const Result& result, const CustomizableItemData& item,
                                               const Ref<ICustomizableObject>& object, int stored);
    /// The row of the object, if it has one.
    CustomizableItemData* FindRestoreRow(const CustomizableItemData& item);

    void OnPointerDown(const MouseButtonAction& press);
    void OnPointerUp(const MouseButtonAction& release);
    // Runs for each ending of the delay: an error, an interruption, or a result that says whether
    // to open the window.
    void OnDelayBeforeShowWindowComplete(const TaskResult& result);

    // Empty until Setup. Optional because a struct of references can be neither
    // default-constructed nor assigned later.
    std::optional<Collaborators> _with;
    /// The stored rows, with every change since, whether the service has answered or not.
    std::vector<CustomizableItemData> _restoreList;
    Ref<IUICustomizationWindow> _customizationWindow;
    // Held from the press until the delay ends; while it is set, no other press is followed.
    Ref<DelayBeforeShowCustomizationWindowTask> _delayTask;
    Ref<Trigger> _startUserCustomizationTrigger = Make<Trigger>();
};

}  // namespace calverin
