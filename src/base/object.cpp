#include "base/object.h"

#include <atomic>

namespace platform {
namespace {

std::atomic<ObjectId> lastObjectId = 0;
std::atomic<std::size_t> liveObjects = 0;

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

namespace detail {

std::shared_ptr<Object> Adopt(Object* object) {
    std::shared_ptr<Object> owner(object);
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
