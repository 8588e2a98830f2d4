/*
 * Recycles scene objects by the asset they were made from. Allocate takes an idle copy or
 * instantiates a new one, Release resets a copy and parks it under the pool's parent, and ClearOld
 * destroys those that have waited too long. The link in a copy's PrefabComponent is what leads
 * Release back to the right list, so the pool links each copy it makes. Setup has to come first,
 * as it supplies the parent. Beside the lists, _lowestIdle keeps the low-water mark of each
 * asset's reserve for the statistics.
 */
#include "support/pool/game_object_pool.h"

#include <algorithm>

#include "app/time/time_manager.h"
#include "base/timed_wait.h"
#include "support/pool/poolable_behaviour.h"
#include "support/prefab/prefab_component.h"
#include "support/prefab/prefab_controller.h"

namespace calverin {
namespace {

/// Null for an object that is not linked to one.
const Asset* LinkedAssetOf(const SceneObject& object) {
    // The pointer leads into the component's own field, so it holds only while the component lives
    // and its asset is not set anew.
    const Ref<PrefabComponent> link = object.GetComponent<PrefabComponent>();
    return link && link->asset() ? &*link->asset() : nullptr;
}

void CheckReserveCount(int count) {
    if (count <= 0) {
        throw ArgumentOutOfRangeException("count");
    }
}

void ResetPoolables(const std::vector<Ref<IPoolable>>& poolables) {
    for (const Ref<IPoolable>& poolable : poolables) {
        poolable->DoReset();
    }
}

}  // namespace

void GameObjectPool::CheckSetup() const {
    // The parent doubles as the sign that Setup has run; disposal clears it again.
    if (!_parent) {
        throw InvalidOperationException("Game object pool setup is required.");
    }
}

void GameObjectPool::Reserve(const Asset& asset, int count) {
    CheckSetup();
    CheckReserveCount(count);
    TopUp(asset, count, nullptr);
}

void GameObjectPool::Reserve(ObjectArg gameObject, int count) {
    CheckSetup();
    SceneObject& original = gameObject.Required("gameObject");
    CheckReserveCount(count);
    const Asset* asset = LinkedAssetOf(original);
    if (!asset) {
        LogUtil::Warn("Failed to pool game object clone due to a lack of an asset (" + original.name() + ")",
                      typeName());
        return;
    }
    // Switched off only once the asset is known, so an object without a link is left as it was.
    original.SetActive(false);
    TopUp(*asset, count, &original);
    original.SetActive(true);
}

void GameObjectPool::TopUp(const Asset& asset, int count, const SceneObject* original) {
    // Each round parks one more copy, which raises the capacity until the loop ends. Copies in use
    // do not count: with 4 in use and 1 idle, a count of 3 creates 2 more.
    while (GetCapacity(asset) < count) {
        const Ref<SceneObject> copy = original ? _objectManager.InstantiatePrefab(original, _parent)
                                               : _prefabController.InstantiatePrefab(asset, _parent);
        // A clone does not inherit the link of its original. Without this, Release would destroy
        // the copy instead of keeping it.
        _objectManager.LinkPrefabAsset(copy, asset);
        Park(copy, asset);
    }
}

void GameObjectPool::Park(const Ref<SceneObject>& object, const Asset& asset) {
    object->SetActive(false);
    object->setPosition(Vec3(0.0f));
    // The time of parking starts the wait that ClearOld measures. New entries go to the back,
    // where TakeIdle looks first.
    _idle[asset].push_back({object, _timeManager.currentTimeMilliseconds()});
}

Ref<SceneObject> GameObjectPool::Allocate(const Asset& asset, ObjectArg parent, const Vec3& position) {
    CheckSetup();
    SceneObject& newParent = parent.Required("parent");
    Ref<SceneObject> object = TakeIdle(asset);
    if (object) {
        // Its rotation and scale are its own, as a new copy's are, whatever the scale of the parents between which it
        // moves: the board's may be larger than that of what flies over the panels.
        object->SetParent(&newParent, Keep::Local);
        // Until here the copy stands where Park left it, so it is moved before it becomes active.
        object->setPosition(position);
        object->SetActive(true);
    } else {
        object = _prefabController.InstantiatePrefab(asset, newParent);
        object->SetActive(true);
        object->setPosition(position);
        _objectManager.LinkPrefabAsset(object, asset);
    }
    // Counted after the copy was taken, so a new copy, made because nothing was idle, records 0.
    // With 5 idle at ResetStat and three allocations in a row, the mark falls from 5 to 2.
    const int idle = GetCapacity(asset);
    int& lowest = _lowestIdle.try_emplace(asset, idle).first->second;
    lowest = std::min(lowest, idle);
    return object;
}

// Gives the live copy that was parked last, or null when there is none. Entries whose object was
// destroyed while it waited are reported and dropped on the way.
Ref<SceneObject> GameObjectPool::TakeIdle(const Asset& asset) {
    std::vector<PoolData>& entries = _idle[asset];
    while (!entries.empty()) {
        Ref<SceneObject> object = std::move(entries.back().gameObject);
        entries.pop_back();
        if (!object->isDestroyed()) {
            return object;
        }
        LogUtil::Error("Destroyed object found in pool: " + object->name(), typeName(), "Allocate");
    }
    return nullptr;
}

void GameObjectPool::Release(ObjectArg gameObject) {
    CheckSetup();
    const Ref<SceneObject> object = Self(&gameObject.Required("gameObject"));
    const Asset* asset = LinkedAssetOf(*object);
    if (!asset) {
        LogUtil::Warn(Concat("Failed to pool game object due to a lack of an asset (", object->name(),
                             ") has prefab component: ", object->GetComponent<PrefabComponent>() != nullptr),
                      typeName());
        // No asset means no list to file it under, so the object is not kept.
        _objectManager.Destroy(object);
        return;
    }
    // Checked before anything is changed: a second entry would let Allocate give the same object
    // to two owners.
    if (CheckRelease(object)) {
        LogUtil::Error("Attempt to release gameObject again: " + object->name(), typeName());
        return;
    }
    // The resets come before the change of parent, and Keep::Local then carries the local values
    // they set over to the pool's parent.
    ResetPoolables(object->GetComponents<IPoolable>());
    ResetPoolables(object->GetComponentsInChildren<IPoolable>());
    object->SetParent(_parent.get(), Keep::Local);
    Park(object, *asset);
}

// Looks for this very object, by address, in the list of its asset. An object without a link, or
// whose asset has no list, is not in the pool.
bool GameObjectPool::CheckRelease(ObjectArg gameObject) const {
    const SceneObject& object = gameObject.Required("gameObject");
    const Asset* asset = LinkedAssetOf(object);
    const auto found = asset ? _idle.find(*asset) : _idle.end();
    return found != _idle.end() && std::any_of(found->second.begin(), found->second.end(), [&](const PoolData& entry) {
               return entry.gameObject.get() == &object;
           });
}

// An idle object waits by the game's clock to be let go.
void GameObjectPool::ClearOld() {
    const DateTime now = _timeManager.currentTime();
    const auto letGoIfOld = [&](PoolData& entry) {
        // The limit is 900,000 ms, so an object parked at 1,000,000 ms has its wait end at
        // 1,900,000 ms.
        const TimedWait wait = TimedWait::From(DateTime::FromUnixMilliseconds(entry.lastAccessTimeMilliseconds),
                                               TimeSpan::FromMilliseconds(kOutDateTimeMilliseconds))
                                   .ReadBy(now);
        // The start as the wait reports it after ReadBy replaces the stored time, so the next
        // ClearOld goes on from there.
        entry.lastAccessTimeMilliseconds = wait.start().unixMilliseconds();
        if (wait.IsOverBy(now)) {
            _objectManager.Destroy(entry.gameObject);
        }
        return wait.IsOverBy(now);
    };
    for (auto& [asset, entries] : _idle) {
        // The predicate also destroys the object. That works because erase_if applies it exactly
        // once to each entry, and what it destroys is what leaves the list.
        std::erase_if(entries, letGoIfOld);
    }
}

int GameObjectPool::GetCapacity(const Asset& asset) const {
    const auto found = _idle.find(asset);
    return found == _idle.end() ? 0 : static_cast<int>(found->second.size());
}

CountsByAsset GameObjectPool::GetCapacities() const {
    CountsByAsset counts;
    // An asset whose list has run empty is still included, with 0, so ResetStat begins measuring
    // it too.
    for (const auto& [asset, entries] : _idle) {
        counts.emplace(asset, static_cast<int>(entries.size()));
    }
    return counts;
}

int GameObjectPool::GetPeakUse(const Asset& asset) const {
    const auto lowest = _lowestIdle.find(asset);
    // With a mark of 2 and 5 idle now, the peak is 3. Copies still in use are missing from the
    // idle count, so the figure is full only after they are released. ClearOld can bring the idle
    // count below the mark, and the peak is then 0 rather than negative.
    return lowest == _lowestIdle.end() ? 0 : std::max(GetCapacity(asset) - lowest->second, 0);
}

std::string GameObjectPool::GetAllStat(int level) const {
    std::vector<std::string> lines;
    for (const auto& [asset, lowest] : _lowestIdle) {
        lines.push_back(
            Concat("\n[", asset.type(), "_", asset.name(), "]: ", GetPeakUse(asset), " ", GetCapacity(asset)));
    }
    // The map has no fixed order; sorting makes two reports comparable. Each line brings its own
    // line break, hence the empty separator.
    std::sort(lines.begin(), lines.end());
    return Concat("Asset use stat at level: ", level, Join(lines, ""));
}

// Destroys the idle copies only; those handed out stay with their holders. With the parent gone,
// CheckSetup refuses further use until Setup runs again.
void GameObjectPool::DoManagedDispose() {
    for (const auto& [asset, entries] : _idle) {
        for (const PoolData& entry : entries) {
            _objectManager.Destroy(entry.gameObject);
        }
    }
    _idle.clear();
    _lowestIdle.clear();
    _parent = nullptr;
}

}  // namespace calverin
