// Two windows that show no data and only play animations of their own.
#pragma once

#include "story/investigation/investigation_views.h"
#include "ui/framework/windows/animated_window.h"

namespace calverin {

class UIStarsPopupWindow final : public IUIStarsPopupWindow {
public:
    CalverinWindow window() const override { return CalverinWindow::StarsPopup; }
};

class UITwoWeeksBeforeWindow final : public IUITwoWeeksBeforeWindow {
public:
    CalverinWindow window() const override { return CalverinWindow::TwoWeeksBefore; }
};

}  // namespace calverin
