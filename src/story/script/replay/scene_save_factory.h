// Makes the two script APIs that replay the story without showing it, and the runners for them.
#pragma once

#include <string>
#include <vector>

#include "core/feature/factory.h"
#include "story/script/runner/embedded_script_api.h"

namespace calverin {

class ICharacter;
class IEmbeddedScriptController;
class IEmbeddedScriptRunner;
class ILocation;
class ITask;

/// A script API that notes what the calls would do. Live play carries out nothing of a function that fails outside a
/// composite, so a replayed call that fails is logged and leaves no note, and the replay goes on.
class IReplayScriptApi : public virtual IEmbeddedScriptApi {
public:
    virtual void KeepNotes() = 0;
    virtual void ForgetNotesSinceKept() = 0;
};

/// Calls the functions in order, as described above.
// Failing the restore instead would fail every later start too, since the log keeps the failed function's entry.
void ReplayCalls(IEmbeddedScriptRunner& runner, IReplayScriptApi& api, const std::vector<std::string>& calls);

/// Notes only where the story stands. Each is empty until the script has named one that the chapter has.
class IEmbeddedScriptPrepareLocationApi : public virtual IReplayScriptApi {
public:
    virtual Ref<ILocation> currentLocation() const = 0;
    virtual Ref<ICharacter> playerCharacter() const = 0;
};

/// Notes the state in which the script leaves one location.
class IEmbeddedScriptRestoreLocationApi : public virtual IReplayScriptApi {
public:
    /// Empty before the script's first `ChangeLocation`.
    virtual const std::string& GetCurrentLocationUid() const = 0;
    /// Puts the loaded scene into the noted state at once.
    virtual Ref<ITask> CreateSetupLocationTask() = 0;

    /// The objects of the target that the calls so far have customised or cleaned.
    virtual std::vector<std::string> customizedObjectsOnTarget() const = 0;
    /// The objects of the target that the chapter's story customises or cleans at any step. Only these are put back
    /// to their first look before the story reaches them: the look of any other was chosen outside this chapter's
    /// story and is kept. None are given by default.
    virtual void SetCustomizedByChapter(std::vector<std::string> objectUids) = 0;
};

class ISceneSaveFactory : public virtual IDisposable {
public:
    /// With an empty uid, it notes whatever location the script is on.
    virtual Ref<IEmbeddedScriptRestoreLocationApi> CreateRestoreLocationApi(std::string locationUid) = 0;
    virtual Ref<IEmbeddedScriptPrepareLocationApi> CreateEmbeddedScriptChangeLocationApi() = 0;

    /// An initialised runner, all of whose runs go to `api`. Throws as `IEmbeddedScriptRunner::Init` does.
    virtual Ref<IEmbeddedScriptRunner> CreateRunner(Ref<IEmbeddedScriptApi> api, std::string scriptCode) = 0;
};

class SceneSaveFactory final : public FactoryByDependencyInjection, public ISceneSaveFactory {
public:
    using Inject = Deps<IDependencyInjection, IEmbeddedScriptController>;
    SceneSaveFactory(IDependencyInjection& dependencyInjection, IEmbeddedScriptController& embeddedScriptController)
        : FactoryByDependencyInjection(dependencyInjection), _embeddedScriptController(embeddedScriptController) {}

    Ref<IEmbeddedScriptRestoreLocationApi> CreateRestoreLocationApi(std::string locationUid) override;
    Ref<IEmbeddedScriptPrepareLocationApi> CreateEmbeddedScriptChangeLocationApi() override;
    Ref<IEmbeddedScriptRunner> CreateRunner(Ref<IEmbeddedScriptApi> api, std::string scriptCode) override;

private:
    IEmbeddedScriptController& _embeddedScriptController;
};

}  // namespace calverin
