// The two halves of a change of the cover, which also hold the HUD's groups hidden in the cover's name.
#pragma once

#include <string>

#include "core/feature/auxiliary_tasks.h"
#include "ui/framework/controller/ui_types.h"
#include "ui/framework/covers/cover_mode.h"

namespace calverin {

class IUIAnimationFactory;
class IUIController;
class UICover;

class CoverTask : public DomainTask<UIErrorCode, LogSection::UI, PoolableTask> {
public:
    using Inject = Deps<IUIController, IUIAnimationFactory>;
    CoverTask(IUIController& uiController, IUIAnimationFactory& uiAnimationFactory)
        : _uiController(uiController), _uiAnimationFactory(uiAnimationFactory) {}

protected:
    /// `verb` is "show" or "hide".
    void SetupCover(Ref<UICover> cover, std::string_view reason, std::string_view verb);
    void ShowElements(std::string_view caller = __builtin_FUNCTION());
    void DoManagedDispose() override { _cover = nullptr; }

    IUIController& _uiController;
    IUIAnimationFactory& _uiAnimationFactory;
    Ref<UICover> _cover;
    std::string _reason;
};

class ShowCoverTask final : public CoverTask {
public:
    using CoverTask::CoverTask;

    void Setup(Ref<UICover> cover, std::string_view reason, CoverMode mode);

private:
    void DoExecuteIfSetup() override;
    void DoInterrupt() override;
    void HideUIElements();

    CoverMode _mode = CoverMode::Hide;
};

class HideCoverTask final : public CoverTask {
public:
    using CoverTask::CoverTask;

    /// Without `showElementsRightNow`, the groups come back only when the cover has gone.
    void Setup(Ref<UICover> cover, std::string_view reason, bool showElementsRightNow);

private:
    void DoExecuteIfSetup() override;
    void OnComplete() override;

    bool _showElementsRightNow = false;
};

}  // namespace calverin
