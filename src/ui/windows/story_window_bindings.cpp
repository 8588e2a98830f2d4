/*
 * Makes the story's windows and the location screen's views known to the rest of the program. One
 * function binds task interfaces to their classes in a container, the other enters behaviour
 * classes into a registry under a name. Neither creates a window or a task itself.
 */
#include "ui/windows/story_window_bindings.h"

#include "platform/scene/behaviour_registry.h"
#include "ui/windows/location/caption_tasks.h"
#include "ui/windows/location/captions.h"
#include "ui/windows/location/collocutor_view.h"
#include "ui/windows/location/dialog_panel.h"
#include "ui/windows/location/profile_panels.h"
#include "ui/windows/location/speech_cloud.h"
#include "ui/windows/location/timer_marker.h"
#include "ui/windows/notebook/mission_entry.h"
#include "ui/windows/notebook/show_notebook_window_task.h"
#include "ui/windows/story/action_windows.h"
#include "ui/windows/story/animated_windows.h"
#include "ui/windows/story/customization_window.h"
#include "ui/windows/story/name_window.h"
#include "ui/windows/story/ui_newspaper_window.h"

namespace calverin {

void BindStoryWindows(IDependencyContrainer& container) {
    // Callers ask for the interface on the left and get the class on the right, so a task can be
    // replaced here without touching them.
    container.BindTo<IShowNotebookWindowTask, ShowNotebookWindowTask>()
        .BindTo<IShowChapterTitleTask, ShowChapterTitleTask>()
        .BindTo<IShowLocationTimeTask, ShowLocationTimeTask>();
}

void RegisterStoryWindowBehaviours(BehaviourRegistry& registry) {
    // Each name is spelled exactly like its class, but the compiler does not check this. The
    // string is the key by which the behaviour is registered, so renaming a class must not change
    // it unless what refers to it changes too.
    registry.Add<UIPlayerCashPanel>("UIPlayerCashPanel");
    registry.Add<UIPlayerStarsPanel>("UIPlayerStarsPanel");
    registry.Add<UIPlayerLivesPanel>("UIPlayerLivesPanel");
    registry.Add<DialogPanelView>("DialogPanelView");
    registry.Add<DialogPanelCollocutorView>("DialogPanelCollocutorView");
    registry.Add<UIChapterTitle>("UIChapterTitle");
    registry.Add<UILocationTimeLabel>("UILocationTimeLabel");
    registry.Add<UILocationSpeechCloud>("UILocationSpeechCloud");
    registry.Add<UILocationTimerMarker>("UILocationTimerMarker");
    registry.Add<UILocationTimerMarkerProgressBar>("UILocationTimerMarkerProgressBar");
    // State behaviours are components in their own right, so they need entries of their own beside
    // the views that use them.
    registry.Add<LocationTimerMarkerStateBehaviour>("LocationTimerMarkerStateBehaviour");

    // The notebook: its window, the entries and progress displays in it, and the state behaviours
    // that go with them.
    registry.Add<UINotebookWindow>("UINotebookWindow");
    registry.Add<UINotebookButtonStateBehaviour>("UINotebookButtonStateBehaviour");
    registry.Add<NotebookProgressIconStateBehaviour>("NotebookProgressIconStateBehaviour");
    registry.Add<AnimatedMissionNotebookCounter>("AnimatedMissionNotebookCounter");
    registry.Add<MissionNotebookDataRenderer>("MissionNotebookDataRenderer");
    registry.Add<MissionNotebookRendererStateBehaviour>("MissionNotebookRendererStateBehaviour");
    registry.Add<UIMissionProgressBar>("UIMissionProgressBar");
    registry.Add<MissionActionProgressRenderer>("MissionActionProgressRenderer");

    registry.Add<UIInputNameWindow>("UIInputNameWindow");
    // The name window has a required field of this type, so the two entries belong together.
    registry.Add<InputNameWindowStateBehaviour>("InputNameWindowStateBehaviour");
    registry.Add<UINotEnoughStarsWindow>("UINotEnoughStarsWindow");
    registry.Add<UIActionTimerCompleteWindow>("UIActionTimerCompleteWindow");
    registry.Add<UINewspaperWindow>("UINewspaperWindow");
    // The next two windows declare no fields of their own, so nothing but the window classes has
    // to be entered for them.
    registry.Add<UIStarsPopupWindow>("UIStarsPopupWindow");
    registry.Add<UITwoWeeksBeforeWindow>("UITwoWeeksBeforeWindow");
    // The customization window requires a content and a state behaviour, and each variant entry
    // requires a state behaviour too. All five classes are therefore registered, and dropping one
    // would leave a required field without a type to fill it.
    registry.Add<UICustomizationWindow>("UICustomizationWindow");
    registry.Add<UICustomizationContent>("UICustomizationContent");
    registry.Add<UICustomizeStateBehavior>("UICustomizeStateBehavior");
    registry.Add<CustomizableObjectStateRenderer>("CustomizableObjectStateRenderer");
    registry.Add<CustomizableObjectRendererStateBehaviour>("CustomizableObjectRendererStateBehaviour");
}

}  // namespace calverin
