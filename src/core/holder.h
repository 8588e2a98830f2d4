// Capture counts, behind every state that lasts for as long as somebody needs it.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "base/object.h"

namespace calverin {

/// What is held, or who holds it: an object by its identity, or a text by its value. It does not keep an object alive.
class HoldKey {
public:
    HoldKey(std::nullptr_t) {}
    HoldKey(const Object* object) : _key(object ? object->objectId() : 0) {}
    template <class T>
    HoldKey(const Ref<T>& object) : _key(object.objectId()) {}
    HoldKey(std::string text) : _key(std::move(text)) {}
    HoldKey(std::string_view text) : _key(std::string(text)) {}
    HoldKey(const char* text) : _key(std::string(text)) {}

    /// The text, or the number of the object.
    std::string ToString() const;

    explicit operator bool() const { return *this != HoldKey(nullptr); }
    auto operator<=>(const HoldKey&) const = default;

private:
    std::variant<ObjectId, std::string> _key;
};

class Holder {
public:
    /// Both return the count that is left.
    int Capture(const HoldKey& obj);
    int Release(const HoldKey& obj, bool ignoreCount = false);

    bool IsCaptured(const HoldKey& obj) const;
    bool IsEmpty() const { return _counts.empty(); }
    void Dispose() { _counts.clear(); }

private:
    std::map<HoldKey, int> _counts;
};

/// Counts for each owner apart, so that none can release what another captured.
class HolderByOwner {
public:
    /// Both return the count that is left for this owner.
    int Capture(const HoldKey& obj, const HoldKey& owner);
    int Release(const HoldKey& obj, const HoldKey& owner, bool ignoreCount = false);

    bool IsCaptured(const HoldKey& obj, const HoldKey& owner) const;
    bool IsCaptured(const HoldKey& obj) const;
    bool IsEmpty() const { return _holders.empty(); }
    void Dispose() { _holders.clear(); }

private:
    /// Only owners that hold something: they are mostly short-lived tasks.
    std::map<HoldKey, Holder> _holders;
};

}  // namespace calverin
