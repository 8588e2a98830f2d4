/*
 * Handles the identity and lifetime of a delegate's target. The target is held weakly, with its id
 * and generation, so a call can be refused once the object is gone or has moved to another
 * generation. A pin is a strong reference on top of that, and delegates that hold one are listed
 * in a process-wide set so that AbandonPins can release them together. Code that changes _pin has
 * to keep that set in step.
 */
#include "base/delegate.h"

#include <mutex>
#include <unordered_set>
#include <vector>

namespace platform {
namespace {

struct PinnedDelegates {
    std::mutex mutex;
    // Holds bare addresses, so a delegate has to leave the set before it dies.
    std::unordered_set<const DelegateCore*> listed;
};

PinnedDelegates& PinnedDelegateList() {
    // Built on first use, so it is ready even for delegates made during static initialization.
    static PinnedDelegates pinned;
    return pinned;
}

}  // namespace

DelegateCore::DelegateCore(const DelegateCore& other)
    : _thunk(other._thunk),
      _callee(other._callee),
      _closure(other._closure),
      _target(other._target),
      _pin(other._pin),
      _targetId(other._targetId),
      _generation(other._generation) {
    // Most delegates hold no pin, and callback lists copy them at every pass: those take no lock.
    if (_pin) {
        UpdatePinListing();
    }
}

DelegateCore::~DelegateCore() {
    // Only the unlisting happens under the lock. The pin itself is released after this body, when
    // the mutex is free again, since the target's destruction may end other pinned delegates that
    // need it.
    if (_pin) {
        PinnedDelegates& pinned = PinnedDelegateList();
        const std::lock_guard lock(pinned.mutex);
        pinned.listed.erase(this);
    }
}

DelegateCore::DelegateCore(DelegateCore&& other) noexcept {
    Swap(other);
}

// Locks whatever _target holds now, so the target has to be set first. If it is already gone, the
// pin stays empty and the delegate is unlisted.
void DelegateCore::PinTarget() {
    _pin = _target.lock();
    UpdatePinListing();
}

void DelegateCore::UpdatePinListing() const {
    PinnedDelegates& pinned = PinnedDelegateList();
    const std::lock_guard lock(pinned.mutex);
    if (_pin) {
        pinned.listed.insert(this);
    } else {
        pinned.listed.erase(this);
    }
}

void DelegateCore::AbandonPins() {
    std::vector<std::shared_ptr<Object>> released;
    {
        PinnedDelegates& pinned = PinnedDelegateList();
        const std::lock_guard lock(pinned.mutex);
        for (const DelegateCore* delegate : pinned.listed) {
            // Moving the pin out leaves it empty, so the delegate's destructor later finds nothing
            // to unlist.
            released.push_back(std::move(const_cast<DelegateCore*>(delegate)->_pin));
        }
        pinned.listed.clear();
    }
    // The targets go only now, since their destruction may end other delegates.
    released.clear();
}

// The argument is already a copy, so self-assignment does no harm, and the old state goes with it.
DelegateCore& DelegateCore::operator=(DelegateCore other) noexcept {
    Swap(other);
    return *this;
}

void DelegateCore::Swap(DelegateCore& other) noexcept {
    std::swap(_thunk, other._thunk);
    std::swap(_callee, other._callee);
    _closure.swap(other._closure);
    _target.swap(other._target);
    _pin.swap(other._pin);
    std::swap(_targetId, other._targetId);
    std::swap(_generation, other._generation);
    // The set knows pins by the address of their holder, so both sides are listed anew: if only
    // one was pinned, its entry passes to the other.
    if (_pin || other._pin) {
        UpdatePinListing();
        other.UpdatePinListing();
    }
}

bool DelegateCore::operator==(const DelegateCore& other) const {
    // The pin is left out, so a pinned delegate equals its unpinned copy. Ids still compare after
    // the target has gone.
    return _thunk == other._thunk && _callee == other._callee && _targetId == other._targetId &&
           _generation == other._generation;
}

bool DelegateCore::isStale() const {
    // An id of 0 means there is no target, and so nothing to go stale.
    if (_targetId == 0) {
        return false;
    }
    const std::shared_ptr<Object> target = _target.lock();
    return !target || target->generation() != _generation;
}

void DelegateCore::SetTarget(const Object& target) {
    _target = detail::OwnerOf(target);
    _targetId = target.objectId();
    _generation = target.generation();
}

void DelegateCore::CopyTarget(const DelegateCore& other) {
    _target = other._target;
    _targetId = other._targetId;
    _generation = other._generation;
}

// On true, the guard holds the target and closure for the length of the call, even if the callback
// drops this delegate. False means there is nothing to call.
bool DelegateCore::Enter(CallGuard& guard) const {
    if (_targetId != 0) {
        guard.target = _target.lock();
        if (!guard.target || guard.target->generation() != _generation) {
            return false;
        }
    }
    guard.closure = _closure;
    return _thunk != nullptr;
}

}  // namespace platform
