/*
 * Lends out reusable objects by their exact class. Get takes one from the class's idle list or has
 * it created through the injection container, Return files it under the class it finds in the
 * object itself, and Fill creates idle ones ahead of need. All three work on the lists in _idle,
 * which hold the objects that wait and not those in use.
 */
#include "support/pool/auto_poolable_pool.h"

#include <algorithm>

#include "support/log/log_util.h"

namespace calverin {

Ref<IAutoPoolable> AutoPoolablePool::Get(const PooledClass& pooled) {
    const auto subpool = _idle.find(*pooled.type);
    // Get adds no list itself, so the warning comes back at each call until Fill or Return has
    // made one. A list that exists but is empty gives no warning.
    if (subpool == _idle.end()) {
        WarnNotFilled(*pooled.type);
    }
    Ref<IAutoPoolable> object;
    if (subpool == _idle.end() || subpool->second.empty()) {
        object = Create(pooled);
    } else {
        object = std::move(subpool->second.back());
        subpool->second.pop_back();
    }
    // Neither Fill nor Create sets the pool, so it is done here for new and reused objects alike.
    object->SetPool(Self(this));
    return object;
}

void AutoPoolablePool::Return(Ref<IAutoPoolable> object) {
    const IAutoPoolable& returned = *object;
    const auto [subpool, isNew] = _idle.try_emplace(typeid(returned));
    if (isNew) {
        WarnNotFilled(typeid(returned));
    }
    std::vector<Ref<IAutoPoolable>>& idle = subpool->second;
    // A second entry for the same object would let Get lend it to two holders at once.
    if (std::find(idle.begin(), idle.end(), object) != idle.end()) {
        LogUtil::Error(Concat("Attempt to add an object to the pool that is already there. ", object), typeName());
    } else if (_reuse) {
        // What was bound to its last life must not reach it while it is idle either.
        object->BeginGeneration();
        idle.push_back(std::move(object));
    }
}

void AutoPoolablePool::Fill(const PooledClass& pooled, int count) {
    // Makes the list even for a count of 0, which also ends the warnings for this class.
    std::vector<Ref<IAutoPoolable>>& idle = _idle[*pooled.type];
    try {
        // Only idle objects count: with 3 idle and a count of 5, two are created. If one fails,
        // those already made stay.
        while (std::ssize(idle) < count) {
            idle.push_back(pooled.create(_dependencyInjection.main()));
        }
    } catch (const std::exception& exception) {
        LogUtil::Error(Concat("Resolving an instance of ", QualifiedName(*pooled.type), " failed with ", exception,
                              ". Fill aborted"),
                       typeName());
    }
}

void AutoPoolablePool::LogStats() const {
    LogUtil::Info("Current build configuration does not support auto poolable pool stats", typeName());
}

// Get has nothing to give when this fails, so the failure goes on to its caller with the cause
// attached.
Ref<IAutoPoolable> AutoPoolablePool::Create(const PooledClass& pooled) {
    try {
        return pooled.create(_dependencyInjection.main());
    } catch (const std::exception&) {
        throw InvalidOperationException("Failed to resolve an instance of " + QualifiedName(*pooled.type),
                                        std::current_exception());
    }
}

// The default for `caller` is evaluated where the call stands, so the log names Get or Return.
void AutoPoolablePool::WarnNotFilled(const std::type_info& type, std::string_view caller) const {
    LogUtil::Warn("Subpool for type " + QualifiedName(type) +
                      " was not initialized. It's preferable to initialize subpools with the expected maximum instance "
                      "count required",
                  typeName(), caller);
}

}  // namespace calverin
