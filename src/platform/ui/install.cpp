/*
 * Hooks the canvas into an engine in one call. The canvas system comes first, because the layout
 * hook and the event system's raycasting both work on that one instance. After that the behaviours
 * are registered, so that templates can name them.
 */
#include "platform/ui/install.h"

#include "platform/host/engine.h"
#include "platform/scene/behaviour_registry.h"
#include "platform/scene/event_system.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/canvas/canvas_system.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/graphics/effects.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/layout/fitters.h"
#include "platform/ui/layout/layout_group.h"

namespace platform {

void InstallCanvas(Engine& engine) {
    auto& canvases = engine.Install<CanvasSystem>();
    // The hook keeps a reference to the installed system, not a copy, so the system has to outlive
    // the hook.
    engine.AddHook(FramePhase::Layout, [&canvases] { canvases.UpdateCanvases(); });
    engine.events().AddRaycaster(canvases, RaycastPlane::UI);

    BehaviourRegistry& registry = engine.behaviours();
    // The string is what a template writes and is independent of the C++ name: after renaming a
    // class, keep its string, or templates that use it no longer match.
    registry.Add<RectTransform>("RectTransform");
    registry.Add<Canvas>("Canvas");
    registry.Add<CanvasGroup>("CanvasGroup");
    registry.Add<Image>("Image");
    registry.Add<RawImage>("RawImage");
    registry.Add<Label>("Label");
    registry.Add<Mask>("Mask");
    registry.Add<RectMask>("RectMask");
    registry.Add<Shadow>("Shadow");
    registry.Add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.Add<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.Add<LayoutElement>("LayoutElement");
    registry.Add<ContentSizeFitter>("ContentSizeFitter");
    registry.Add<Button>("Button");
    registry.Add<Toggle>("Toggle");
    registry.Add<ToggleGroup>("ToggleGroup");
    registry.Add<Slider>("Slider");
    registry.Add<InputField>("InputField");
    registry.Add<ScrollView>("ScrollView");
}

}  // namespace platform
