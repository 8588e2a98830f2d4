// The base of the editor's tasks, and the task that succeeds at once.
#pragma once

#include "core/feature/task_base.h"
#include "editor/match3_settings.h"
#include "match3/level/game_view_controller.h"

namespace calverin::editor {

class Match3TaskBase : public TaskBase {
protected:
    std::string_view errorDomain() const override { return Match3ErrorCode::domain; }

    /// The localised message is the text of the description as a key.
    void FailWith(int code, std::string description, Ref<Error> parentError = nullptr);
};

/// Succeeds inside `Execute`, without data. As the goals window of a level it is ready at once: a listener hears
/// "Ready" as it subscribes, and is not kept.
class Match3AutoSucceedTask final : public Match3TaskBase, public IShowLevelGoalsWindowTask {
public:
    void AddEventListener(AnimationEventListener listener) override;
    void RemoveEventListener(const AnimationEventListener& /*listener*/) override {}

private:
    void DoExecute() override { Succeed(); }
    LogSection defaultLogSection() const override { return LogSection::None; }
};

}  // namespace calverin::editor
