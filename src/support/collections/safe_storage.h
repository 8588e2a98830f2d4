// A list of registrations that may gain and lose items while it is being walked.
#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <vector>

namespace calverin {

/// The position of a walk and its error reports, which do not depend on the item type.
class SafeStorageBase {
protected:
    void BeginWalk(int length);
    void EndWalk();
    /// Keeps the walk on course when the snapshot loses the item at `index`.
    void OnRemovedFromSnapshot(int index);
    void LogFailure(const std::exception& failure, std::size_t snapshotSize, std::size_t listSize) const;
    static void CheckIndex(int index, int count);

    int _currentLen = 0;
    int _currentIndex = 0;

private:
    int _startLen = 0;
    bool _inForEach = false;
};

/// Keeps the order of adding and allows duplicates. A walk does not visit an item that is added during it, nor one that
/// is removed before its turn.
template <class T>
class SafeStorage : private SafeStorageBase {
public:
    int Count() const { return static_cast<int>(_list.size()); }
    /// The first position of `item`, or -1.
    int IndexOf(const T& item) const { return Find(_list, item); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void Add(T item) { _list.push_back(std::move(item)); }

    /// Removes the first occurrence; false when there is none.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) {
            RemoveAt(index);
        }
        return index >= 0;
    }

    void RemoveAt(int index) {
        CheckIndex(index, Count());
        const T removed = std::move(_list[index]);
        _list.erase(_list.begin() + index);
        if (const int position = Find(_currentList, removed); position >= 0) {
            _currentList.erase(_currentList.begin() + position);
            OnRemovedFromSnapshot(position);
        }
    }

    /// Also ends a running walk after its current item.
    void Clear() {
        _list.clear();
        _currentIndex = _currentLen;
    }

    /// An exception from `action` is logged and the walk goes on. A walk inside a walk is refused.
    template <class Action>
    void ForEach(Action&& action) {
        BeginWalk(Count());
        _currentList = _list;
        for (; _currentIndex < _currentLen; ++_currentIndex) {
            try {
                // A copy, because the action may remove the item from both lists.
                const T item = _currentList[_currentIndex];
                action(item);
            } catch (const std::exception& failure) {
                LogFailure(failure, _currentList.size(), _list.size());
            }
        }
        _currentList.clear();
        EndWalk();
    }

private:
    static int Find(const std::vector<T>& items, const T& item) {
        const auto found = std::find(items.begin(), items.end(), item);
        return found == items.end() ? -1 : static_cast<int>(found - items.begin());
    }

    std::vector<T> _list;
    std::vector<T> _currentList;
};

}  // namespace calverin
