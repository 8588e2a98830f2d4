// The furniture that the player restyles: its stored looks, and the window in which one is chosen.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/feature/controller.h"

namespace calverin {

class ICustomizableObject;
class ITrigger;
class IView;
struct CustomizableItemData;

class ICustomizableObjectController : public virtual IController {
public:
    /// Fires when a long press opens the window, and never for a script's.
    virtual Ref<ITrigger> startUserCustomizationTrigger() = 0;

    virtual void SetRestoreData(std::vector<CustomizableItemData> list) = 0;
    /// Puts every such object of the current scene into its stored or starting state.
    virtual void RestoreCustomizableObjects(const std::string& locationUid) = 0;
    /// An empty uid means the current location.
    virtual void SaveCustomizableObjectState(const Ref<ICustomizableObject>& customizableObject,
                                             const std::string& locationUid) = 0;

    virtual Ref<ITask> CreateShowCustomizationWindow(Ref<ICustomizableObject> customizableObject, bool storyMode) = 0;
    virtual Ref<ITask> CreateRestoreCustomizableObjectsStatesByStoryTask(std::vector<std::string> customizedObjects,
                                                                         std::vector<std::string> customizedByChapter,
                                                                         std::string locationUid) = 0;
    virtual Ref<ITask> CreateCleanCustomizableObject(Ref<ICustomizableObject> customizableObject) = 0;
    /// Puts the camera at once where the story's choice of the object's look at the location frames it.
    virtual Ref<ITask> CreateFrameStoryChoice(std::string objectUid, std::string locationUid) = 0;
    virtual Ref<ITask> CreateCustomizableStatePlayTask(std::string objectUid, std::string animationUid) = 0;

    /// The one among the views under a pointer, or none.
    virtual Ref<ICustomizableObject> GetCustomizableObject(std::span<const Ref<IView>> views) const = 0;
};

}  // namespace calverin
