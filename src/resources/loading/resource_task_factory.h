// Makes the tasks that the resource controller hands out. The comments on `IResourceController` say what each does.
#pragma once

#include "core/feature/factory.h"
#include "resources/resource_controller.h"

namespace calverin {

// Every method takes its whole input as arguments, so a caller needs no later step to tell a task
// what to work on. The strings come by value, so an implementation can move them into the task.
// The two loads that return `IProgressTask` cover bundles, the others return a plain `ITask`.
class IResourceTaskFactory : public virtual IDisposable {
public:
    // Takes a cache entry, not a descriptor. `GetResource` on the controller finds or makes that
    // entry first, so that the loaded data lands where other holders of the same descriptor see
    // it.
    virtual Ref<ITask> CreateLoadResource(Ref<IAnyResource> resource) = 0;
    virtual Ref<ITask> CreateLoadText(std::string resourcePath) = 0;
    virtual Ref<ITask> CreateLoadSprite(std::string resourcePath) = 0;
    virtual Ref<ITask> CreateLoadBinary(std::string resourcePath) = 0;
    virtual Ref<ITask> CreateLoadAudioClip(std::string resourcePath) = 0;
    virtual Ref<ITask> CreateLoadVideoClip(std::string resourcePath) = 0;
    virtual Ref<ITask> CreateLoadScene(std::string scenePath) = 0;
    /// The task's data is a `LevelData`.
    virtual Ref<ITask> CreateLevelDataParser(std::string bytes) = 0;
    // `keepInMemory` is the controller's `loadInMemory`: when true, these bundles take the place
    // of the previous chapter's.
    virtual Ref<IProgressTask> CreateLoadChapterResource(ChapterResources chapter, ProgressOptions progressOptions,
                                                         bool keepInMemory) = 0;
    virtual Ref<ITask> CreateDownloadFile(std::string filePath, std::string targetPath) = 0;
    virtual Ref<ITask> CreateDeleteFile(std::string filePath) = 0;
    // `takeContent` is the controller's `getContent`: when false, the task brings the bundle into
    // the cache and has no `AssetBundle` as its data.
    virtual Ref<IProgressTask> CreateLoadAssetBundle(std::string fileName, bool takeContent) = 0;
};

// A new method on the interface needs an override here too, or this class turns abstract and
// `BindResources` can no longer bind it.
class ResourceTaskFactory final : public FactoryByDependencyInjection, public IResourceTaskFactory {
public:
    using FactoryByDependencyInjection::FactoryByDependencyInjection;

    Ref<ITask> CreateLoadResource(Ref<IAnyResource> resource) override;
    Ref<ITask> CreateLoadText(std::string resourcePath) override;
    Ref<ITask> CreateLoadSprite(std::string resourcePath) override;
    Ref<ITask> CreateLoadBinary(std::string resourcePath) override;
    Ref<ITask> CreateLoadAudioClip(std::string resourcePath) override;
    Ref<ITask> CreateLoadVideoClip(std::string resourcePath) override;
    Ref<ITask> CreateLoadScene(std::string scenePath) override;
    Ref<ITask> CreateLevelDataParser(std::string bytes) override;
    Ref<IProgressTask> CreateLoadChapterResource(ChapterResources chapter, ProgressOptions progressOptions,
                                                 bool keepInMemory) override;
    Ref<ITask> CreateDownloadFile(std::string filePath, std::string targetPath) override;
    Ref<ITask> CreateDeleteFile(std::string filePath) override;
    Ref<IProgressTask> CreateLoadAssetBundle(std::string fileName, bool takeContent) override;
};

}  // namespace calverin
