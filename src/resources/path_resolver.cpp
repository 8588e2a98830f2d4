/*
 * Turns a descriptor into the place its content is read from. The file name comes from the asset
 * and the current variant, the chapter folder from its season and the prologue, and the asset's
 * type then picks one of four roots: streaming files, bundle content, the remote address or the
 * temporary folder. Nothing is cached between calls, so a change of variant, prologue or options
 * shows in the next path.
 */
#include "resources/path_resolver.h"

#include "app/engine/application_manager.h"
#include "app/engine/web_request_manager.h"
#include "app/options/ab_test.h"
#include "app/options/options_controller.h"
#include "base/text.h"
#include "platform/assets/bundle_format.h"
#include "resources/asset.h"
#include "resources/asset_versions.h"
#include "resources/path_resolver_provider.h"
#include "resources/season_chapter_names.h"

namespace calverin {
namespace {

std::string GetBundlePath(std::string_view relativePath) {
    return Concat("Assets/BundlesContent/", relativePath);
}

std::string GetIconFolder(IconAssetType type) {
    switch (type) {
        case IconAssetType::Community:
            return "Community/";
        case IconAssetType::Booster:
            return "Gameplay/Boosters/";
        case IconAssetType::AccumulativeBonus:
            return "Gameplay/AccBonus/";
        case IconAssetType::UnlimitedLives:
            return "Products/UnlimitedLives/";
    }
    // Reached by a value that has no case above, so a new icon type fails here until it is given a
    // folder.
    throw InvalidOperationException(Concat("Unhandled icon asset type <", type, ">"));
}

std::string GetGoalIconFile(const std::string& file) {
    // With the test on, "RedCrystalIcon.png" becomes "RedElementIcon.png". `ReplaceAll` changes
    // each "Crystal" in the name, not just the one in the ending, while a file with another ending
    // keeps its name.
    return ABTest::useNewElements && file.ends_with("CrystalIcon.png") ? ReplaceAll(file, "Crystal", "Element") : file;
}

}  // namespace

// The four collaborators are kept as references, so they must outlive the resolver.
PathResolver::PathResolver(IOptionsController& optionsController, IResourceVariantController& resourceVariantController,
                           IApplicationManager& applicationManager, IPathResolverProvider& provider)
    : _optionsController(optionsController),
      _resourceVariantController(resourceVariantController),
      _applicationManager(applicationManager),
      _provider(provider) {}

std::string PathResolver::GetPath(const Asset& asset) const {
    // The prologue is asked for on each call, so a path kept by a caller can go stale when the
    // player's prologue changes.
    return GetPathForPrologue(asset, _provider.isNewPrologue());
}

std::string PathResolver::GetPathForPrologue(const Asset& asset, bool isNewPrologue) const {
    const std::string file = asset.GetFullName(_resourceVariantController.resourceVariant());
    // Built for every asset, even for types that ignore it, so `GetSeasonAndChapterDir` must also
    // accept a chapter whose season is 0.
    const std::string inChapter = GetSeasonAndChapterDir(asset.seasonChapter(), isNewPrologue) + "/" + file;
    // Season 0 stands for an asset outside any chapter. A script "a.txt" with season 0 resolves to
    // "Scripts/a.txt", and with another season to "Scripts/", the chapter's folder and "/a.txt".
    // Both choices are locals, so the reference stays valid to the end of the method.
    const std::string& inChapterIfAny = asset.seasonChapter().season == 0 ? file : inChapter;

    switch (asset.type()) {
        case AssetType::Script:
            return GetStreamingPath("Scripts/" + inChapterIfAny);
        case AssetType::LocalizationFile:
            return GetStreamingPath("Localizations/" + inChapterIfAny);
        case AssetType::BoosterImage:
            return GetStreamingPath("UI/Images/Boosters/" + file);
        case AssetType::LevelData:
            return GetStreamingPath("LevelData/" + file);
        case AssetType::NewspaperLogo:
            return GetStreamingPath("UI/Windows/NewspaperHeaders/" + file);
        case AssetType::OriginComicsData:
            // Uses the chapter folder whatever the season, unlike scripts and localizations, which
            // go without it for season 0.
            return GetStreamingPath("Data/" + inChapter);

        case AssetType::OriginComicsPageImage:
        case AssetType::KeyPointComicsPageImage:
            return GetRemoteAssetUrl("Comics/" + inChapter);
        case AssetType::VideoClip:
            // A downloaded copy lies flat under "Video/" in the temporary folder, while the remote
            // one has a folder named after the asset in between.
            return asset.details<VideoClipAsset>().isTemporaryDownloaded
                       ? _applicationManager.temporaryDataPath() + "/Video/" + file
                       : GetRemoteAssetUrl("Video/" + asset.name() + "/" + file);

        case AssetType::Emotion:
            return GetBundlePath("Emotions/" + asset.characterUid() + "/" + inChapterIfAny);
        case AssetType::EmotionAnimation:
            return GetBundlePath("Animations/Emotions/" + inChapterIfAny);
        case AssetType::MissionIcon:
        case AssetType::ChapterCover:
            return GetBundlePath("Icons/Chapters/" + inChapter);
        case AssetType::NextChapterMission:
            // Shares the root of the mission icons and covers but takes no chapter folder, so its
            // file name alone must tell chapters apart.
            return GetBundlePath("Icons/Chapters/" + file);
        case AssetType::CoinPackIcon:
            return GetBundlePath("Icons/Products/CoinPack/" + file);
        case AssetType::GoalIcon:
            return GetBundlePath("Icons/Gameplay/Goals/" + GetGoalIconFile(file));
        case AssetType::ComboIcon:
            return GetBundlePath("Icons/Gameplay/Combo/" + file);
        case AssetType::Icon:
            // `GetIconFolder` ends its result with a slash, so none is added here; a new folder
            // there must end the same way.
            return GetBundlePath("Icons/" + GetIconFolder(asset.details<IconAsset>().iconType) + file);
        case AssetType::PrizeIcon:
            return GetBundlePath("Icons/Prizes/" + file);
        case AssetType::CustomizeIcon:
            return GetBundlePath("Icons/Customize/" + asset.details<CustomizeIconAsset>().locationUid + "/" + file);
        case AssetType::GameBackground:
            return GetBundlePath("Gameplay/Backgrounds/" + file);
        case AssetType::NewspaperArticleImage:
        case AssetType::TimerWindowCharacterImage:
            return GetBundlePath("UI/Images/Chapters/" + inChapter);
        case AssetType::UILocalizedImage:
            return GetBundlePath("UI/" + asset.details<SpriteInLocalizedSheetAsset>().atlasSubPath + "/" + file);
        case AssetType::LocalizedSprite:
            return GetBundlePath(asset.details<SpriteInLocalizedSheetAsset>().atlasSubPath + "/" + file);
        case AssetType::AudioClip:
            // The parentheses matter: `+` binds tighter than `?:`, so without them a soundtrack
            // would resolve to "Soundtrack/" with no file name.
            return GetBundlePath((asset.details<AudioAsset>().isSoundtrack ? "Soundtrack/" : "SFX/") + file);
        case AssetType::GameplayElement:
        case AssetType::GameplayElementAnimationEffect:
            return GetBundlePath("Prefabs/Gameplay/Elements/" + file);
        case AssetType::GameplayAnimation:
            return GetBundlePath("Prefabs/Gameplay/Animations/" + file);
        case AssetType::LocationTimerMarker:
            return GetBundlePath("Prefabs/UI/Locations/" + file);
        case AssetType::TutorialAnimation:
            return GetBundlePath("Prefabs/Tutorial/" + file);
        case AssetType::Prefab:
        case AssetType::Window:
            // Nothing is put before the name but the bundle root, so any folders of a prefab or
            // window must be part of its full name.
            return GetBundlePath(file);
        case AssetType::None:
            break;
    }
    // Reached for `None` and for any type without a case, so a new asset type throws until it is
    // given a folder.
    throw ArgumentException(Concat("There is no way to build a path for ", asset.type()), "asset");
}

std::string PathResolver::GetStreamingPath(std::string_view relativePath) const {
    return Concat(_applicationManager.streamingAssetsPath(), "/", relativePath);
}

std::string PathResolver::GetRemoteAssetUrl(std::string_view relativePath) const {
    // The base address and the folder name are joined without a separator, so any slash between
    // them must come from one of the two. The version is the query: with number 7 the address ends
    // in "?7", and a new number changes every remote address while its path stays the same.
    return Concat(_optionsController.options()->assetsBaseUrl(), platform::kRemoteFolderName, "/", relativePath, "?",
                  RemoteAssetsVersion::NUM);
}

std::optional<std::string> PathResolver::GetRemoteFileToCheck(std::string_view path) const {
    // Uses the same base address as `GetRemoteAssetUrl`, read anew, so a path built before the
    // options changed may be compared with a different base.
    return RemoteFileToCheck(path, _optionsController.options()->assetsBaseUrl());
}

}  // namespace calverin
