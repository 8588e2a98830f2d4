// The simplest of windows, outside the window controller's stack. It closes in the late update after it was asked to.
#pragma once

#include "core/callback_list.h"
#include "presentation/views/view.h"

namespace calverin {

class WindowView : public View {
public:
    using OnCloseWindowCallback = Delegate<void(WindowView&)>;

    void Show(OnCloseWindowCallback onClose);
    void Close() { _isStateClose = true; }

    void AddOnCloseViewCallback(OnCloseWindowCallback callback) { _list.Add(std::move(callback)); }
    void RemoveOnCloseViewCallback(const OnCloseWindowCallback& callback) { _list.Remove(callback); }

protected:
    virtual void DoShow() = 0;
    virtual void DoClose() = 0;

    void OnDestroy() override { _list.Clear(); }

private:
    void OnLateUpdate() override;

    CallbackList<WindowView&> _list;
    bool _isStateClose = false;
};

}  // namespace calverin
