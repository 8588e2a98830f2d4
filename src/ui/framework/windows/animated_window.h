// Windows that show no data and only play an animation of their own, as the tasks that show them see them.
#pragma once

#include "ui/framework/views/ui_window.h"

namespace calverin {

class IAnimatedBehaviour;

/// Fields: animatedView, which may be absent.
class UIAnimatedWindow : public UIWindow {
public:
    static void DescribeFields(FieldList& fields);

    const Ref<IAnimatedBehaviour>& animatedView() const { return _animatedView; }

private:
    void DoManagedDispose() override;

    Ref<IAnimatedBehaviour> _animatedView;
};

/// Tells what stars are for. Its animated view plays "Appear" and "Disappear".
class IUIStarsPopupWindow : public UIAnimatedWindow {};

}  // namespace calverin
