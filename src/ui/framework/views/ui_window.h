// The base of every window's view. A view is passive: its `ShowWindowTask` fills it, opens it and closes it, and its
// own `Close` only asks for that.
//
//   class UIExitWindow final : public UIWindow {
//   public:
//       static void DescribeFields(FieldList& fields);  // begins with UIWindow::DescribeFields(fields)
//       CalverinWindow window() const override { return CalverinWindow::ExitLevel; }
//       const Ref<UIButton>& leaveButton() const { return _leaveButton; }
//       ...
//
// Template fields: `closeButton` (optional) and `sound`. The kit's `ui.window {as = "UIExitWindow"}` sets both.
#pragma once

#include <vector>

#include "core/callback_list.h"
#include "core/result.h"
#include "presentation/views/view_properties.h"
#include "resources/sound_effect.h"
#include "ui/framework/calverin_window.h"
#include "ui/framework/components/ui_popup.h"
#include "ui/framework/views/popup_state.h"

namespace calverin {

class IProduct;
class UIButton;
class UIWindow;

using WindowShownCallback = Delegate<void(UIWindow&)>;
using WindowCloseButtonCallback = Delegate<void(UIWindow&, const ResultData& closeData)>;

/// No hook has to call its base. As every popup, it takes only the presses that begin once it is fully open.
class UIWindow : public UIPopup, public virtual IAlphaObject, public virtual IScaleObject {
public:
    static void DescribeFields(FieldList& fields);

    virtual CalverinWindow window() const = 0;
    PopupState state() const { return _state; }
    SoundEffect sound() const { return _sound; }

    /// Empty for a window without one.
    const Ref<UIButton>& closeButton() const { return _closeButton; }
    /// Only before `Initialize`.
    void setCloseButton(Ref<UIButton> button);

    bool isOpening() const override { return _state == PopupState::Opening; }

    float alpha() const override;
    void setAlpha(float alpha) override;
    Vec3 scale() const override { return object().localScale(); }
    void setScale(const Vec3& scale) override { object().setLocalScale(scale); }

    /// Asks to be closed with that data. Nothing comes of it unless the window is fully open.
    void Close(ResultData closeData = {}, Ref<Error> error = nullptr);
    void Close(Ref<Error> error) { Close({}, std::move(error)); }

    void AddShownCallback(WindowShownCallback callback);
    void RemoveShownCallback(const WindowShownCallback& callback);
    /// Hears every `Close`.
    void AddCloseButtonCallback(WindowCloseButtonCallback callback);
    void RemoveCloseButtonCallback(const WindowCloseButtonCallback& callback);
    /// Gets what the last `Close` was given; an empty result if there was none.
    void AddClosedCallback(DidComplete callback);
    void RemoveClosedCallback(const DidComplete& callback);

    // The life cycle, driven by the window controller and the show task.
    void Initialize();
    void WillShow();
    void OnShown();
    void WillClose() { _state = PopupState::Closing; }
    /// Returns what the closed callbacks got.
    Result OnClosed();

    std::string ToString() const override;

protected:
    /// Once, after the view was made: the place to listen to its own controls.
    virtual void OnInitialize() {}
    /// Before the task fills the window.
    virtual void DoWillShow() {}
    virtual void DoShownWindow() {}
    virtual void OnCloseButtonClicked() { Close(); }
    /// Releases what one showing set up. Runs at every close, and again at disposal.
    virtual void DoClearOnClosed() {}

    void DoDispose() override;

private:
    SoundEffect _sound = SoundEffect::None;
    Ref<UIButton> _closeButton;
    bool _initialized = false;
    float _alpha = 1;
    PopupState _state = PopupState::None;
    Result _closeResult;
    InvocationList<const Result&> _closedInvocationList;
    InvocationList<UIWindow&> _shownInvocationList;
    InvocationList<UIWindow&, const ResultData&> _closeButtonInvocationList;
};

/// A window that sells something. Its opening is reported to analytics with its products.
class UIStoreWindowBase : public UIWindow {
public:
    virtual std::vector<Ref<IProduct>> products() const = 0;

protected:
    /// Those that are not absent.
    static std::vector<Ref<IProduct>> GetProducts(std::vector<Ref<IProduct>> products);
};

}  // namespace calverin
