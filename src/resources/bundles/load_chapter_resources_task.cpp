/*
 * Works out which bundles a chapter needs and loads them one after another. The list joins the
 * chapter's own bundles with those of its characters and locations, as far as they are built. With
 * `_keepInMemory` each loaded bundle is handed to the resource controller, and after full success
 * the cache is cleared of bundles that neither this chapter nor the next one's own list needs.
 * Without it the bundles are fetched but not held, and that cleanup does not run.
 */
#include "resources/bundles/load_chapter_resources_task.h"

#include <algorithm>
#include <set>

#include "app/options/options.h"
#include "base/text.h"
#include "core/tasks/composite_task.h"
#include "localization/lang.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/bundle_cache.h"
#include "resources/bundles/bundle_address.h"

namespace calverin {
namespace {

// Seasons count from 1, since the list is read at `season - 1`; a season past its end counts as
// having no chapters. With last chapters {10, 12} and two seasons, 1-4 gives 1-5, 1-10 gives 2-1,
// and 2-12 gives nothing.
std::optional<SeasonChapter> GetChapterAfter(SeasonChapter current, const IContentOptions& options) {
    const auto lastChapterOf = [&last = options.lastSeasonChapterNum()](std::size_t season) {
        return season <= last.size() ? last[season - 1] : 0;
    };
    if (current.chapter < lastChapterOf(current.season)) {
        ++current.chapter;
        return current;
    }
    // The season is raised only if the first test holds, and the second then asks whether the new
    // season has a chapter yet.
    if (current.season < options.seasonsCount() && lastChapterOf(++current.season) > 0) {
        return SeasonChapter{current.season, 1};
    }
    return std::nullopt;
}

/// The chapter's own bundles, `names`, then those of its characters and locations out of `all`.
std::vector<std::string> AddCharactersAndLocations(const IResourceController& resources, std::vector<std::string> names,
                                                   const std::vector<std::string>& all, const ChapterResources& chapter,
                                                   std::vector<std::string>* unbuiltLocations) {
    const std::string suffix = ResourceVariantHelper::GetSuffixByVariant(resources.resourceVariant());
    const auto addIfBuilt = [&](const std::string& name) {
        const bool isBuilt = std::find(all.begin(), all.end(), name) != all.end();
        if (isBuilt) {
            names.push_back(name);
        }
        return isBuilt;
    };

    // A character may have a plain bundle, one for the current variant, both or neither; names
    // that are not built are skipped silently.
    for (const std::string& uid : chapter.characterUids) {
        addIfBuilt(ToLower(uid));
        addIfBuilt(ToLower(uid) + suffix);
    }
    for (const std::string& uid : chapter.locationUids) {
        // Only the plain name decides whether a location is reported. Its variant bundle is looked
        // for either way.
        if (!addIfBuilt(ToLower(uid)) && unbuiltLocations) {
            unbuiltLocations->push_back(uid);
        }
        addIfBuilt(ToLower(uid) + suffix);
    }
    return names;
}

}  // namespace

std::vector<std::string> GetChapterLoadList(const IResourceController& resources, const ChapterResources& chapter,
                                            std::vector<std::string>* unbuiltLocations) {
    return AddCharactersAndLocations(resources, resources.GetBundlesForLoadBySeasonAndChapter(chapter.chapter),
                                     resources.GetAllBundles(), chapter, unbuiltLocations);
}

// Works from the caller's list of names in place of the controller's, and reports no missing
// locations.
std::vector<std::string> GetChapterLoadList(const IResourceController& resources,
                                            const std::vector<std::string>& bundleNames, bool isNewPrologue,
                                            const ChapterResources& chapter) {
    return AddCharactersAndLocations(
        resources, resources.GetBundlesForLoadBySeasonAndChapter(chapter.chapter, bundleNames, isNewPrologue),
        bundleNames, chapter, nullptr);
}

void LoadChapterResourcesTask::Setup(const IOptions& options, ChapterResources chapter, ProgressOptions progressOptions,
                                     bool keepInMemory) {
    // The chapter is checked and read before `chapter` is moved from below.
    _nextChapter = GetChapterAfter(RequireValid(chapter.chapter), options);
    _assetsBaseUrl = options.assetsBaseUrl();
    _content = std::move(chapter);
    _progressOptions = progressOptions;
    _keepInMemory = keepInMemory;
    SetupComplete();
}

void LoadChapterResourcesTask::DoExecuteIfSetup() {
    // What was held before is let go first, so that it need not share memory with the bundles
    // about to load.
    if (_keepInMemory) {
        _resources.UnloadBundles();
    }
    // Kept in a field because `RemoveOutdatedBundles` needs the same list once the loads are over.
    _loadList = GetLoadList();
    // What an earlier step foresaw of a chapter gives way to what this one will fetch.
    DropForeseenBundleDownloads();
    if (_loadList.empty()) {
        Succeed();
        return;
    }
    // The whole list is announced before the first load starts, so that progress does not treat
    // each bundle as the last.
    ExpectBundleDownloads(_assetsBaseUrl, _loadList);
    const Ref<TaskSequence> loads = Make<TaskSequence>();
    for (const std::string& name : _loadList) {
        loads->Add(_resources.CreateLoadAssetBundle(name, _keepInMemory));
    }
    if (_keepInMemory) {
        loads->AddChildCompleteHandler(Bind<&LoadChapterResourcesTask::OnBundleLoaded>(this));
    }
    ProgressByTask(loads, _progressOptions);
    ExecuteChildTask(loads, Bind<&LoadChapterResourcesTask::OnBundlesLoaded>(this));
}

void LoadChapterResourcesTask::OnBundleLoaded(const TaskResult& result) {
    // A child may finish after this task has ended, or with an error; in both cases there is no
    // bundle to take over.
    if (!isWorkingPhase() || result.error()) {
        return;
    }
    const auto bundle = result.data().As<Ref<AssetBundle>>();
    if (const std::optional<int> version = _resources.GetBundleHash(bundle->name())) {
        CachedBundles().ClearOtherCachedVersions(bundle->name(), *version);
    }
    _resources.AddBundle(bundle);
}

void LoadChapterResourcesTask::OnBundlesLoaded(const TaskResult& result) {
    if (!isWorkingPhase()) {
        return;
    }
    if (!result.error()) {
        // The cache is cleaned only once every bundle has arrived, so a failed load removes
        // nothing here that an earlier chapter still uses.
        if (_keepInMemory) {
            RemoveOutdatedBundles();
        }
        // The error's own kind, not that of its causes, decides whether the player is told of a
        // connection problem or of a general failure. Either way the original error is passed
        // along.
        Succeed();
    } else if (ErrorExtension::IsWebRequestError(result.error(), /*recursive=*/false)) {
        FailWith(ResourceErrorCode::ENGINE_WEB_REQUEST_ERROR, "Can't get asset bundles because of request error",
                 Lang::resourceErrorWebRequestErrorMsg, result.error());
    } else {
        FailWith(ResourceErrorCode::LOAD_CHAPTER_RESOURCES_FAILED, "Load chapter resources failed",
                 Lang::resourceErrorLoadFailedMsg, result.error());
    }
}

std::vector<std::string> LoadChapterResourcesTask::GetLoadList() const {
    std::vector<std::string> unbuilt;
    std::vector<std::string> names = GetChapterLoadList(_resources, _content, &unbuilt);
    for (const std::string& uid : unbuilt) {
        // A missing location is logged, and the load goes on without it.
        LogError("Bundle for location " + uid + " not found.");
    }
    return names;
}

void LoadChapterResourcesTask::RemoveOutdatedBundles() const {
    Trace("Remove outdated asset bundles");
    std::set<std::string> kept(_loadList.begin(), _loadList.end());
    kept.insert(
        {_resources.GetMainBundleName(), _resources.GetCommonBundleName(), _resources.GetCommonVariantBundleName()});
    // After loading 1-5 the own bundles of 1-6 stay cached, if it exists, while those used by 1-4
    // alone are cleared. Characters and locations of the next chapter stay only if this one uses
    // them too.
    if (_nextChapter) {
        const std::vector<std::string> next = _resources.GetBundlesForLoadBySeasonAndChapter(*_nextChapter);
        kept.insert(next.begin(), next.end());
    }
    // Only names that the controller lists are looked at, so a cached bundle that is no longer
    // listed is left alone.
    for (const std::string& name : _resources.GetAllBundles()) {
        if (!kept.contains(name)) {
            CachedBundles().ClearAllCachedVersions(name);
        }
    }
}

}  // namespace calverin
