// A request whose answer is known before it runs.
#pragma once

#include "core/tasks/task.h"

namespace calverin {

class AnsweredTask final : public Task {
public:
    explicit AnsweredTask(Result answer) : _answer(std::move(answer)) {}

private:
    void DoExecute() override { _answer.error() ? Fail(_answer.error()) : Succeed(_answer.data()); }

    Result _answer;
};

}  // namespace calverin
