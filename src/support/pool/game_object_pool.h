// Keeps released copies of templates inactive under one parent, by asset, and hands them out again.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "app/engine/object_arg.h"
#include "core/injection/container.h"
#include "resources/asset.h"

namespace calverin {

class IObjectManager;
class IPrefabController;
class ITimeManager;

using CountsByAsset = std::unordered_map<Asset, int>;

class IGameObjectPool : public virtual IDisposable {
public:
    /// Needed before anything is reserved, allocated or released.
    virtual void Setup(ObjectArg parent) = 0;

    /// Tops the asset's idle copies up to `count`, which must be positive.
    virtual void Reserve(const Asset& asset, int count) = 0;
    /// Likewise with clones of a live object that is linked to its asset. The object is active afterwards.
    virtual void Reserve(ObjectArg gameObject, int count) = 0;

    /// The copy that was released last, or else a new one; active, and at that position in the world.
    virtual Ref<SceneObject> Allocate(const Asset& asset, ObjectArg parent, const Vec3& position) = 0;
    /// Resets its `IPoolable` behaviours. An object that is linked to no asset is destroyed instead.
    virtual void Release(ObjectArg gameObject) = 0;
    /// Whether the object is idle in the pool.
    virtual bool CheckRelease(ObjectArg gameObject) const = 0;

    /// Destroys what has been idle for more than 15 minutes.
    virtual void ClearOld() = 0;

    /// Both count idle copies.
    virtual int GetCapacity(const Asset& asset) const = 0;
    virtual CountsByAsset GetCapacities() const = 0;

    /// Starts measuring anew how deep each asset's reserve is drawn down.
    virtual void ResetStat() = 0;
    /// The most copies that were taken from the reserve at once, counted against what is idle now.
    virtual int GetPeakUse(const Asset& asset) const = 0;
    /// A heading, and a line with the peak use and the idle count of each measured asset.
    virtual std::string GetAllStat(int level) const = 0;
};

class GameObjectPool final : public Disposable, public IGameObjectPool {
public:
    using Inject = Deps<IPrefabController, IObjectManager, ITimeManager>;
    GameObjectPool(IPrefabController& prefabController, IObjectManager& objectManager, ITimeManager& timeManager)
        : _prefabController(prefabController), _objectManager(objectManager), _timeManager(timeManager) {}

    void Setup(ObjectArg parent) override { _parent = Self(&parent.Required("parent")); }

    void Reserve(const Asset& asset, int count) override;
    void Reserve(ObjectArg gameObject, int count) override;
    Ref<SceneObject> Allocate(const Asset& asset, ObjectArg parent, const Vec3& position) override;
    void Release(ObjectArg gameObject) override;
    bool CheckRelease(ObjectArg gameObject) const override;
    void ClearOld() override;

    int GetCapacity(const Asset& asset) const override;
    CountsByAsset GetCapacities() const override;

    void ResetStat() override { _lowestIdle = GetCapacities(); }
    int GetPeakUse(const Asset& asset) const override;
    std::string GetAllStat(int level) const override;

private:
    static constexpr std::int64_t kOutDateTimeMilliseconds = 15 * 60 * 1000;

    struct PoolData {
        Ref<SceneObject> gameObject;
        std::int64_t lastAccessTimeMilliseconds;
    };

    void CheckSetup() const;
    /// Fills up with clones of `original`, or without one from the asset's template.
    void TopUp(const Asset& asset, int count, const SceneObject* original);
    Ref<SceneObject> TakeIdle(const Asset& asset);
    void Park(const Ref<SceneObject>& object, const Asset& asset);
    void DoManagedDispose() override;

    IPrefabController& _prefabController;
    IObjectManager& _objectManager;
    ITimeManager& _timeManager;
    Ref<SceneObject> _parent;
    std::unordered_map<Asset, std::vector<PoolData>> _idle;
    CountsByAsset _lowestIdle;
};

}  // namespace calverin
