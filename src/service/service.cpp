/*
 * Queues each request as a task whose completion runs the caller's callback, and ends the queue
 * when the end point is disposed.
 */
#include "service/service.h"

#include "core/tasks/task_queue.h"
#include "platform/host/guard.h"

namespace calverin {

Service::Service() : Service(Make<TaskQueue>()) {}

Service::Service(Ref<TaskQueue> requestQueue) : _requestQueue(std::move(requestQueue)) {}

void Service::EnqueueRequest(Ref<ITask> requestTask, const DidComplete& onComplete) {
    // Attached before the task is queued, so that the answer is in place whenever it starts.
    Require(requestTask, "requestTask")
        ->AddOnCompleteCallback(
            [onComplete = onComplete.Pinned()](const TaskResult& result) { Guarded([&] { onComplete(result); }); });
    _requestQueue->Add(std::move(requestTask));
}

void Service::WillDispose() {
    _requestQueue->Abort();
    _requestQueue->Dispose();
}

}  // namespace calverin
