/*
 * Keeps a capture count for each key and erases the key with its last release, so that being in
 * the map is what captured means. HolderByOwner applies this to one Holder per owner and drops a
 * Holder once it is empty.
 */
#include "core/holder.h"

#include <algorithm>

namespace calverin {

std::string HoldKey::ToString() const {
    const auto* text = std::get_if<std::string>(&_key);
    return text ? *text : "Object#" + std::to_string(std::get<ObjectId>(_key));
}

int Holder::Capture(const HoldKey& obj) {
    // A new key starts at 0, so the first capture returns 1.
    return ++_counts[Require(obj, "obj")];
}

int Holder::Release(const HoldKey& obj, bool ignoreCount) {
    const auto held = _counts.find(Require(obj, "obj"));
    if (held == _counts.end()) {
        return 0;
    }
    // After two captures, the first release returns 1 and the second erases the key; ignoreCount
    // erases it at once.
    if (ignoreCount || held->second == 1) {
        _counts.erase(held);
        return 0;
    }
    return --held->second;
}

bool Holder::IsCaptured(const HoldKey& obj) const {
    return _counts.contains(Require(obj, "obj"));
}

int HolderByOwner::Capture(const HoldKey& obj, const HoldKey& owner) {
    // Checked before operator[] can add the owner, so a refused key leaves no empty Holder behind.
    Require(obj, "obj");
    return _holders[Require(owner, "owner")].Capture(obj);
}

int HolderByOwner::Release(const HoldKey& obj, const HoldKey& owner, bool ignoreCount) {
    // Also guarantees that the lookup below finds the owner.
    if (!IsCaptured(obj, owner)) {
        return 0;
    }
    const auto holder = _holders.find(owner);
    const int count = holder->second.Release(obj, ignoreCount);
    if (holder->second.IsEmpty()) {
        _holders.erase(holder);
    }
    return count;
}

bool HolderByOwner::IsCaptured(const HoldKey& obj, const HoldKey& owner) const {
    Require(obj, "obj");
    const auto holder = _holders.find(Require(owner, "owner"));
    return holder != _holders.end() && holder->second.IsCaptured(obj);
}

bool HolderByOwner::IsCaptured(const HoldKey& obj) const {
    Require(obj, "obj");
    return std::any_of(_holders.begin(), _holders.end(),
                       [&](const auto& entry) { return entry.second.IsCaptured(obj); });
}

}  // namespace calverin
