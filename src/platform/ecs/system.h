// Systems are the steps of a pipeline over entities; lists of them run their members phase by phase.
#pragma once

#include <string>
#include <vector>

#include "base/object.h"

namespace platform::ecs {

/// A system overrides the phases that it takes part in. A pass is every `Execute`, then every `Cleanup`.
class System : public virtual Object {
public:
    virtual void Initialize() {}
    virtual void Execute() {}
    virtual void Cleanup() {}
    virtual void TearDown() {}

    /// For systems that listen to groups: start listening, stop and forget, or only forget.
    virtual void Activate() {}
    virtual void Deactivate() {}
    virtual void Clear() {}
};

/// An ordered list of systems, itself a system. An exception abandons the rest of the phase and passes to the caller.
class Systems : public System {
public:
    Systems& Add(Ref<System> system);
    const std::vector<Ref<System>>& members() const { return _members; }

    void Initialize() override { Run(&System::Initialize); }
    void Execute() override { Run(&System::Execute); }
    void Cleanup() override { Run(&System::Cleanup); }
    void TearDown() override { Run(&System::TearDown); }
    void Activate() override { Run(&System::Activate); }
    void Deactivate() override { Run(&System::Deactivate); }
    void Clear() override { Run(&System::Clear); }

private:
    void Run(void (System::*phase)());

    std::vector<Ref<System>> _members;
};

}  // namespace platform::ecs
