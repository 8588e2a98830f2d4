// The resource controller itself; its users include resource_controller.h.
#pragma once

#include <unordered_map>

#include "resources/bundles/bundle_registry.h"
#include "resources/resource_controller.h"

namespace calverin {

// Keeps two separate records: `_resources` caches one resource per asset, and `_resourceHolder`
// knows who holds what. Clearing one does not touch the other, so a resource can be held without
// being cached and cached without being held. Setting the density, capturing and setting bundles
// work before Setup; releasing the last hold does not, as it asks a collaborator for the cleanup.
class ResourceController final : public Controller, public IResourceController {
public:
    void Setup(const Collaborators& collaborators) override;

    IIconLoaderFactory& iconLoaderFactory() const override { return collaborators().iconLoaderFactory; }
    IImageLoaderFactory& imageLoaderFactory() const override { return collaborators().imageLoaderFactory; }

    ResourceVariant resourceVariant() const override { return _resourceVariant; }
    void SetResourceVariant(ResourceVariant variant) override;

    using IResourceController::CaptureResource;
    using IResourceController::CreateLoadResource;
    // An override hides the base's other overloads of the same name. The using declarations above
    // bring them back for callers that hold this class.
    Ref<ITask> CreateLoadResource(const Ref<IAnyResource>& resource) override;
    void CaptureResource(const Ref<IAnyResource>& resource, const HoldKey& owner) override;
    void ReleaseResource(const Ref<IAnyResource>& resource, const HoldKey& owner) override;
    void ClearIfNotCaptured(const Ref<IAnyResource>& resource) override;
    // Drops the cache's reference and nothing more: the resource is neither reset nor disposed,
    // and holds on it remain. An asset that is not cached is ignored.
    void ClearCachedResource(const Asset& asset) override { _resources.erase(asset); }

    void LoadText(std::string resourcePath, DidCompleteWith<std::string> onComplete) override;
    void LoadBinary(std::string resourcePath, DidCompleteWith<std::string> onComplete) override;
    void LoadSprite(std::string path, DidCompleteWith<Ref<Sprite>> onComplete) override;
    void LoadAudioClip(std::string path, DidCompleteWith<Ref<AudioClip>> onComplete) override;
    void LoadVideoClip(std::string path, DidCompleteWith<Ref<IVideoPlayer>> onComplete) override;
    Ref<ITask> CreateLoadScene(std::string scenePath) override;
    Ref<ITask> CreateDownloadFile(std::string filePath, std::string targetPath) override;
    Ref<ITask> CreateDeleteFile(std::string filePath) override;

    Ref<IProgressTask> CreateLoadAssetBundle(std::string path, bool getContent) override;
    Ref<IProgressTask> CreateLoadChapterResource(ChapterResources chapter, ProgressOptions progressOptions,
                                                 bool loadInMemory) override;
    void SetBundles(Ref<AssetBundleManifest> manifest, Ref<AssetBundle> assets,
                    Ref<AssetBundle> assetsVariant) override;
    void AddBundle(Ref<AssetBundle> bundle) override { _bundles.AddBundle(std::move(bundle)); }
    void UnloadBundles() override { _bundles.UnloadAddedBundles(); }

    // Needs a manifest, so SetBundles must have supplied one. The reference leads into the
    // manifest's own list; copy it if it has to outlast the next SetBundles.
    const std::vector<std::string>& GetAllBundles() const override { return _bundles.manifest()->bundleNames(); }
    std::vector<std::string> GetBundlesForLoadBySeasonAndChapter(SeasonChapter chapter) const override;
    // Works on the names and the prologue it is given, so it needs neither a manifest nor Setup.
    // The current density still takes part in the choice.
    std::vector<std::string> GetBundlesForLoadBySeasonAndChapter(SeasonChapter chapter,
                                                                 const std::vector<std::string>& bundleNames,
                                                                 bool isNewPrologue) const override;
    std::optional<int> GetBundleHash(std::string_view bundleName) const override;
    std::string GetMainBundleName() const override { return GetBundlePlatformName(); }
    // GetCommonVariantBundleName appends the density mark to this, so a change here renames both
    // bundles.
    std::string GetCommonBundleName() const override { return "assets"; }
    std::string GetCommonVariantBundleName() const override;

    Ref<Sprite> GetSprite(std::string_view path, const Asset& asset, SeasonChapter chapter) const override;
    Ref<Sprite> GetSpriteFromAtlas(std::string_view name, std::string_view atlasPath) const override;
    Ref<Template> GetPrefab(std::string_view path, const Asset& asset) const override;
    Ref<AudioClip> GetAudio(std::string_view path, const Asset& asset) const override;
    Ref<Sprite> GetEmotion(const Asset& asset, SeasonChapter chapter) const override;
    Ref<SkeletonData> GetSkeletonData(const Asset& asset, SeasonChapter chapter) const override;

private:
    LogSection defaultLogSection() const override { return LogSection::Resources; }
    void DoManagedDispose() override;

    Ref<IAnyResource> FindResource(const Asset& asset) const override;
    void AddResource(Ref<IAnyResource> resource) override;

    const Collaborators& collaborators() const;
    IResourceTaskFactory& tasks() const { return collaborators().taskFactory; }

    // The body stands in the .cpp file, so this can be instantiated there and nowhere else.
    template <class T>
    void ExecuteLoad(Ref<ITask> load, const DidCompleteWith<T>& onComplete);

    ResourceVariant VariantOf(const Asset& asset) const;
    Ref<AssetBundle> BundleOf(const Asset& asset, SeasonChapter chapter) const;
    bool IsBundleOfChapter(std::string_view name, SeasonChapter chapter, bool isNewPrologue) const;

    // Empty until Setup, hence the optional; read it through collaborators(), which checks for
    // that.
    std::optional<Collaborators> _collaborators;
    // One entry per asset. Entries stay until ClearCachedResource or disposal, whether or not
    // somebody holds the resource.
    std::unordered_map<Asset, Ref<IAnyResource>> _resources;
    HolderByOwner _resourceHolder;
    BundleRegistry _bundles;
    // Not `None` at any time: it starts at X3 and SetResourceVariant refuses `None`.
    // GetCommonVariantBundleName relies on this to give a name that differs from the plain one.
    ResourceVariant _resourceVariant = ResourceVariant::X3;
};

}  // namespace calverin
