// The base of the local service's factories: it makes a task of a request's rules.
//
// The rules run as one transaction on the background thread. There is one such thread, so no two transactions ever
// overlap, whoever started them. The task completes on a later frame, after the commit or the rollback.
#pragma once

#include <functional>
#include <type_traits>

#include "core/feature/factory.h"
#include "core/tasks/task.h"

namespace calverin {

class IOptionsController;
class ISQLiteController;
class ITimeController;
struct Request;

class SQLiteServiceTaskFactory : public Factory {
public:
    using Inject = Deps<ISQLiteController, IOptionsController, ITimeController>;
    SQLiteServiceTaskFactory(ISQLiteController& controller, IOptionsController& options, ITimeController& time)
        : _controller(controller), _options(options), _time(time) {}

protected:
    /// The task's data is what `rule(request, arguments...)` returns. The arguments are copied.
    template <class Rule, class... Arguments>
    Ref<ITask> CreateRequest(std::string_view name, Rule rule, Arguments... arguments) const {
        return CreateTransaction(name, [=](Request& request) -> ResultData {
            if constexpr (std::is_void_v<decltype(rule(request, arguments...))>) {
                rule(request, arguments...);
                return {};
            } else {
                return rule(request, arguments...);
            }
        });
    }

private:
    class SQLiteServiceTask;

    Ref<ITask> CreateTransaction(std::string_view name, std::function<ResultData(Request&)> rule) const;

    ISQLiteController& _controller;
    IOptionsController& _options;
    ITimeController& _time;
};

}  // namespace calverin
