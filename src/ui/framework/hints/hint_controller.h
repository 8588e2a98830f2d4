// Makes hints on the UI root's hint layer, and knows which are shown.
#pragma once

#include "ui/framework/windows/popup_base_controller.h"

namespace calverin {

class UIHint;

class IHintController : public virtual IController {
public:
    /// The hint is not shown yet, and the caller keeps it.
    template <class THint>
    Ref<THint> CreateHint(const Asset& hintAsset) {
        return As<THint>(CreateHint(hintAsset, BoundType::Of<THint>()));
    }
    virtual Ref<Object> CreateHint(const Asset& hintAsset, const BoundType& type) = 0;

    /// Both throw for a hint that is, or is not, shown already.
    virtual void ShowHint(const Ref<UIHint>& hint) = 0;
    virtual void HideHint(const Ref<UIHint>& hint) = 0;
    virtual bool IsHintShowed(const Ref<UIHint>& hint) const = 0;
};

class HintController final : public PopupBaseController, public IHintController {
public:
    void Setup(IUIController& uiController, IPrefabController& prefabController, IObjectManager& objectManager);

    using IHintController::CreateHint;
    Ref<Object> CreateHint(const Asset& hintAsset, const BoundType& type) override;
    void ShowHint(const Ref<UIHint>& hint) override;
    void HideHint(const Ref<UIHint>& hint) override;
    bool IsHintShowed(const Ref<UIHint>& hint) const override;

private:
    LogSection defaultLogSection() const override { return LogSection::Hint; }
};

}  // namespace calverin
