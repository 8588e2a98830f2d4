/*
 * Keeps subscribers in a state that is created on the first successful add and shared with each
 * pass over it, so a pass can outlive its group. Adding and removing edit the live list, while
 * removing and clearing also move the cursors of the live passes registered in that state.
 * Snapshot passes read their own copy and need no such care.
 */
#include "core/callback_list.h"

#include <algorithm>
#include <utility>

namespace calverin {
namespace {

/// What a cleared list keeps room for, since most lists never hold more. A pooled task or animation that many once
/// waited on would otherwise keep the room for all of them for the rest of the game.
constexpr std::size_t kKeptRoom = 4;

}  // namespace

struct InvocationGroup::State {
    std::vector<DelegateCore> callbacks;
    std::vector<Pass*> passes;
};

bool InvocationGroup::empty() const {
    return !_state || _state->callbacks.empty();
}

void InvocationGroup::Clear() {
    if (!_state) {
        return;
    }
    for (Pass* pass : _state->passes) {
        if (pass->_over == Pass::Over::LiveList) {
            // The largest index stays past the end even if the current callback subscribes others
            // after the clear, so they are not called in this pass.
            pass->_next = SIZE_MAX;
        }
    }
    std::vector<DelegateCore>& callbacks = _state->callbacks;
    if (callbacks.capacity() > kKeptRoom) {
        // clear() would keep the capacity, so a larger buffer is swapped out and freed.
        std::exchange(callbacks, {});
    } else {
        callbacks.clear();
    }
}

void InvocationGroup::Dispose() {
    if (_state && !_state->passes.empty()) {
        throw InvalidOperationException("Attempt to dispose object during invocation!");
    }
    Clear();
}

bool InvocationGroup::AddCallback(DelegateCore callback) {
    if (!callback) {
        return false;
    }
    if (!_state) {
        _state = std::make_shared<State>();
    }
    std::vector<DelegateCore>& callbacks = _state->callbacks;
    if (std::find(callbacks.begin(), callbacks.end(), callback) != callbacks.end()) {
        return false;
    }
    if (_state->passes.empty()) {
        // Stale entries go only while no pass is registered, because this erase shifts the list
        // without correcting any cursor.
        std::erase_if(callbacks, [](const DelegateCore& old) { return old.isStale(); });
    }
    callbacks.push_back(std::move(callback));
    return true;
}

bool InvocationGroup::RemoveCallback(const DelegateCore& callback) {
    if (!_state) {
        return false;
    }
    std::vector<DelegateCore>& callbacks = _state->callbacks;
    const auto found = std::find(callbacks.begin(), callbacks.end(), callback);
    if (found == callbacks.end()) {
        return false;
    }
    const auto index = static_cast<std::size_t>(found - callbacks.begin());
    for (Pass* pass : _state->passes) {
        // The cursor already points beyond the callback being called. With A, B, C and B running
        // it is 2: removing A or B makes it 1, so C still comes next, while removing C leaves it
        // at 2 and the pass ends.
        if (pass->_over == Pass::Over::LiveList && pass->_next > index) {
            --pass->_next;
        }
    }
    callbacks.erase(found);
    return true;
}

// Needs a group that already has its state, which Invoke ensures by returning early when the group
// is empty.
InvocationGroup::Pass::Pass(const InvocationGroup& group, Over over) : _state(group._state), _over(over) {
    if (over == Over::Snapshot) {
        _snapshot = _state->callbacks;
    }
    _state->passes.push_back(this);
}

InvocationGroup::Pass::~Pass() {
    // Drops the last entry without a search, so nested passes must end in the reverse order of
    // their start.
    _state->passes.pop_back();
}

const DelegateCore* InvocationGroup::Pass::Next() {
    const std::vector<DelegateCore>& callbacks = _over == Over::Snapshot ? _snapshot : _state->callbacks;
    return _next < callbacks.size() ? &callbacks[_next++] : nullptr;
}

}  // namespace calverin
