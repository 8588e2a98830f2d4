#include "base/delegate.h"

namespace platform {

DelegateCore::DelegateCore(const DelegateCore&) = default;
DelegateCore::~DelegateCore() = default;

DelegateCore::DelegateCore(DelegateCore&& other) noexcept {
    Swap(other);
}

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
}

bool DelegateCore::operator==(const DelegateCore& other) const {
    return _thunk == other._thunk && _callee == other._callee && _targetId == other._targetId &&
           _generation == other._generation;
}

bool DelegateCore::isStale() const {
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
