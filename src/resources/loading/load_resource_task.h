// Fills a cached resource in the way that its type asks for: at once out of the held bundles, or by a web load.
#pragma once

#include "app/model/load_remote_model_task.h"
#include "resources/resource.h"
#include "resources/resource_task.h"

namespace calverin {

class IDeserializator;
class IPathResolver;
class IResourceController;
class IResourceTaskFactory;

/// Templates and emotions are no cached resources: they fail with `INVALID_RESOURCE`.
class LoadResourceTask final : public ResourceTaskOver<LoadRemoteModelTaskBase<IAnyResource>> {
public:
    LoadResourceTask(const Ref<IAnyResource>& resource, IResourceController& resourceController,
                     IPathResolver& pathResolver, IResourceTaskFactory& taskFactory);

private:
    void LoadModel() override;
    void FailOnLoadFailed(const Ref<Error>& parentError) override;

    void LoadLocalizedSprite(const Asset& asset, std::string_view path);
    void CompleteOrFail(const ResultData& found, std::string descriptionIfMissing);
    void OnLevelBytesLoaded(const ResultOf<std::string>& bytes);

    IResourceController& _resourceController;
    IPathResolver& _pathResolver;
    IResourceTaskFactory& _taskFactory;
};

/// Reads the bytes of a level file; its data is what the deserializator reads from them, the `LevelData`. Once
/// disposed it holds neither the bytes nor the deserializator.
class DeserializeParseTask final : public ResourceTask {
public:
    DeserializeParseTask(Ref<IDeserializator> deserializator, std::string inputData);

private:
    void DoExecute() override;
    void DoManagedDispose() override;

    Ref<IDeserializator> _deserializator;
    std::string _inputData;
};

}  // namespace calverin
