/*
 * Turns the host's optional panels into ones that can be used without a null check: what is
 * missing becomes an `InvalidOperationException` carrying the caller's wording.
 */
#include "match3/view/board_host.h"

#include "ui/framework/views/hud_views.h"

namespace calverin {
namespace {

template <class T>
Ref<T> PresentOrThrow(Ref<T> view, const char* complaint) {
    if (!view) {
        throw InvalidOperationException(complaint);
    }
    return view;
}

}  // namespace

Ref<IUIGamePanel> IBoardHost::gamePanel() const {
    return PresentOrThrow(FindGamePanel(), "Game panel can not be found.");
}

Ref<IUIAccumulativeBonus> IBoardHost::accumulativeBonusPanel(const char* complaint) const {
    return PresentOrThrow(FindAccumulativeBonusPanel(), complaint);
}

Ref<IUIGoalRenderer> IBoardHost::GetGoalView(int goalIndex) const {
    const Ref<IUIGamePanel> panel = PresentOrThrow(FindGamePanel(), "Goal panel view not found");
    Ref<IUIGoalRenderer> goalView;
    try {
        // The panel's own exceptions are nested inside the new one, so a caller catches a single
        // type and can still reach the cause. An empty renderer is a separate case, caught by the
        // last line.
        goalView = panel->GetGoalView(goalIndex);
    } catch (const ArgumentOutOfRangeException&) {
        std::throw_with_nested(InvalidOperationException("Incorrect goal index"));
    } catch (const InvalidOperationException&) {
        std::throw_with_nested(InvalidOperationException("Goal panel view was not set up"));
    }
    return PresentOrThrow(goalView, "Goal renderer not found");
}

}  // namespace calverin
