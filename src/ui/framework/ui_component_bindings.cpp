/*
 * Makes the UI's components known in two places: the container gets the common factory, and the
 * behaviour registry gets the names under which templates refer to component classes. The two
 * functions share no state and do not call each other, so neither has to run first. Both only
 * declare what exists; the components themselves are created later, from templates.
 */
#include "ui/framework/ui_component_bindings.h"

#include "platform/scene/behaviour_registry.h"
#include "ui/framework/components/highlight_target.h"
#include "ui/framework/components/ui_popup.h"
#include "ui/framework/controls/shadow_interactability_indicator.h"
#include "ui/framework/controls/ui_button_with_cost.h"
#include "ui/framework/controls/ui_progress.h"
#include "ui/framework/controls/ui_tab_bar.h"
#include "ui/framework/controls/ui_text_input.h"
#include "ui/framework/covers/fill_cover.h"
#include "ui/framework/fitters/layout_fitters.h"
#include "ui/framework/labels/text_size_fitter.h"
#include "ui/framework/labels/ui_count_down_timer.h"
#include "ui/framework/labels/ui_infinity_counter.h"
#include "ui/framework/labels/ui_localization.h"
#include "ui/framework/lists/data_group.h"
#include "ui/framework/lists/data_renderer_factory.h"
#include "ui/framework/states/state_elements.h"

namespace calverin {

// ICommonFactory is not the ICommonTaskFactory that SetupUIController asks for; that one needs a
// binding of its own.
void BindUIComponents(IDependencyContrainer& container) {
    container.BindSingleton<ICommonFactory, CommonFactory>();
}

// An entry pairs a class with the string that templates use for it. The compiler checks the class
// but not the string, so a misspelt name still builds. A class can be renamed in code while its
// string stays, which keeps existing templates working. A new component needs an entry before a
// template can name it.
void RegisterUIComponentBehaviours(BehaviourRegistry& registry) {
    registry.Add<UIComponent>("UIComponent");
    registry.Add<UIGroupComponent>("UIGroupComponent");
    registry.Add<UIComponentView>("UIComponentView");
    registry.Add<GroupView>("GroupView");
    registry.Add<CanvasView>("CanvasView");
    registry.Add<UIPopupCanvasView>("UIPopupCanvasView");
    registry.Add<UIHighlightTarget>("UIHighlightTarget");
    registry.Add<UITutorialTarget>("UITutorialTarget");
    registry.Add<UITutorialKeepClear>("UITutorialKeepClear");
    registry.Add<UISounds>("UISounds");
    registry.Add<DataGroup>("DataGroup");

    registry.Add<ClickableArea>("ClickableArea");
    registry.Add<UIButton>("UIButton");
    registry.Add<ShadowInteractabilityIndicator>("ShadowInteractabilityIndicator");
    registry.Add<UIButtonWithCost>("UIButtonWithCost");
    registry.Add<UIMultiButton>("UIMultiButton");
    registry.Add<UIAdaptiveSizeButton>("UIAdaptiveSizeButton");
    registry.Add<UIButtonTextInteractabilityBehaviour>("UIButtonTextInteractabilityBehaviour");
    registry.Add<UIToggle>("UIToggle");
    registry.Add<ToggleStateBehaviour>("ToggleStateBehaviour");
    registry.Add<UIToggleButton>("UIToggleButton");
    registry.Add<UIToggleButtonStateBehaviour>("UIToggleButtonStateBehaviour");
    registry.Add<UITabBar>("UITabBar");
    registry.Add<UITabButton>("UITabButton");
    registry.Add<UITabContent>("UITabContent");
    registry.Add<UISlider>("UISlider");
    registry.Add<UIProgressBar>("UIProgressBar");
    registry.Add<UIAccumulativeProgressBar>("UIAccumulativeProgressBar");
    registry.Add<UITextInput>("UITextInput");
    registry.Add<UIImage>("UIImage");

    registry.Add<UIText>("UIText");
    registry.Add<UIRichText>("UIRichText");
    registry.Add<UICounterText>("UICounterText");
    registry.Add<UICounterTextRichText>("UICounterTextRichText");
    registry.Add<TextSizeFitter>("TextSizeFitter");
    registry.Add<UICountDownTimer>("UICountDownTimer");
    registry.Add<UIInfinityCounter>("UIInfinityCounter");
    registry.Add<PropertyIconPanel>("PropertyIconPanel");
    registry.Add<UILocalizationText>("UILocalizationText");
    registry.Add<UILocalizationImage>("UILocalizationImage");
    registry.Add<LocalizationSprite>("LocalizationSprite");

    registry.Add<SolidFill>("SolidFill");
    registry.Add<FillCover>("FillCover");
    registry.Add<UICover>("UICover");
    registry.Add<VideoCover>("VideoCover");
    registry.Add<UIRaycastInterceptingArea>("UIRaycastInterceptingArea");
    registry.Add<UITutorialPopupLayer>("UITutorialPopupLayer");

    // The plain element is concrete, so it has an entry of its own. ComponentFieldStateElement and
    // TargetStateElement get none, being templates with a pure virtual method; only the classes
    // that fill that method in can be created.
    registry.Add<StateElement>("StateElement");
    registry.Add<ComponentEnabledStateElement>("ComponentEnabledStateElement");
    registry.Add<ImageFieldStateElement>("ImageFieldStateElement");
    // LayoutGroupStateData is a plain struct that sits inside arrayFields, so only the element
    // that holds it is listed. This element declares no DescribeFields of its own and inherits
    // stateMask, arrayFields, isChangeActive and target from its bases.
    registry.Add<LayoutGroupStateElement>("LayoutGroupStateElement");
    registry.Add<PlayAnimationStateElement>("PlayAnimationStateElement");
    registry.Add<UILocalizationFieldStateElement>("UILocalizationFieldStateElement");
    registry.Add<UISizeStateElement>("UISizeStateElement");
    registry.Add<UIRichTextColorStateElement>("UIRichTextColorStateElement");
    registry.Add<WindowHeaderStateElement>("WindowHeaderStateElement");

    registry.Add<UIWindowHeader>("UIWindowHeader");
    registry.Add<UIWindowButtonPanel>("UIWindowButtonPanel");
    registry.Add<UIHorizontalLayoutGroup>("UIHorizontalLayoutGroup");
    registry.Add<WindowElementPositionFitter>("WindowElementPositionFitter");
    registry.Add<WindowElementYPositionFitter>("WindowElementYPositionFitter");
    registry.Add<ResolutionScaleFitter>("ResolutionScaleFitter");
}

}  // namespace calverin
