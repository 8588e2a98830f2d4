/*
 * Moves a model through its load states and tells those who wait. In both endings the new state is
 * set before the handlers run, because they may look at it and start another load at once.
 */
#include "app/model/remote_model.h"

namespace calverin {

void RemoteLoad::LoadFinished(const Result& result) {
    // The error is looked at first, so a result that has one counts as failed whatever its data.
    if (result.error()) {
        setState(RemoteModelLoadState::LoadFailed);
        // Comes after the state is set, but a list's clearing puts the state back to `None`, so
        // its override sets `LoadFailed` again.
        OnLoadFailed(result);
    } else if (IsResultValid(result)) {
        setState(RemoteModelLoadState::Loaded);
        OnLoadSucceed(result);
    } else {
        throw ArgumentException("Result data is invalid", "result");
    }
    // Handlers get the model in place of the raw data.
    _loadDidComplete.Invoke(Result(result.error(), Self<IRemoteModel>(this)));
}

void RemoteLoad::AddLoadDidComplete(DidComplete onLoadComplete) {
    _loadDidComplete.Add(Require(std::move(onLoadComplete), "onLoadComplete"));
}

void RemoteLoad::RemoveLoadDidComplete(const DidComplete& onLoadComplete) {
    _loadDidComplete.Remove(Require(onLoadComplete, "onLoadComplete"));
}

void RemoteLoad::AbandonLoad() {
    // Must come before the call: a waiter that still saw `Loading` would join a load that nobody
    // runs.
    setState(RemoteModelLoadState::LoadFailed);
    _loadAbandoned.Invoke();
}

void RemoteLoad::DisposeLoad() {
    // Waiters are dropped without being told.
    _state = RemoteModelLoadState::None;
    _loadDidComplete.Clear();
    _loadAbandoned.Clear();
}

void RemoteModel::DoDispose() {
    DisposeLoad();
    Model::DoDispose();
}

}  // namespace calverin
