// Fetches the bundles of a chapter, its characters and its locations, one after another. A chapter that is kept in
// memory replaces the one before, and the cache then keeps only what it, the next chapter and the whole game need.
#pragma once

#include "core/injection/container.h"
#include "resources/resource_controller.h"
#include "resources/resource_task.h"

namespace calverin {

class IOptions;

/// The bundles that the load of `chapter` fetches: the chapter's own, then those of its characters and locations that
/// were built, each with its variant's. The start foresees the first chapter's by the same list. The locations that
/// have no bundle go to `unbuiltLocations`, when given.
std::vector<std::string> GetChapterLoadList(const IResourceController& resources, const ChapterResources& chapter,
                                            std::vector<std::string>* unbuiltLocations = nullptr);
/// The same out of `bundleNames`, a manifest's, before the manifest is set on `resources`, for the prologue that
/// `isNewPrologue` names.
std::vector<std::string> GetChapterLoadList(const IResourceController& resources,
                                            const std::vector<std::string>& bundleNames, bool isNewPrologue,
                                            const ChapterResources& chapter);

class LoadChapterResourcesTask final : public ResourceTaskOver<ProgressTaskBase> {
public:
    using Inject = Deps<IResourceController>;
    explicit LoadChapterResourcesTask(IResourceController& resourceController) : _resources(resourceController) {}

    void Setup(const IOptions& options, ChapterResources chapter, ProgressOptions progressOptions, bool keepInMemory);

private:
    void DoExecuteIfSetup() override;
    void OnBundleLoaded(const TaskResult& result);
    void OnBundlesLoaded(const TaskResult& result);

    std::vector<std::string> GetLoadList() const;
    void RemoveOutdatedBundles() const;

    IResourceController& _resources;
    ChapterResources _content;
    std::optional<SeasonChapter> _nextChapter;
    ProgressOptions _progressOptions = ProgressOptions::None;
    bool _keepInMemory = false;
    std::string _assetsBaseUrl;
    std::vector<std::string> _loadList;
};

}  // namespace calverin
