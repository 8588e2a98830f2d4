/*
 * Counts live objects, gives each its id and ties it to its shared owner. Adopt wraps a raw object
 * in a std::shared_ptr and then calls OnCreated; OwnerOf finds that owner again from the object.
 * The constructor and destructor keep the total, while the counts by class are kept by Adopt and
 * CountedDelete, and only for objects adopted while countingByClass is on.
 */
#include "base/object.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace platform {
namespace {

std::atomic<ObjectId> lastObjectId = 0;
std::atomic<std::size_t> liveObjects = 0;

struct ClassCount {
    explicit ClassCount(const std::type_info& counted) : type(&counted) {}

    const std::type_info* type;
    std::atomic<std::size_t> live = 0;
};

/// Counters stay where they are for the life of the process: a counted object's owner points at its own.
struct ClassCounts {
    std::mutex mutex;
    // A deque's emplace_back moves no element, so the pointers in byClass and in each
    // CountedDelete stay valid.
    std::deque<ClassCount> counts;
    std::unordered_map<std::type_index, ClassCount*> byClass;
};

std::atomic<bool> countingByClass = false;

ClassCounts& classCounts() {
    static ClassCounts* const counts = new ClassCounts();  // never destroyed: objects may outlive static destruction
    return *counts;
}

ClassCount& CountOf(const std::type_info& type) {
    ClassCounts& counts = classCounts();
    const std::lock_guard lock(counts.mutex);
    ClassCount*& count = counts.byClass[std::type_index(type)];
    if (!count) {
        count = &counts.counts.emplace_back(type);
    }
    return *count;
}

/// Deletes a counted object and takes it off its class's count.
struct CountedDelete {
    ClassCount* count;
    void operator()(Object* object) const {
        delete object;
        --count->live;
    }
};

}  // namespace

Object::Object() : _objectId(++lastObjectId) {
    ++liveObjects;
}

Object::~Object() {
    --liveObjects;
}

std::string Object::ToString() const {
    return typeName();
}

std::size_t Object::liveCount() {
    return liveObjects;
}

// Matters only for objects adopted afterwards: one adopted while it was off never enters the class
// counts, and one adopted while it was on is still taken off its count after a switch.
void Object::SetCountingByClass(bool isOn) {
    countingByClass = isOn;
}

std::map<std::string, std::size_t> Object::liveCountsByClass() {
    ClassCounts& counts = classCounts();
    const std::lock_guard lock(counts.mutex);
    std::map<std::string, std::size_t> found;
    for (const ClassCount& count : counts.counts) {
        if (const std::size_t live = count.live) {
            // Classes whose names read the same are added up.
            found[QualifiedName(*count.type)] += live;
        }
    }
    return found;
}

namespace detail {

std::shared_ptr<Object> Adopt(Object* object) {
    std::shared_ptr<Object> owner;
    if (countingByClass) {
        ClassCount& count = CountOf(typeid(*object));
        // Counted before the owner is made, because std::shared_ptr calls CountedDelete even when
        // its own constructor throws.
        ++count.live;
        owner = std::shared_ptr<Object>(object, CountedDelete{&count});
    } else {
        owner = std::shared_ptr<Object>(object);
    }
    // The owner must exist by now, so that OwnerOf can find it during OnCreated. If OnCreated
    // throws, the owner deletes the object.
    object->OnCreated();
    return owner;
}

std::shared_ptr<Object> OwnerOf(const Object& object) {
    std::shared_ptr<Object> owner = const_cast<Object&>(object).weak_from_this().lock();
    if (!owner) {
        throw InvalidOperationException(
            object.typeName() + " has no owner: it was not made by Make, or is in its constructor or destructor");
    }
    return owner;
}

void ThrowEmptyReference(const std::type_info& pointerType) {
    throw NullReferenceException("Empty " + QualifiedName(pointerType) + " was dereferenced");
}

void ThrowBadCast(const std::type_info& from, const std::type_info& to) {
    throw InvalidCastException(QualifiedName(from) + " is not a " + QualifiedName(to));
}

}  // namespace detail
}  // namespace platform
