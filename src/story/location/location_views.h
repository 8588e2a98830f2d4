// The speech cloud and the customization window, as the tasks that show them see them.
#pragma once

#include <vector>

#include "core/models/model_list.h"
#include "ui/framework/views/ui_window.h"

namespace calverin {

class IAnimatedBehaviour;
class ICustomizableObjectState;
class ICustomizableObjectStateContext;
class IIsoCharacterView;
class ILocationCamera;
class ISceneView;
class IUISpeechCloudPositionLimiter;
class UITransformComponent;

/// The root of the template "Prefabs/UI/Locations/SpeechCloud", which is made without a parent.
class IUILocationSpeechCloud : public virtual IUIComponent {
public:
    /// Its alpha fades the whole cloud.
    virtual Ref<UITransformComponent> transformComponent() const = 0;
    /// Shows the phrase, and from then on follows the character.
    virtual void Setup(Ref<ISceneView> sceneView, Ref<ILocationCamera> locationCamera,
                       Ref<IIsoCharacterView> characterView,
                       Ref<IUISpeechCloudPositionLimiter> speechCloudPositionLimiter, const std::string& phrase) = 0;
    virtual void Clear() = 0;
};

class IUICustomizationContent : public virtual IUIComponent {
public:
    /// Of the canvas that it is on, in the world.
    virtual Rect GetCanvasBounds() const = 0;
    /// What each part of it that shows in its window's layout covers, its buttons among them, in screen pixels from
    /// the bottom left, as it stands once the window waits; a hidden window's too.
    virtual std::vector<Rect> GetShownScreenParts() const = 0;
};

class IUICustomizationWindow : public UIWindow {
public:
    /// Either may be empty.
    virtual Ref<IAnimatedBehaviour> cancelAnimated() const = 0;
    virtual Ref<IAnimatedBehaviour> confirmAnimated() const = 0;
    virtual Ref<IUICustomizationContent> content() const = 0;

    /// Empty between two showings.
    virtual void setContext(const Ref<ICustomizableObjectStateContext>& context) = 0;
    virtual void Setup(Ref<IModelList<Ref<ICustomizableObjectState>>> states, bool storyMode) = 0;
    /// The layout of a choice that the story asks for, without a way to cancel it, or of the player's own.
    virtual void SetStoryMode(bool storyMode) = 0;
};

}  // namespace calverin
