/*
 * Answers requests for assets from the loaded bundles, turns loading requests into tasks made by
 * the task factory, and tracks which owners hold which resource. A lookup picks a bundle by
 * chapter, density and bundle name through BundleOf, then LoadFromBundles tries the candidates in
 * order. Loads with a callback run through ExecuteLoad, while the Create methods return the task
 * and leave running it to the caller. Setup has to come before whatever uses collaborators(), and
 * SetBundles before the lookups can find something. The chosen density is shared state: it steers
 * both the lookups and the choice of bundles to load for a chapter.
 */
#include "resources/resource_controller_impl.h"

#include "base/text.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/sprite.h"
#include "platform/scene/template.h"
#include "platform/skeleton/skeleton_data.h"
#include "resources/asset_versions.h"
#include "resources/cleanup_controller.h"
#include "resources/loader_factories.h"
#include "resources/loading/resource_task_factory.h"
#include "resources/path_resolver.h"
#include "resources/path_resolver_provider.h"
#include "resources/season_chapter_names.h"

namespace calverin {
namespace {

/// From the first of the bundles that is held and has the asset.
template <class T>
Ref<T> LoadFromBundles(std::string_view path, std::initializer_list<Ref<AssetBundle>> bundles) {
    // The order of the list is the order of preference. A null bundle and a bundle without the
    // asset are passed over alike, so callers may pass the registry's answers unchecked, and null
    // comes back when none of them helps.
    RequireNotEmpty(path, "path");
    for (const Ref<AssetBundle>& bundle : bundles) {
        if (Ref<T> loaded = bundle ? bundle->LoadAsset<T>(path) : nullptr) {
            return loaded;
        }
    }
    return nullptr;
}

}  // namespace

// The collaborators are stored before setup is marked complete, so that whoever passes the check
// in collaborators() finds the optional filled.
void ResourceController::Setup(const Collaborators& collaborators) {
    _collaborators.emplace(collaborators);
    SetupComplete();
}

// `None` is refused because VariantOf uses it for assets that come in one density. The new value
// counts for later lookups; bundles already in the registry are not exchanged here.
void ResourceController::SetResourceVariant(ResourceVariant variant) {
    if (variant == ResourceVariant::None) {
        ThrowInvalidEnum("variant", variant);
    }
    _resourceVariant = variant;
}

Ref<ITask> ResourceController::CreateLoadResource(const Ref<IAnyResource>& resource) {
    return tasks().CreateLoadResource(resource);
}

void ResourceController::CaptureResource(const Ref<IAnyResource>& resource, const HoldKey& owner) {
    Require(owner, "owner");
    _resourceHolder.Capture(Require(resource, "resource"), owner);
}

// Releasing a hold that this owner does not have is an error, not a no-op, so captures and
// releases must be paired per owner.
void ResourceController::ReleaseResource(const Ref<IAnyResource>& resource, const HoldKey& owner) {
    Require(resource, "resource");
    if (!_resourceHolder.IsCaptured(resource, Require(owner, "owner"))) {
        throw InvalidOperationException(Concat("Resource (", resource, ") is not captured by ", owner));
    }
    _resourceHolder.Release(resource, owner);
    // Asked without an owner, the holder tells whether anyone still has the resource. With two
    // owners, the first release asks for nothing and the second requests the cleanup.
    if (!_resourceHolder.IsCaptured(resource)) {
        collaborators().cleanupController.RequestCleanup();
    }
}

// Resets the resource unless somebody holds it. Its entry in `_resources` stays;
// ClearCachedResource is what removes that.
void ResourceController::ClearIfNotCaptured(const Ref<IAnyResource>& resource) {
    if (!_resourceHolder.IsCaptured(Require(resource, "resource"))) {
        resource->Reset();
    }
}

template <class T>
void ResourceController::ExecuteLoad(Ref<ITask> load, const DidCompleteWith<T>& onComplete) {
    // The callback is checked while the arguments are built, so a missing one is refused before
    // the task starts and not when it ends. ResultOf then converts the task's general result to
    // the type that the callback takes.
    ExecuteTask(std::move(load), [onComplete = Require(onComplete, "onComplete").Pinned()](const TaskResult& result) {
        onComplete(ResultOf<T>(result));
    });
}

void ResourceController::LoadText(std::string resourcePath, DidCompleteWith<std::string> onComplete) {
    ExecuteLoad(tasks().CreateLoadText(std::move(resourcePath)), onComplete);
}

// The bytes arrive in a std::string, which may contain zeros: go by its size, not by a terminating
// zero.
void ResourceController::LoadBinary(std::string resourcePath, DidCompleteWith<std::string> onComplete) {
    ExecuteLoad(tasks().CreateLoadBinary(std::move(resourcePath)), onComplete);
}

// An empty path is refused here, before a task exists, so the caller gets the error at once and
// not through the callback.
void ResourceController::LoadSprite(std::string path, DidCompleteWith<Ref<Sprite>> onComplete) {
    ExecuteLoad(tasks().CreateLoadSprite(RequireNotEmpty(std::move(path), "path")), onComplete);
}

void ResourceController::LoadAudioClip(std::string path, DidCompleteWith<Ref<AudioClip>> onComplete) {
    ExecuteLoad(tasks().CreateLoadAudioClip(RequireNotEmpty(std::move(path), "path")), onComplete);
}

void ResourceController::LoadVideoClip(std::string path, DidCompleteWith<Ref<IVideoPlayer>> onComplete) {
    ExecuteLoad(tasks().CreateLoadVideoClip(RequireNotEmpty(std::move(path), "path")), onComplete);
}

Ref<ITask> ResourceController::CreateLoadScene(std::string scenePath) {
    return tasks().CreateLoadScene(std::move(scenePath));
}

Ref<ITask> ResourceController::CreateDownloadFile(std::string filePath, std::string targetPath) {
    return tasks().CreateDownloadFile(std::move(filePath), std::move(targetPath));
}

Ref<ITask> ResourceController::CreateDeleteFile(std::string filePath) {
    return tasks().CreateDeleteFile(std::move(filePath));
}

Ref<IProgressTask> ResourceController::CreateLoadAssetBundle(std::string path, bool getContent) {
    return tasks().CreateLoadAssetBundle(RequireNotEmpty(std::move(path), "path"), getContent);
}

Ref<IProgressTask> ResourceController::CreateLoadChapterResource(ChapterResources chapter,
                                                                 ProgressOptions progressOptions, bool loadInMemory) {
    return tasks().CreateLoadChapterResource(std::move(chapter), progressOptions, loadInMemory);
}

void ResourceController::SetBundles(Ref<AssetBundleManifest> manifest, Ref<AssetBundle> assets,
                                    Ref<AssetBundle> assetsVariant) {
    _bundles.SetBundles(std::move(manifest), std::move(assets), std::move(assetsVariant));
}

// Without a manifest there is nothing to choose from, and the list is empty. The check has to come
// first because GetAllBundles reads the manifest without asking.
std::vector<std::string> ResourceController::GetBundlesForLoadBySeasonAndChapter(SeasonChapter chapter) const {
    if (!_bundles.manifest()) {
        return {};
    }
    return GetBundlesForLoadBySeasonAndChapter(chapter, GetAllBundles(), collaborators().player.isNewPrologue());
}

// Filters a copy of the names, so the order and any duplicates of the input are kept.
std::vector<std::string> ResourceController::GetBundlesForLoadBySeasonAndChapter(
    SeasonChapter chapter, const std::vector<std::string>& bundleNames, bool isNewPrologue) const {
    std::vector<std::string> names = bundleNames;
    std::erase_if(names, [&](const std::string& name) { return !IsBundleOfChapter(name, chapter, isNewPrologue); });
    return names;
}

// One number serves for all bundles, hence the unused name: raising it changes the hash of every
// bundle at once. No manifest means no hash.
std::optional<int> ResourceController::GetBundleHash(std::string_view /*bundleName*/) const {
    return _bundles.manifest() ? std::optional(AssetBundlesVersion::NUM) : std::nullopt;
}

// With the initial density this gives "assets@x3". The name carries a mark in any case, since
// `_resourceVariant` cannot become `None`.
std::string ResourceController::GetCommonVariantBundleName() const {
    return GetCommonBundleName() + ResourceVariantHelper::GetSuffixByVariant(_resourceVariant);
}

Ref<Sprite> ResourceController::GetSprite(std::string_view path, const Asset& asset, SeasonChapter chapter) const {
    return LoadFromBundles<Sprite>(path, {BundleOf(asset, chapter)});
}

// The sprite's address is the atlas path, "#" and the name: "coin" in "ui/shop@x2" becomes
// "ui/shop@x2#coin". A mark in the atlas path chooses the common bundle of the current density, no
// mark the plain common bundle.
Ref<Sprite> ResourceController::GetSpriteFromAtlas(std::string_view name, std::string_view atlasPath) const {
    RequireNotEmpty(name, "name");
    const bool byVariant = ResourceVariantHelper::IsVariantName(RequireNotEmpty(atlasPath, "atlasPath"));
    return LoadFromBundles<Sprite>(Concat(atlasPath, "#", name),
                                   {_bundles.GetCommonBundle(byVariant ? _resourceVariant : ResourceVariant::None)});
}

// Prefabs, like audio, are looked up with a default chapter, so the caller has no way to ask for a
// chapter's own bundle.
Ref<Template> ResourceController::GetPrefab(std::string_view path, const Asset& asset) const {
    return LoadFromBundles<Template>(path, {BundleOf(asset, {})});
}

Ref<AudioClip> ResourceController::GetAudio(std::string_view path, const Asset& asset) const {
    return LoadFromBundles<AudioClip>(path, {BundleOf(asset, {})});
}

// Tries three places: the asset's own bundle for the chapter, then the bundle named after the
// character in lower case, then the common bundle.
Ref<Sprite> ResourceController::GetEmotion(const Asset& asset, SeasonChapter chapter) const {
    const std::string path = collaborators().pathResolver.GetPath(asset);
    if (Ref<Sprite> sprite = GetSprite(path, asset, RequireValid(chapter))) {
        return sprite;
    }
    // This is logged but does not end the search; the lookup below still runs.
    if (asset.characterUid().empty()) {
        LogError(Concat("Emotion must be owned by character. Emotion path ", path, "."));
    }
    // Both fallbacks use the density that BundleOf used for the first attempt, so a sprite is not
    // taken from a bundle of another density.
    const ResourceVariant variant = VariantOf(asset);
    return LoadFromBundles<Sprite>(
        path, {_bundles.GetBundleByName(ToLower(asset.characterUid()), variant), _bundles.GetCommonBundle(variant)});
}

// The asset's own bundle comes first and the common one second, so a skeleton in the chapter's
// bundle wins over a shared one.
Ref<SkeletonData> ResourceController::GetSkeletonData(const Asset& asset, SeasonChapter chapter) const {
    return LoadFromBundles<SkeletonData>(
        collaborators().pathResolver.GetPath(asset),
        {BundleOf(asset, RequireValid(chapter)), _bundles.GetCommonBundle(VariantOf(asset))});
}

void ResourceController::DoManagedDispose() {
    _resourceHolder.Dispose();
    // The map is emptied before the loop, which runs over the old contents. A resource that
    // changes the cache while it is disposed therefore cannot invalidate the iteration. The
    // bundles go last, after the resources that may have come from them.
    for (const auto& [asset, resource] : std::exchange(_resources, {})) {
        resource->Dispose();
    }
    _bundles = {};
}

Ref<IAnyResource> ResourceController::FindResource(const Asset& asset) const {
    const auto found = _resources.find(asset);
    return found == _resources.end() ? nullptr : found->second;
}

// An asset that is already cached keeps its first resource, because emplace does not overwrite. To
// replace one, call ClearCachedResource first. The resource must not be null, as its asset is the
// key.
void ResourceController::AddResource(Ref<IAnyResource> resource) {
    _resources.emplace(resource->asset(), resource);
}

const IResourceController::Collaborators& ResourceController::collaborators() const {
    // Checked before the optional is read, so that a use before Setup is reported as such and not
    // as an empty optional.
    CheckIsSetupCompleted();
    return _collaborators.value();
}

// With X2 chosen, an asset that comes by variant gives X2 and any other gives `None`.
ResourceVariant ResourceController::VariantOf(const Asset& asset) const {
    return asset.byVariant() ? _resourceVariant : ResourceVariant::None;
}

Ref<AssetBundle> ResourceController::BundleOf(const Asset& asset, SeasonChapter chapter) const {
    return _bundles.GetBundleByParam(chapter, VariantOf(asset), asset.bundleName());
}

// Takes a bundle when the chapter, the prologue and the density all fit. For chapter s01c01 with
// the new prologue and X2, "s01c01_new@x2" passes, "s01c01@x2" fails for want of the suffix, and
// "s01c01_new@x3" fails on the density. An empty name is refused by the parser and not skipped.
bool ResourceController::IsBundleOfChapter(std::string_view name, SeasonChapter chapter, bool isNewPrologue) const {
    const auto params = SeasonChapterNameUtil::GetSeasonChapterStringParams(name);
    if (!params || params->chapter != chapter) {
        return false;
    }
    // The suffix counts just for chapters that exist in two forms. The comparison works both ways:
    // the old prologue rejects "new" bundles and the new one rejects those without it.
    if (DependsOnPrologue(chapter) && (params->suffix == kNewPrologueSuffix) != isNewPrologue) {
        return false;
    }
    // A name without a mark fits every density.
    return !ResourceVariantHelper::IsVariantName(name) ||
           ResourceVariantHelper::IsNameWithVariant(name, _resourceVariant);
}

}  // namespace calverin
