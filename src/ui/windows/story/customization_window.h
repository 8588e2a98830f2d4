// The panel in which the player tries the variants of an object. It only shows them, and reports to its context.
#pragma once

#include "core/trigger.h"
#include "story/location/customizable/customizable_object_state.h"
#include "story/location/location_views.h"
#include "ui/framework/components/highlight_target.h"
#include "ui/framework/lists/data_renderer.h"
#include "ui/framework/states/state_behaviour.h"

namespace calverin {

class DataGroup;
class UIImage;

NAMED_ENUM(CustomizeWindowState, None, Custom, Story);

class UICustomizeStateBehavior final : public StateBehaviour<CustomizeWindowState> {};

NAMED_ENUM(CustomizableObjectRendererState, None, Common, Selected);

class CustomizableObjectRendererStateBehaviour final : public StateBehaviour<CustomizableObjectRendererState> {};

/// One variant. Fields: iconDisplay, stateBehaviour, clickableArea.
class CustomizableObjectStateRenderer final
    : public DataRenderer<ICustomizableObjectState, ICustomizableObjectStateContext> {
public:
    static void DescribeFields(FieldList& fields);

    const Ref<ITrigger>& clickableArea() const { return _clickableArea; }

private:
    void OnStart() override;
    void OnDataChanged(const PropertyChangedEventArgs& change) override;
    void DoManagedDispose() override;
    void OnClicked();

    Ref<UIImage> _iconDisplay;
    Ref<CustomizableObjectRendererStateBehaviour> _stateBehaviour;
    Ref<ITrigger> _clickableArea;
};

/// The panel's body, which slides in and out.
class UICustomizationContent final : public UIComponent, public IUICustomizationContent {
public:
    Rect GetCanvasBounds() const override;
    std::vector<Rect> GetShownScreenParts() const override;
};

/// From `Setup` until it has closed, it is also a trigger that fires at a tap on any variant.
/// Fields: confirmButton, cancelButton, confirmAnimated, cancelAnimated, content, dataGroup, stateBehavior, alias.
class UICustomizationWindow final : public IUICustomizationWindow, public virtual ITrigger, public IViewAlias {
public:
    static void DescribeFields(FieldList& fields);

    CalverinWindow window() const override { return CalverinWindow::Customization; }
    const std::string& alias() const override { return _alias; }
    Ref<IAnimatedBehaviour> cancelAnimated() const override { return _cancelAnimated; }
    Ref<IAnimatedBehaviour> confirmAnimated() const override { return _confirmAnimated; }
    Ref<IUICustomizationContent> content() const override { return _content; }

    void setContext(const Ref<ICustomizableObjectStateContext>& context) override;
    void Setup(Ref<IModelList<Ref<ICustomizableObjectState>>> states, bool storyMode) override;
    void SetStoryMode(bool storyMode) override;

    void AddTriggerCallback(TriggerDidExecuteCallback callback) override;
    void RemoveTriggerCallback(const TriggerDidExecuteCallback& callback) override;

private:
    void OnInitialize() override;
    void DoClearOnClosed() override { _trigger = nullptr; }
    void DoManagedDispose() override;

    void OnRendererAdded(DataGroup& group, DataRendererBase& renderer);
    void OnVariantClicked();
    void Complete(bool cancel);

    Ref<ITrigger> _confirmButton;
    Ref<ITrigger> _cancelButton;
    Ref<IAnimatedBehaviour> _confirmAnimated;
    Ref<IAnimatedBehaviour> _cancelAnimated;
    Ref<IUICustomizationContent> _content;
    Ref<DataGroup> _dataGroup;
    Ref<UICustomizeStateBehavior> _stateBehavior;
    std::string _alias;

    Weak<ICustomizableObjectStateContext> _context;
    Ref<Trigger> _trigger;
};

}  // namespace calverin
