// The base of the service end points, through which every rule-bearing change of the save is asked for.
//
// A request with a bad argument throws at the call. Any other outcome arrives through its callback, which may be empty
// and is kept alive until then.
#pragma once

#include "core/disposable.h"
#include "core/result.h"
#include "support/log/log_util.h"

namespace calverin {

class ITask;
class TaskQueue;

class IService : public virtual IDisposable {};

class Service : public Disposable, public virtual IService {
protected:
    /// With a queue of its own.
    Service();
    /// With a queue that it shares with other end points.
    explicit Service(Ref<TaskQueue> requestQueue);

    /// Requests run one at a time, in the order of the calls. The next starts when the callback has returned or thrown.
    void EnqueueRequest(Ref<ITask> requestTask, const DidComplete& onComplete);
    template <class Response>
    void EnqueueRequest(Ref<ITask> requestTask, const DidCompleteWith<Response>& onComplete) {
        EnqueueRequest(std::move(requestTask), Untyped(onComplete));
    }

    template <class Response>
    static DidComplete Untyped(const DidCompleteWith<Response>& callback) {
        return [callback = callback.Pinned()](const Result& result) { callback(ResultOf<Response>(result)); };
    }

    template <class... Pieces>
    void Trace(const Pieces&... pieces) const {
        LogUtil::Trace(LogSection::Service, typeName(), " - ", pieces...);
    }

    /// Interrupts the running request. Those that wait are never answered.
    void WillDispose() override;

private:
    Ref<TaskQueue> _requestQueue;
};

}  // namespace calverin
