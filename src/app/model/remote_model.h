// Models whose content arrives by a load, and which everyone who needs that content shares.
#pragma once

#include <vector>

#include "base/enum.h"
#include "core/callback_list.h"
#include "core/models/model_list.h"
#include "core/result.h"

namespace calverin {

NAMED_ENUM(RemoteModelLoadState, None, Loading, Loaded, LoadFailed);

class IRemoteModel : public virtual IModel {
public:
    virtual RemoteModelLoadState state() const = 0;
    virtual void setState(RemoteModelLoadState state) = 0;
    bool IsLoading() const { return state() == RemoteModelLoadState::Loading; }
    bool IsLoaded() const { return state() == RemoteModelLoadState::Loaded; }

    /// Takes the content or the failure, and tells the handlers. Data of the wrong kind throws and changes nothing.
    virtual void LoadFinished(const Result& result) = 0;
    /// A handler gets the model as data, and the load's error. It stays until it is removed.
    virtual void AddLoadDidComplete(DidComplete onLoadComplete) = 0;
    virtual void RemoveLoadDidComplete(const DidComplete& onLoadComplete) = 0;

    /// The load ended without a result: the state becomes `LoadFailed`, and those who waited may take the load over.
    virtual void AbandonLoad() = 0;
    virtual CallbackList<>& loadAbandoned() = 0;
};

template <class Data>
class IRemoteModelOf : public virtual IRemoteModel {
public:
    /// Empty unless loaded.
    virtual const Data& data() const = 0;
    /// Back to `None`, telling nobody.
    virtual void Reset() = 0;
};

template <class Item>
class IRemoteModelList : public virtual IRemoteModel, public virtual IModelList<Item> {};

/// The load state and its handlers, for a model of any base.
class RemoteLoad : public virtual IRemoteModel {
public:
    RemoteModelLoadState state() const override { return _state; }
    void setState(RemoteModelLoadState state) override { _state = state; }

    void LoadFinished(const Result& result) override;
    void AddLoadDidComplete(DidComplete onLoadComplete) override;
    void RemoveLoadDidComplete(const DidComplete& onLoadComplete) override;

    void AbandonLoad() override;
    CallbackList<>& loadAbandoned() override { return _loadAbandoned; }

protected:
    virtual bool IsResultValid(const Result& result) const { return static_cast<bool>(result.data()); }
    virtual void OnLoadSucceed(const Result& result) = 0;
    virtual void OnLoadFailed(const Result& result) = 0;

    void DisposeLoad();

private:
    RemoteModelLoadState _state = RemoteModelLoadState::None;
    CallbackList<const Result&> _loadDidComplete;
    CallbackList<> _loadAbandoned;
};

class RemoteModel : public Model, public RemoteLoad {
protected:
    void DoDispose() override;
};

/// `Data` is a `Ref` or a value.
template <class Data>
class RemoteModelOf : public RemoteModel, public virtual IRemoteModelOf<Data> {
public:
    const Data& data() const override { return _data; }

    void Reset() override {
        _data = {};
        setState(RemoteModelLoadState::None);
    }

    std::string ToString() const override {
        if constexpr (kIsRef<Data>) {
            return Concat("RemoteModel<", ShortName<decltype(*_data)>(), ">{state=", state(), ", data=", _data, "}");
        } else {
            return Concat("RemoteModel<", ShortName<Data>(), ">{state=", state(),
                          ", data=", IsLoaded() ? ResultData(_data) : nullptr, "}");
        }
    }

protected:
    bool IsResultValid(const Result& result) const override { return result.data().Is<Data>(); }
    void OnLoadSucceed(const Result& result) override { _data = result.data().As<Data>(); }
    void OnLoadFailed(const Result&) override { _data = {}; }
    void DoManagedDispose() override { _data = {}; }

private:
    Data _data{};
};

/// Loads from a `std::vector<Item>`. Setting its items also makes it `Loaded`, and clearing them `None`.
template <class Item>
class RemoteModelList : public ModelList<Item>, public RemoteLoad, public virtual IRemoteModelList<Item> {
public:
    std::string ToString() const override {
        return Concat("RemoteModelList<", this->itemTypeName(), ">{count=", this->count(), ", state=", state(), "}");
    }

protected:
    bool IsResultValid(const Result& result) const override { return result.data().Is<std::vector<Item>>(); }
    void OnLoadSucceed(const Result& result) override { this->SetFrom(result.data().As<std::vector<Item>>()); }

    void OnLoadFailed(const Result&) override {
        this->Clear();
        setState(RemoteModelLoadState::LoadFailed);
    }

    void DidSetFrom() override { setState(RemoteModelLoadState::Loaded); }
    void DidClear() override { setState(RemoteModelLoadState::None); }

    void DoDispose() override {
        DisposeLoad();
        ModelList<Item>::DoDispose();
    }
};

}  // namespace calverin
