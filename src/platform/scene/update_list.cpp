/*
 * Calls one per-frame hook on the listed behaviours, each of which stores its own index into
 * `_members`. Remove only nulls the entry, and the next Run closes the gaps before its first call,
 * so that indices hold during a pass.
 */
#include "platform/scene/update_list.h"

namespace platform {

void UpdateList::Add(Behaviour& behaviour) {
    if (std::int32_t& slot = behaviour._slots[_pass]; slot == Behaviour::kUnlisted) {
        slot = static_cast<std::int32_t>(_members.size());
        _members.push_back(Self(&behaviour));
    }
}

void UpdateList::Remove(Behaviour& behaviour) {
    if (std::int32_t& slot = behaviour._slots[_pass]; slot >= 0) {
        _members[std::exchange(slot, Behaviour::kUnlisted)] = nullptr;
        _hasGaps = true;
    }
}

void UpdateList::Dismiss(Behaviour& behaviour) {
    Remove(behaviour);
    // Add accepts only `kUnlisted`, so this value bars a return.
    behaviour._slots[_pass] = Behaviour::kNeverListed;
}

void UpdateList::Run() {
    CloseGaps();
    const auto hook = _pass == Behaviour::UpdatePass ? &Behaviour::OnUpdate : &Behaviour::OnLateUpdate;
    for (std::size_t i = 0, count = _members.size(); i < count; ++i) {
        // The copy keeps the member alive while its hook runs, even if that removes it.
        if (const Ref<Behaviour> member = _members[i]) {
            member->Call(hook);
        }
    }
}

void UpdateList::CloseGaps() {
    if (!std::exchange(_hasGaps, false)) {
        return;
    }
    std::erase(_members, nullptr);
    for (std::size_t i = 0; i < _members.size(); ++i) {
        _members[i]->_slots[_pass] = static_cast<std::int32_t>(i);
    }
}

}  // namespace platform
