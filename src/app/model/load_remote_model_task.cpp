/*
 * Loads a model or joins a load already under way, as the model's state decides. A task that finds
 * the model neither loaded nor loading owns the load and hands its outcome to the model, which
 * tells the waiting tasks before the owner ends itself. If the owner ends early, `OnComplete`
 * abandons the load and the waiters go through `LoadOrJoin` again.
 */
#include "app/model/load_remote_model_task.h"

namespace calverin {

void LoadRemoteModelTaskCore::DoExecute() {
    LoadOrJoin();
}

void LoadRemoteModelTaskCore::LoadOrJoin() {
    if (_model->IsLoaded()) {
        Succeed(_model);
    } else if (_model->IsLoading()) {
        _model->AddLoadDidComplete(Bind<&LoadRemoteModelTaskCore::OnOtherLoadComplete>(this));
        _model->loadAbandoned().Add(Bind<&LoadRemoteModelTaskCore::OnOtherLoadAbandoned>(this));
    } else {
        // A task that takes a load over is still registered from its wait. Left so, its own
        // `LoadFinished` would reach it through `OnOtherLoadComplete`.
        StopWaiting();
        // Set before `LoadModel`, so that a task that ends inside that call still abandons the
        // load.
        _ownsLoad = true;
        _model->setState(RemoteModelLoadState::Loading);
        LoadModel();
    }
}

void LoadRemoteModelTaskCore::OnLoadComplete(const Result& result) {
    if (!isWorkingPhase()) {
        return;
    }
    // Those who waited hear of it first, and may end this task or start the next load.
    _ownsLoad = false;
    try {
        _model->LoadFinished(result);
    } catch (const ArgumentException&) {
        // Refused data leaves the state at `Loading`, so the task stays the owner and `OnComplete`
        // can still abandon the load.
        _ownsLoad = true;
        throw;
    }
    if (!isWorkingPhase()) {
        return;
    }
    if (result.error()) {
        TraceIn(LogSection::RemoteModel, "Model load failed: ", result.error());
        FailOnLoadFailed(result.error());
    } else {
        Succeed(_model);
    }
}

void LoadRemoteModelTaskCore::OnOtherLoadComplete(const Result& result) {
    if (!isWorkingPhase()) {
        return;
    }
    if (result.error()) {
        TraceIn(LogSection::RemoteModel, "Model other load failed: ", result.error());
        Fail(result.error(), _model);
    } else {
        Succeed(_model);
    }
}

void LoadRemoteModelTaskCore::OnOtherLoadAbandoned() {
    if (isWorkingPhase()) {
        // The first waiter to get here finds `LoadFailed` and starts the load; one that comes
        // after it finds `Loading` and joins.
        LoadOrJoin();
    }
}

void LoadRemoteModelTaskCore::StopWaiting() {
    _model->RemoveLoadDidComplete(Bind<&LoadRemoteModelTaskCore::OnOtherLoadComplete>(this));
    _model->loadAbandoned().Remove(Bind<&LoadRemoteModelTaskCore::OnOtherLoadAbandoned>(this));
}

void LoadRemoteModelTaskCore::OnComplete() {
    TaskBase::OnComplete();
    StopWaiting();
    // A model that was reset or disposed in the meantime is no longer `Loading`, and is left
    // alone.
    if (std::exchange(_ownsLoad, false) && _model->IsLoading()) {
        TraceIn(LogSection::RemoteModel, "Model load failed in OnComplete");
        _model->AbandonLoad();
    }
}

}  // namespace calverin
