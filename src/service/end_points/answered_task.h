// A request whose answer is known before it runs.
#pragma once

#include "core/log.h"
#include "core/tasks/task.h"

namespace calverin {

class AnsweredTask final : public Task {
public:
    /// `infoLine`, if any, is logged when the task runs.
    explicit AnsweredTask(Result answer, std::string infoLine = {})
        : _answer(std::move(answer)), _infoLine(std::move(infoLine)) {}

private:
    void DoExecute() override {
        if (!_infoLine.empty()) {
            ULog::Info(_infoLine);
        }
        _answer.error() ? Fail(_answer.error()) : Succeed(_answer.data());
    }

    Result _answer;
    std::string _infoLine;
};

}  // namespace calverin
