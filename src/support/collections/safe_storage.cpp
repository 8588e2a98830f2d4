/*
 * Keeps the position of a walk correct while its snapshot shrinks, and reports what goes wrong on
 * the way. ForEach calls BeginWalk, then moves the index itself, and closes with EndWalk.
 */
#include "support/collections/safe_storage.h"

#include "base/format.h"
#include "core/log.h"

namespace calverin {

void SafeStorageBase::BeginWalk(int length) {
    // Checked before anything is written, so a refused inner walk leaves the outer one's position
    // intact.
    if (_inForEach) {
        throw InvalidOperationException("SafeStorage already in ForEach");
    }
    _inForEach = true;
    _startLen = length;
    _currentLen = length;
    _currentIndex = 0;
}

void SafeStorageBase::EndWalk() {
    _currentLen = 0;
    _currentIndex = 0;
    _inForEach = false;
}

void SafeStorageBase::OnRemovedFromSnapshot(int index) {
    // At index 2, removing position 1 sets the index to 1; the loop's increment then returns it to
    // 2, where the next item now stands.
    if (index <= _currentIndex) {
        --_currentIndex;
    }
    --_currentLen;
}

void SafeStorageBase::LogFailure(const std::exception& failure, std::size_t snapshotSize, std::size_t listSize) const {
    if (dynamic_cast<const std::out_of_range*>(&failure)) {
        ULog::Error(Concat("SafeStorage exception due ForEach: ", failure, "\n_currentIndex=", _currentIndex,
                           ", _currentLen=", _currentLen, ", updateList.Count= ", snapshotSize,
                           ", _updateList.Count= ", listSize, ", startLen=", _startLen));
    } else {
        ULog::Error(Concat("SafeStorage - Exception due ForEach: ", failure));
    }
}

void SafeStorageBase::CheckIndex(int index, int count) {
    if (index < 0 || index >= count) {
        throw ArgumentOutOfRangeException("index");
    }
}

}  // namespace calverin
