// The bases of the investigation's tasks.
#pragma once

#include <optional>

#include "core/feature/task_base.h"
#include "core/injection/container.h"
#include "story/investigation/investigation_error_code.h"
#include "story/investigation/investigation_task_factory.h"

namespace calverin {

class IInvestigationController;

using InvestigationTask = DomainTask<InvestigationErrorCode, LogSection::Investigation>;

/// Keeps the HUD hidden while it works.
class InvestigationTaskBase : public InvestigationTask {
protected:
    InvestigationTaskBase(IInvestigationController& investigationController, IInvestigationTaskFactory& factory)
        : _investigationController(investigationController), _factory(factory) {}

    /// The work, which starts once the HUD has gone.
    virtual void OnPrepareCompleted() = 0;

    /// For a task that gives the HUD back before its end.
    void ShowLocationScreenIfHidden();
    void OnComplete() override;

    IInvestigationTaskFactory& factory() const { return _factory; }

private:
    void DoExecuteIfSetup() final;
    void OnLocationScreenHidden();

    IInvestigationController& _investigationController;
    IInvestigationTaskFactory& _factory;
    bool _isLocationScreenHidden = false;
};

/// Takes one action a step further. The data of a success is the action.
class MissionActionBaseTask : public InvestigationTaskBase {
public:
    void Setup(MissionStep step);

protected:
    using InvestigationTaskBase::InvestigationTaskBase;

    /// None for a task that takes any action.
    virtual std::optional<MissionActionType> requiredType() const = 0;

    const MissionStep& step() const { return _step.value(); }
    IInvestigation& investigation() const { return *step().investigation; }
    IMission& mission() const { return *step().mission; }
    IMissionAction& action() const { return *step().action; }

    std::string GetErrorDesc(std::string_view message) const;

private:
    std::optional<MissionStep> _step;
};

/// Throws `ArgumentException` for an action of another type.
void RequireActionType(const IMissionAction& action, MissionActionType type);

}  // namespace calverin
