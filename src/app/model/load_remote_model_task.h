// The base of the tasks that load a remote model: the first starts the load, and later ones wait for it.
#pragma once

#include "app/model/remote_model.h"
#include "core/feature/task_base.h"

namespace calverin {

/// Its data is the model. When the loading task ends without a result, one of those that wait takes the load over.
class LoadRemoteModelTaskCore : public TaskBase {
protected:
    explicit LoadRemoteModelTaskCore(Ref<IRemoteModel> model) : _model(Require(std::move(model), "model")) {}

    const Ref<IRemoteModel>& remoteModel() const { return _model; }

    /// Starts the real load, which ends by calling `OnLoadComplete`.
    virtual void LoadModel() = 0;
    /// Fails this task in its own domain.
    virtual void FailOnLoadFailed(const Ref<Error>& parentError) = 0;

    void OnLoadComplete(const Result& result);

    LogSection defaultLogSection() const override { return LogSection::RemoteModel; }
    void DoExecute() override;
    void OnComplete() override;

private:
    void LoadOrJoin();
    void OnOtherLoadComplete(const Result& result);
    void OnOtherLoadAbandoned();
    void StopWaiting();

    Ref<IRemoteModel> _model;
    bool _ownsLoad = false;
};

template <class RemoteModelType>
class LoadRemoteModelTaskBase : public LoadRemoteModelTaskCore {
protected:
    explicit LoadRemoteModelTaskBase(const Ref<RemoteModelType>& model) : LoadRemoteModelTaskCore(model) {}

    Ref<RemoteModelType> model() const { return As<RemoteModelType>(remoteModel()); }
};

}  // namespace calverin
