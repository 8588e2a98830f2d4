// The way into the script engine: it keeps the common script, and makes runners over it.
#pragma once

#include <string>

#include "core/feature/controller.h"

namespace calverin {

class IEmbeddedScriptApiFactory;
class IEmbeddedScriptRunner;
class IResourceController;
template <class T>
class IResource;

struct EmbeddedErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.EmbeddedScript";
    enum { UNKNOWN, INVALID_SCRIPT, CALL_FUNCTION_ERROR };
};

/// The Create operations refuse an empty text, and throw before `SetCommonScript`.
class IEmbeddedScriptController : public virtual IController {
public:
    virtual void SetCommonScript(Ref<IResource<std::string>> commonScript) = 0;

    /// Runs a whole text, and plays what it asked for.
    virtual Ref<ITask> CreateRunScript(std::string scriptCode) = 0;

    /// A runner that plays the story, yet to be initialised.
    virtual Ref<IEmbeddedScriptRunner> CreateRunner(std::string scriptCode) = 0;
    virtual Ref<IEmbeddedScriptRunner> CreateRunner(Ref<IEmbeddedScriptApiFactory> embeddedScriptApiFactory,
                                                    std::string scriptCode) = 0;
    /// One over `commonScriptCode` in place of the common script, which need not be set: for a look ahead at a script
    /// before the start has read the common one.
    virtual Ref<IEmbeddedScriptRunner> CreateRunnerOver(std::string commonScriptCode, std::string scriptCode) = 0;
};

class EmbeddedScriptController final : public Controller, public IEmbeddedScriptController {
public:
    void Setup(Ref<IEmbeddedScriptApiFactory> embeddedScriptApiFactory, IResourceController& resourceController);

    void SetCommonScript(Ref<IResource<std::string>> commonScript) override;
    Ref<ITask> CreateRunScript(std::string scriptCode) override;
    Ref<IEmbeddedScriptRunner> CreateRunner(std::string scriptCode) override;
    Ref<IEmbeddedScriptRunner> CreateRunner(Ref<IEmbeddedScriptApiFactory> embeddedScriptApiFactory,
                                            std::string scriptCode) override;
    Ref<IEmbeddedScriptRunner> CreateRunnerOver(std::string commonScriptCode, std::string scriptCode) override;

private:
    LogSection defaultLogSection() const override { return LogSection::EmbeddedScript; }
    void DoManagedDispose() override;

    void ReleaseCommonScript();

    Ref<IEmbeddedScriptApiFactory> _embeddedScriptApiFactory;
    IResourceController* _resourceController = nullptr;
    Ref<IResource<std::string>> _commonScript;
};

}  // namespace calverin
