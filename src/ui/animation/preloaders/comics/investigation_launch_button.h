// The button that ends a comics preloader.
#pragma once

#include "core/feature/log_source.h"
#include "ui/framework/controls/ui_button.h"

namespace calverin {

class IAnimated;

/// Fields, after those of UIButton: animated (optional, with "Appear", "Idle" and "Disappear").
class InvestigationLaunchButton final : public UIButton, public LogSource {
public:
    static void DescribeFields(FieldList& fields);

    void Show();
    void ShowWithAnimation();
    void Hide();
    void HideWithAnimation();

private:
    bool canAnimate() const { return _animated && isActiveInHierarchy() && isEnabled(); }
    void OnAppearComplete(const Result& result);
    void OnDisappearComplete(const Result& result);
    void DoManagedDispose() override;

    Ref<IAnimated> _animated;
};

}  // namespace calverin
