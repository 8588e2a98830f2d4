// Where a data group gets its renderers.
#pragma once

#include "app/engine/object_manager.h"
#include "core/feature/factory.h"

namespace calverin {

// Separates a data group from the way its renderers are made: the group asks an
// IDataRendererFactory for each new one, and an injected ICommonFactory can hand out such a
// factory.
class DataRendererBase;

class IDataRendererFactory : public virtual Object {
public:
    // DataGroup dereferences the result at once, so an implementation has to return a renderer and
    // not null.
    virtual Ref<DataRendererBase> CreateRenderer(ObjectArg dataRendererPrefab, ObjectArg parentTransform) = 0;
};

/// Copies the template under the parent.
class DefaultDataRendererFactory final : public Factory, public IDataRendererFactory {
public:
    explicit DefaultDataRendererFactory(Ref<IObjectManager> objectManager);

    Ref<DataRendererBase> CreateRenderer(ObjectArg dataRendererPrefab, ObjectArg parentTransform) override;

private:
    Ref<IObjectManager> _objectManager;
};

class ICommonFactory : public virtual IDisposable {
public:
    virtual Ref<IDataRendererFactory> CreateDataRendererFactory() = 0;
};

class CommonFactory final : public Factory, public ICommonFactory {
public:
    using Inject = Deps<IObjectManager>;
    explicit CommonFactory(IObjectManager& objectManager) : _objectManager(objectManager) {}

    Ref<IDataRendererFactory> CreateDataRendererFactory() override;

private:
    // Held by plain reference, so the manager has to outlive this factory.
    IObjectManager& _objectManager;
};

}  // namespace calverin
