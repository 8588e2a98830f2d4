// The source of every scene object that the board shows: a pool, whose animated views run on the board's clock.
#pragma once

#include "app/engine/object_arg.h"
#include "core/feature/factory.h"
#include "match3/model/entities_fwd.h"

namespace calverin {

class Asset;
class IFieldView;
class IGameObjectPool;
class IGameplayAnimationManager;

class IGameplayViewFactory : public virtual IDisposable {
public:
    virtual Ref<IGameObjectPool> gameObjectPool() const = 0;
    virtual void Setup(Ref<IGameObjectPool> value) = 0;

    /// `position` is in the world.
    virtual Ref<SceneObject> GetElementView(const Asset& asset, ObjectArg parent, const Vec3& position) = 0;
    /// The view of a board element, at the height from which elements fall in.
    Ref<SceneObject> GetElementView(const IFieldView& fieldView, ObjectArg parent, const GameEntity& element);

    /// Afterwards at least `count` copies of the view's template are idle.
    virtual void ReserveElementView(ObjectArg elementView, int count) = 0;
    /// Does nothing for a view that is released already.
    virtual void ReleaseElementView(ObjectArg elementView) = 0;
    virtual bool IsElementViewReleased(ObjectArg animationView) const = 0;
};

class GameplayViewFactory final : public Factory, public IGameplayViewFactory {
public:
    using Inject = Deps<IGameplayAnimationManager>;
    explicit GameplayViewFactory(IGameplayAnimationManager& animationManager) : _animationManager(animationManager) {}

    Ref<IGameObjectPool> gameObjectPool() const override { return _gameObjectPool; }
    void Setup(Ref<IGameObjectPool> value) override;

    using IGameplayViewFactory::GetElementView;
    Ref<SceneObject> GetElementView(const Asset& asset, ObjectArg parent, const Vec3& position) override;
    void ReserveElementView(ObjectArg elementView, int count) override;
    void ReleaseElementView(ObjectArg elementView) override;
    bool IsElementViewReleased(ObjectArg animationView) const override;

private:
    void DoManagedDispose() override;

    IGameplayAnimationManager& _animationManager;
    Ref<IGameObjectPool> _gameObjectPool;
};

}  // namespace calverin
