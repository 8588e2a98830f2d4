// The one way to resources: a cache with one resource for each descriptor, the counts of who holds which, the tasks
// that load them, and the bundles that they are taken from.
//
//   Ref<IResource<Sprite>> icon = resources.CaptureResource<Sprite>(Asset::CoinPackIcon(2), this);
//   ExecuteTask(resources.CreateLoadResource<Sprite>(icon->asset()));
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/feature/controller.h"
#include "core/feature/progress_task_base.h"
#include "core/holder.h"
#include "resources/resource.h"

namespace platform {
class AssetBundle;
class AssetBundleManifest;
class AudioClip;
class SkeletonData;
class Sprite;
class Template;
}  // namespace platform

namespace calverin {

class ICleanupController;
class IIconLoaderFactory;
class IImageLoaderFactory;
class IPathResolver;
class IPathResolverProvider;
class IResourceTaskFactory;
class IVideoPlayer;

/// What decides the bundles of a chapter.
struct ChapterResources {
    SeasonChapter chapter;
    std::vector<std::string> locationUids;
    std::vector<std::string> characterUids;
};

class IResourceController : public virtual IController, public virtual IResourceVariantController {
public:
    struct Collaborators {
        ICleanupController& cleanupController;
        IPathResolverProvider& player;
        IResourceTaskFactory& taskFactory;
        IIconLoaderFactory& iconLoaderFactory;
        IImageLoaderFactory& imageLoaderFactory;
        IPathResolver& pathResolver;
    };
    virtual void Setup(const Collaborators& collaborators) = 0;

    virtual IIconLoaderFactory& iconLoaderFactory() const = 0;
    virtual IImageLoaderFactory& imageLoaderFactory() const = 0;

    /// Refuses `None`. Nothing that is loaded already is loaded again.
    virtual void SetResourceVariant(ResourceVariant variant) = 0;

    // The cache. A descriptor has one kind of data (see resource.h); asking with another throws.

    /// Makes the entry if there is none, and loads nothing.
    template <class Data>
    Ref<IResource<Data>> GetResource(const Asset& asset) {
        Ref<IResource<Data>> resource = GetResourceIfExists<Data>(asset);
        if (!resource) {
            resource = Make<Resource<Data>>(asset);
            AddResource(resource);
        }
        return resource;
    }

    template <class Data>
    Ref<IResource<Data>> GetResourceIfExists(const Asset& asset) const {
        const Ref<IAnyResource> cached = FindResource(asset);
        Ref<IResource<Data>> resource = TryAs<IResource<Data>>(cached);
        if (cached && !resource) {
            ThrowDataMismatch(ShortName<Data>(), *cached);
        }
        return resource;
    }

    /// The task's data is the resource.
    template <class Data>
    Ref<ITask> CreateLoadResource(const Asset& asset) {
        return CreateLoadResource(GetResource<Data>(asset));
    }
    virtual Ref<ITask> CreateLoadResource(const Ref<IAnyResource>& resource) = 0;

    /// No task for a resource that is loaded, or absent.
    template <class Data>
    Ref<ITask> CreateResourceLoader(const Asset& asset) {
        return CreateResourceLoader(GetResource<Data>(asset));
    }
    Ref<ITask> CreateResourceLoader(const Ref<IAnyResource>& resource);

    template <class Data>
    bool IsResourceLoaded(const Asset& asset) {
        return calverin::IsResourceLoaded(GetResource<Data>(asset));
    }

    /// Each capture needs a release of its own.
    template <class Data>
    Ref<IResource<Data>> CaptureResource(const Asset& asset, const HoldKey& owner) {
        Ref<IResource<Data>> resource = GetResource<Data>(asset);
        CaptureResource(resource, owner);
        return resource;
    }
    virtual void CaptureResource(const Ref<IAnyResource>& resource, const HoldKey& owner) = 0;
    /// The last release asks for a clean-up; the resource keeps its data. Throws unless the owner holds the resource.
    virtual void ReleaseResource(const Ref<IAnyResource>& resource, const HoldKey& owner) = 0;

    /// Drops the data, and keeps the entry for a later load.
    virtual void ClearIfNotCaptured(const Ref<IAnyResource>& resource) = 0;
    void ClearSoundEffect(SoundEffect soundEffect);
    void ClearSoundEffect(const Asset& asset) { ClearSoundTrack(asset); }
    void ClearSoundTrack(const Asset& asset);
    /// Drops the entry, and leaves its resource as it is.
    virtual void ClearCachedResource(const Asset& asset) = 0;

    // Loads by path or address, past the cache.

    virtual void LoadText(std::string resourcePath, DidCompleteWith<std::string> onComplete) = 0;
    virtual void LoadBinary(std::string resourcePath, DidCompleteWith<std::string> onComplete) = 0;
    virtual void LoadSprite(std::string path, DidCompleteWith<Ref<Sprite>> onComplete) = 0;
    virtual void LoadAudioClip(std::string path, DidCompleteWith<Ref<AudioClip>> onComplete) = 0;
    virtual void LoadVideoClip(std::string path, DidCompleteWith<Ref<IVideoPlayer>> onComplete) = 0;
    virtual Ref<ITask> CreateLoadScene(std::string scenePath) = 0;
    virtual Ref<ITask> CreateDownloadFile(std::string filePath, std::string targetPath) = 0;
    virtual Ref<ITask> CreateDeleteFile(std::string filePath) = 0;

    // Bundles.

    /// With `getContent` the task's data is the `AssetBundle`; without, the bundle is only brought into the cache.
    virtual Ref<IProgressTask> CreateLoadAssetBundle(std::string path, bool getContent) = 0;
    /// With `loadInMemory` the chapter's bundles replace those of the chapter before.
    virtual Ref<IProgressTask> CreateLoadChapterResource(ChapterResources chapter, ProgressOptions progressOptions,
                                                         bool loadInMemory) = 0;

    /// Only the variant bundle may be absent.
    virtual void SetBundles(Ref<AssetBundleManifest> manifest, Ref<AssetBundle> assets,
                            Ref<AssetBundle> assetsVariant) = 0;
    virtual void AddBundle(Ref<AssetBundle> bundle) = 0;
    /// Unloads the added bundles, and keeps the common ones.
    virtual void UnloadBundles() = 0;

    /// Throws before `SetBundles`.
    virtual const std::vector<std::string>& GetAllBundles() const = 0;
    /// Those of the current variant and the player's prologue, in the manifest's order.
    virtual std::vector<std::string> GetBundlesForLoadBySeasonAndChapter(SeasonChapter chapter) const = 0;
    /// The same out of `bundleNames`, a manifest's, which need not be set yet, for the prologue that `isNewPrologue`
    /// names.
    virtual std::vector<std::string> GetBundlesForLoadBySeasonAndChapter(SeasonChapter chapter,
                                                                         const std::vector<std::string>& bundleNames,
                                                                         bool isNewPrologue) const = 0;
    /// The version under which a bundle is cached; none before `SetBundles`.
    virtual std::optional<int> GetBundleHash(std::string_view bundleName) const = 0;
    /// The bundle that holds the manifest.
    virtual std::string GetMainBundleName() const = 0;
    virtual std::string GetCommonBundleName() const = 0;
    virtual std::string GetCommonVariantBundleName() const = 0;

    // Assets out of the bundles that are held now; empty when the bundle or the asset is missing.

    virtual Ref<Sprite> GetSprite(std::string_view path, const Asset& asset, SeasonChapter chapter) const = 0;
    virtual Ref<Sprite> GetSpriteFromAtlas(std::string_view name, std::string_view atlasPath) const = 0;
    virtual Ref<Template> GetPrefab(std::string_view path, const Asset& asset) const = 0;
    virtual Ref<AudioClip> GetAudio(std::string_view path, const Asset& asset) const = 0;
    /// From the chapter's bundle, or else the character's, or else the common one.
    virtual Ref<Sprite> GetEmotion(const Asset& asset, SeasonChapter chapter) const = 0;
    /// From the chapter's bundle, or else the common one.
    virtual Ref<SkeletonData> GetSkeletonData(const Asset& asset, SeasonChapter chapter) const = 0;

private:
    virtual Ref<IAnyResource> FindResource(const Asset& asset) const = 0;
    virtual void AddResource(Ref<IAnyResource> resource) = 0;

    [[noreturn]] static void ThrowDataMismatch(std::string_view requested, const IAnyResource& cached);
};

}  // namespace calverin
