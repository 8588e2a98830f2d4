// Marks the scene objects that survive scene loads.
#pragma once

#include <set>

#include "app/engine/object_arg.h"
#include "core/feature/controller.h"

namespace calverin {

class IObjectManager;

class IEntityController : public virtual IController {
public:
    virtual void Setup(IObjectManager& objectManager) = 0;
    /// For good. Throws for an object that is marked already.
    virtual void DontDestroyOnLoad(ObjectArg entity) = 0;
};

class EntityController final : public Controller, public IEntityController {
public:
    void Setup(IObjectManager& objectManager) override;
    void DontDestroyOnLoad(ObjectArg entity) override;

private:
    LogSection defaultLogSection() const override { return LogSection::Application; }

    IObjectManager* _objectManager = nullptr;
    std::set<ObjectId> _markedEntities;
};

}  // namespace calverin
