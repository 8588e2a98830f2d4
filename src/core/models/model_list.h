// An observable list. It announces each change as a change of all its properties.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/format.h"
#include "core/models/model.h"

namespace calverin {

/// An index outside the list throws `ArgumentOutOfRangeException`.
template <class Item>
class IModelList : public virtual IBindableModel {
public:
    virtual const std::vector<Item>& items() const = 0;

    virtual void SetFrom(std::vector<Item> items) = 0;
    virtual void Set(int index, Item item) = 0;
    virtual void Add(Item item) = 0;
    virtual void RemoveAt(int index) = 0;
    /// Removes the first equal item, and announces a change even when there is none.
    virtual void Remove(const Item& item) = 0;
    virtual void Clear() = 0;

    int count() const { return static_cast<int>(items().size()); }
    const Item& at(int index) const { return items()[Checked(index)]; }
    bool Contains(const Item& item) const { return std::find(begin(), end(), item) != end(); }

    auto begin() const { return items().begin(); }
    auto end() const { return items().end(); }

protected:
    int Checked(int index) const {
        if (index < 0 || index >= count()) {
            throw ArgumentOutOfRangeException("index");
        }
        return index;
    }
};

template <class Item>
class ModelList : public Model, public virtual IModelList<Item> {
public:
    ModelList() = default;
    explicit ModelList(std::vector<Item> items) : _list(std::move(items)) {}

    const std::vector<Item>& items() const override { return _list; }

    void SetFrom(std::vector<Item> items) override {
        _list = std::move(items);
        DidSetFrom();
        RaiseAllPropertiesChanged();
    }

    void Set(int index, Item item) override { SetProperty(_list[this->Checked(index)], std::move(item), {}); }

    void Add(Item item) override {
        _list.push_back(std::move(item));
        RaiseAllPropertiesChanged();
    }

    void RemoveAt(int index) override {
        _list.erase(_list.begin() + this->Checked(index));
        RaiseAllPropertiesChanged();
    }

    void Remove(const Item& item) override {
        if (const auto found = std::find(_list.begin(), _list.end(), item); found != _list.end()) {
            _list.erase(found);
        }
        RaiseAllPropertiesChanged();
    }

    void Clear() override {
        if (_list.empty()) {
            return;
        }
        _list.clear();
        DidClear();
        RaiseAllPropertiesChanged();
    }

    std::string ToString() const override {
        return Concat("ModelList<", itemTypeName(), ">{count=", _list.size(), "}");
    }

protected:
    /// Both run after the change and before it is announced.
    virtual void DidSetFrom() {}
    virtual void DidClear() {}

    void DoManagedDispose() override { _list.clear(); }

    static const std::string& itemTypeName() {
        if constexpr (kIsRef<Item>) {
            return ShortName<decltype(*Item())>();
        } else {
            return ShortName<Item>();
        }
    }

private:
    std::vector<Item> _list;
};

}  // namespace calverin
