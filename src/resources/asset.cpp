/*
 * Builds resource descriptors and derives file names, log text and hashes from them. A factory
 * composes the base name and calls the private constructor, which refuses an empty name; the
 * chained steps With and ByVariant then add details, language and the variant flag. GetFullName
 * joins these parts later, so the suffixes for resolution, language and variant are not part of
 * the stored name. The strings built here must match the names of the resource files, so changing
 * one changes which file is asked for.
 */
#include "resources/asset.h"

#include <algorithm>
#include <array>

#include "base/require_enum.h"
#include "base/text.h"
#include "match3/model/level/goal.h"
#include "resources/season_chapter_names.h"

namespace calverin {
namespace {

namespace AssetExtension {
constexpr std::string_view kText = "txt";
constexpr std::string_view kImage = "png";
constexpr std::string_view kComicsPage = "jpg";
constexpr std::string_view kLevel = "data";
constexpr std::string_view kPrefab = "prefab";
constexpr std::string_view kAudio = "mp3";
constexpr std::string_view kVideo = "mp4";
constexpr std::string_view kSkeleton = "asset";
}  // namespace AssetExtension

// Marks an emotion uid as one chapter's own. It is a part of the uid only: Emotion and
// EmotionAnimation strip it before they build a name.
constexpr std::string_view kSpecEmotionMark = "spec:";
constexpr std::string_view kDefaultBackground = "0000_CalverinApartment";
// Ids of locations whose soundtrack names carry the location as a prefix; see LocationSoundTrack.
constexpr std::array kLocationsWithOwnSoundtrack = {8};

// Returns the checked number, so that the check can stand inside the expression that formats the
// name.
int RequireTrack(int track) {
    if (track < 1) {
        throw ArgumentOutOfRangeException("track", "Must be more than zero");
    }
    return track;
}

// With the base "Bomb", Large gives "BombLargeIcon", and None adds no size word: "BombIcon".
std::string SizedIconName(std::string_view baseName, ImageSize size) {
    return Concat(baseName, size == ImageSize::None ? "" : EnumName(size), "Icon");
}

}  // namespace

bool IsSpecEmotionName(std::string_view emotionName) {
    return RequireNotEmpty(emotionName, "emotionName").starts_with(kSpecEmotionMark);
}

// An empty uid throws here too, through IsSpecEmotionName.
SeasonChapter GetSeasonChapterForEmotion(SeasonChapter chapter, std::string_view uid) {
    return IsSpecEmotionName(uid) ? chapter : SeasonChapter();
}

// The extension is kept as a view and not copied, so it must point to text that outlives the
// descriptor, as the AssetExtension constants do.
Asset::Asset(AssetType type, std::string name, std::string_view ext, SeasonChapter chapter)
    : _type(type), _name(RequireNotEmpty(std::move(name), "name")), _ext(ext), _seasonChapter(chapter) {}

// Callable on an expiring descriptor only, which lets factories chain the steps. The explicit move
// is needed because *this is an lvalue, and returning it plainly would copy the descriptor.
Asset Asset::ByVariant(bool byVariant) && {
    _byVariant = byVariant;
    return std::move(*this);
}

// Replaces details and language together: a second call without a language would set it back to
// None.
Asset Asset::With(AnyDetails details, Language language) && {
    _details = std::move(details);
    _language = language;
    return std::move(*this);
}

// The order of the suffixes is fixed: resolution, language, variant. FullHD is the unmarked
// resolution. An intro whose resolution has the number 720, in a language with the code "en",
// becomes "Intro_720p_en.mp4".
std::string Asset::GetFullName(ResourceVariant variant) const {
    std::string fullName = _name;
    if (const auto* video = std::get_if<VideoClipAsset>(&_details);
        video && video->resolution != VideoResolution::FullHD) {
        fullName += Concat("_", ToNumber(video->resolution), "p");
    }
    if (_language != Language::None) {
        fullName += Concat("_", GetCode(_language));
    }
    // Without the flag the variant argument has no effect on the name.
    if (_byVariant) {
        fullName += ResourceVariantHelper::GetSuffixByVariant(variant);
    }
    return Concat(fullName, ".", _ext);
}

// Language, variant flag, bundle and the details of kinds other than icons are left out, so two
// unequal descriptors can print the same text.
std::string Asset::ToString() const {
    std::string text = Concat("Asset{type=", _type, ", name=", _name, ", ext=", _ext);
    if (const auto* icon = std::get_if<IconAsset>(&_details)) {
        text += Concat(", iconType=", icon->iconType, ", iconSize=", icon->iconSize);
        if (icon->iconId) {
            text += Concat(", iconId=", *icon->iconId);
        }
    }
    return Concat(text, ", season=", _seasonChapter.season, ", chapter=", _seasonChapter.chapter,
                  ", characterUid=", _characterUid.empty() ? "null" : _characterUid, "}");
}

// Folds in a part of what operator== compares. Equal descriptors therefore get equal hashes, while
// those that differ in, say, language or bundle alone collide and are told apart by ==. A field
// that == ignores, such as the locale of a localization file, must not be added, or equal
// descriptors could hash differently.
std::size_t Asset::GetHashCode() const {
    const std::hash<std::string> hashText;
    std::size_t hash = static_cast<std::size_t>(_type);
    // Multiplying before the xor makes the order count: starting from 0, season 1 and chapter 2
    // give 399, season 2 and chapter 1 give 795.
    const auto fold = [&hash](std::size_t field) { hash = (hash * 397) ^ field; };
    fold(_seasonChapter.season);
    fold(_seasonChapter.chapter);
    fold(hashText(_name));
    fold(hashText(_characterUid));
    // These two kinds often share their names: the same base name and index can occur at several
    // locations, and the sprites of one sheet all carry the atlas name. The extra field spreads
    // them over the hash table.
    if (const auto* icon = std::get_if<CustomizeIconAsset>(&_details)) {
        fold(hashText(icon->locationUid));
    } else if (const auto* sprite = std::get_if<SpriteInLocalizedSheetAsset>(&_details)) {
        fold(hashText(sprite->spriteName));
    }
    return hash;
}

Asset Asset::Script(std::string name, SeasonChapter chapter) {
    return {AssetType::Script, std::move(name), AssetExtension::kText, chapter};
}

Asset Asset::MainScript(SeasonChapter chapter) {
    return Script("script", chapter);
}

Asset Asset::CommonScript() {
    return Script("common", {});
}

// The language is stored beside the locale because it makes the file suffix and takes part in
// equality, while the locale in the details does not. Two regions of one language thus give equal
// descriptors.
Asset Asset::MainLocalization(const Locale& locale) {
    return Asset(AssetType::LocalizationFile, "calverin", AssetExtension::kText)
        .With(LocalizationFileAsset{LocalizationFileType::Main, locale}, locale.language());
}

Asset Asset::ChapterLocalization(SeasonChapter chapter, const Locale& locale) {
    return Asset(AssetType::LocalizationFile, GetSeasonChapterName(chapter), AssetExtension::kText, chapter)
        .With(LocalizationFileAsset{LocalizationFileType::Chapter, locale}, locale.language());
}

// "_origin" belongs to the base name, so it stands before the language suffix and keeps this file
// apart from the one of ChapterLocalization.
Asset Asset::ChapterOriginComicsLocalization(SeasonChapter chapter, const Locale& locale) {
    return Asset(AssetType::LocalizationFile, GetSeasonChapterName(chapter) + "_origin", AssetExtension::kText, chapter)
        .With(LocalizationFileAsset{LocalizationFileType::ChapterOriginComics, locale}, locale.language());
}

Asset Asset::OriginComicsData(SeasonChapter chapter) {
    return {AssetType::OriginComicsData, "origin", AssetExtension::kText, chapter};
}

Asset Asset::LevelData(int level, LevelDataLayer layer) {
    // Layers are numbered from 0 in file names but from 1 in the enum, where None must be refused
    // first. A layer with the number 1 and level 25 give "Level_0_25.data".
    const int layerIndex = ToNumber(RequireNotNone(layer, "layer")) - 1;
    return {AssetType::LevelData, Concat("Level_", layerIndex, "_", level), AssetExtension::kLevel};
}

// "spec:smile" gives the name "smile" in the given chapter; plain "smile" gives the same name in
// chapter (0, 0). The character's uid is not in the file name, but it is stored, so the same
// emotion of two characters makes two unequal descriptors.
Asset Asset::Emotion(std::string_view emotionUid, std::string characterUid, SeasonChapter chapter) {
    RequireNotEmpty(emotionUid, "emotionUid");
    if (characterUid.empty()) {
        throw ArgumentException("Character have empty uid.", "character");
    }
    // The chapter is chosen from the original uid, since the mark is gone from the name. A uid
    // that is nothing but the mark leaves an empty name, which the constructor refuses.
    Asset asset(AssetType::Emotion, ReplaceAll(emotionUid, kSpecEmotionMark, ""), AssetExtension::kImage,
                GetSeasonChapterForEmotion(chapter, emotionUid));
    asset._characterUid = std::move(characterUid);
    return std::move(asset).ByVariant();
}

// "spec:Rain" gives "Rain/Rain_SkeletonData.asset" in the given chapter. Uids without the mark all
// share the "CommonEmotions" skeleton in chapter (0, 0), so their descriptors are equal whatever
// the uid.
Asset Asset::EmotionAnimation(std::string_view emotionAnimationUid, SeasonChapter chapter) {
    const std::string_view uid = RequireNotEmpty(emotionAnimationUid, "emotionAnimationUid");
    const std::string_view base = IsSpecEmotionName(uid) ? uid.substr(kSpecEmotionMark.size()) : "CommonEmotions";
    return {AssetType::EmotionAnimation, Concat(base, "/", base, "_SkeletonData"), AssetExtension::kSkeleton,
            GetSeasonChapterForEmotion(chapter, uid)};
}

Asset Asset::MissionIcon(int mission, SeasonChapter chapter) {
    return {AssetType::MissionIcon, Concat("Mission_", mission), AssetExtension::kImage, chapter};
}

Asset Asset::NextChapterMissionIcon() {
    return {AssetType::NextChapterMission, "NextChapterMission", AssetExtension::kImage};
}

Asset Asset::ChapterCover(SeasonChapter chapter) {
    return {AssetType::ChapterCover, "ChapterCover", AssetExtension::kImage, chapter};
}

Asset Asset::NewspaperLogo(std::string_view uid) {
    return {AssetType::NewspaperLogo, Concat(uid, "Logo"), AssetExtension::kImage};
}

Asset Asset::NewspaperArticleImage(SeasonChapter chapter) {
    return Asset(AssetType::NewspaperArticleImage, "NewspaperImg", AssetExtension::kImage, chapter).ByVariant();
}

Asset Asset::GetTimerWindowCharacterImage(int mission, SeasonChapter chapter, bool byVariant) {
    return Asset(AssetType::TimerWindowCharacterImage, Concat("TimerWindowCharacter_", mission), AssetExtension::kImage,
                 chapter)
        .ByVariant(byVariant);
}

Asset Asset::OriginComicsPageImage(SeasonChapter chapter, int page) {
    return {AssetType::OriginComicsPageImage, Concat("Origin_", page), AssetExtension::kComicsPage, chapter};
}

Asset Asset::KeyPointComicsPageImage(SeasonChapter chapter, int page) {
    return {AssetType::KeyPointComicsPageImage, Concat("KeyPoint_", page), AssetExtension::kComicsPage, chapter};
}

Asset Asset::GetCustomizableIcon(std::string locationUid, std::string_view baseName, int itemIndex) {
    Asset asset(AssetType::CustomizeIcon, Concat(baseName, "_", itemIndex), AssetExtension::kImage);
    // The bundle name must be taken before the next statement moves locationUid away. The bundle
    // is in lower case, while the details keep the uid as it was given.
    asset._bundleName = ToLower(RequireNotEmpty(locationUid, "locationUid"));
    return std::move(asset).With(CustomizeIconAsset{std::move(locationUid)});
}

Asset Asset::GameBackground(std::string_view locationUid) {
    Asset asset(AssetType::GameBackground, std::string(locationUid.empty() ? kDefaultBackground : locationUid),
                AssetExtension::kImage);
    // Compares the final name and not the argument, so passing the default background's uid gives
    // the same descriptor as passing an empty one: neither names a bundle.
    if (asset._name != kDefaultBackground) {
        asset._bundleName = ToLower(locationUid);
    }
    return asset;
}

// The name is the bare id, so icons of different types can share a name such as "12.png"; the icon
// type in the details tells them apart. The other icon factories leave iconId unset.
Asset Asset::Icon(IconAssetType iconType, int iconId) {
    return Asset(AssetType::Icon, ToText(iconId), AssetExtension::kImage)
        .With(IconAsset{iconType, ImageSize::None, iconId});
}

Asset Asset::BoosterIcon(BoosterType boosterType, ImageSize size) {
    return Asset(AssetType::Icon, SizedIconName(EnumName(RequireNotNone(boosterType, "boosterType")), size),
                 AssetExtension::kImage)
        .With(IconAsset{IconAssetType::Booster, size});
}

Asset Asset::BoosterImage(BoosterType boosterType) {
    return {AssetType::BoosterImage, Concat(RequireNotNone(boosterType, "boosterType"), "Img"), AssetExtension::kImage};
}

// Follows the naming of BoosterIcon; the icon type in the details separates the two families.
Asset Asset::AccumulativeBonusIcon(AccumulativeBonusType bonusType, ImageSize size) {
    return Asset(AssetType::Icon, SizedIconName(EnumName(RequireNotNone(bonusType, "bonusType")), size),
                 AssetExtension::kImage)
        .With(IconAsset{IconAssetType::AccumulativeBonus, size});
}

// Unlike the sized icons, this name has no "Icon" at its end.
Asset Asset::UnlimitedLivesIcon() {
    return Asset(AssetType::Icon, "UnlimitedLives", AssetExtension::kImage)
        .With(IconAsset{IconAssetType::UnlimitedLives});
}

Asset Asset::CoinPackIcon(int pid) {
    return {AssetType::CoinPackIcon, Concat("CoinPack_", pid), AssetExtension::kImage};
}

Asset Asset::ComboIcon(ComboType comboType) {
    return {AssetType::ComboIcon, Concat(RequireNotNone(comboType, "comboType"), "Icon"), AssetExtension::kImage};
}

// The two interfaces are tested independently, so a goal may add a colour, an element, both or
// neither. The order goal type, colour, element is part of the file name.
Asset Asset::GoalIcon(const IGoal& goal) {
    std::string name = Concat("Goal", goal.goalType());
    if (const auto* colored = dynamic_cast<const IColorElementGoal*>(&goal)) {
        name += EnumName(colored->color());
    }
    if (const auto* element = dynamic_cast<const IElementGoal*>(&goal)) {
        name += EnumName(element->elementType());
    }
    return {AssetType::GoalIcon, name + "Icon", AssetExtension::kImage};
}

// itemId matters for boosters alone, where it is read as a BoosterType; BoosterIcon refuses it if
// that is None. Prize types without a case here throw.
Asset Asset::GetPrizeIcon(PrizeType type, int itemId) {
    switch (RequireNotNone(type, "prize")) {
        case PrizeType::Coins:
        case PrizeType::UnlimitedLives:
            return {AssetType::PrizeIcon, EnumName(type), AssetExtension::kImage};
        case PrizeType::Booster:
            return BoosterIcon(static_cast<BoosterType>(itemId), ImageSize::Large);
        default:
            throw ArgumentOutOfRangeException("type");
    }
}

// The descriptor's name is the atlas, and the sprite is kept in the details: two sprites of one
// sheet have the same file name but are not equal.
Asset Asset::LocalizedSprite(std::string spriteName, std::string atlasName, std::string atlasPath, Language language,
                             bool byVariant, AssetType type) {
    SpriteInLocalizedSheetAsset sprite{RequireNotEmpty(std::move(spriteName), "spriteName"), std::move(atlasPath)};
    return Asset(type, std::move(atlasName), AssetExtension::kImage)
        .With(std::move(sprite), language)
        .ByVariant(byVariant);
}

Asset Asset::Prefab(std::string name, bool byVariant) {
    return Asset(AssetType::Prefab, std::move(name), AssetExtension::kPrefab).ByVariant(byVariant);
}

Asset Asset::Window(std::string prefabId) {
    return Asset(AssetType::Window, std::move(prefabId), AssetExtension::kPrefab).ByVariant();
}

Asset Asset::GameplayElement(ElementType type, Position size) {
    std::string name = EnumName(RequireNotNone(type, "type"));
    if (size.x <= 0 || size.y <= 0) {
        throw ArgumentOutOfRangeException("size", "Size dimensions should be positive");
    }
    // A combo's template is named after its ComboType, which this overload does not receive; the
    // overload below serves combos.
    if (type == ElementType::Combo) {
        ThrowInvalidEnum("comboType", ComboType::None);
    }
    // A single cell is the unmarked size. A size of 2 by 3 appends "2x3" to the element's name.
    if (size != Position::one()) {
        name += Concat(size.x, "x", size.y);
    }
    return Asset(AssetType::GameplayElement, std::move(name), AssetExtension::kPrefab).ByVariant();
}

Asset Asset::GameplayElement(ComboType comboType) {
    return Asset(AssetType::GameplayElement, Concat(RequireNotNone(comboType, "comboType"), "Combo"),
                 AssetExtension::kPrefab)
        .ByVariant();
}

Asset Asset::GameplayElementAnimationEffect(ElementType type) {
    return Asset(AssetType::GameplayElementAnimationEffect, Concat(RequireNotNone(type, "type"), "Effect"),
                 AssetExtension::kPrefab)
        .ByVariant();
}

// The enum's name serves as the template's name, so renaming an enumerator changes the resource
// that is requested.
Asset Asset::GameplayAnimation(AnimationId id, bool byVariant) {
    return GameplayAnimation(EnumName(id), byVariant);
}

Asset Asset::GameplayAnimation(std::string prefabId, bool byVariant) {
    return Asset(AssetType::GameplayAnimation, std::move(prefabId), AssetExtension::kPrefab).ByVariant(byVariant);
}

Asset Asset::LocationTimeMarker(bool byVariant) {
    return Asset(AssetType::LocationTimerMarker, "LocationTimerMarker", AssetExtension::kPrefab).ByVariant(byVariant);
}

Asset Asset::TutorialAnimation(TutorialAnimationId id) {
    return Asset(AssetType::TutorialAnimation, EnumName(id), AssetExtension::kPrefab).ByVariant();
}

// The type is written with its namespace because inside the class its plain name means this
// factory.
Asset Asset::SoundEffect(calverin::SoundEffect soundEffect) {
    if (soundEffect == calverin::SoundEffect::None) {
        throw ArgumentException("Sound effect not supported.", "soundEffect");
    }
    return Asset(AssetType::AudioClip, EnumName(soundEffect), AssetExtension::kAudio)
        .With(AudioAsset{.isSoundtrack = false});
}

// Location 8 with track 2 gives "0008_SoundtrackLocation_2"; a location that is not listed, or the
// default -1, gives "SoundtrackLocation_2", which those locations share.
Asset Asset::LocationSoundTrack(int track, int locationId) {
    const auto& own = kLocationsWithOwnSoundtrack;
    const std::string prefix = std::count(own.begin(), own.end(), locationId) > 0 ? Format("{0:D4}_", locationId) : "";
    return Asset(AssetType::AudioClip, prefix + Format("SoundtrackLocation_{0}", RequireTrack(track)),
                 AssetExtension::kAudio)
        .With(AudioAsset{.isSoundtrack = true});
}

Asset Asset::GameplaySoundTrack(int track) {
    return Asset(AssetType::AudioClip, Format("SoundtrackGameplay_{0}", RequireTrack(track)), AssetExtension::kAudio)
        .With(AudioAsset{.isSoundtrack = true});
}

// The temporary flag is not in the file name but takes part in equality, so a temporary and a
// lasting download of the same video are different descriptors.
Asset Asset::IntroVideo(Language language, VideoResolution resolution, bool isTemporaryDownloaded) {
    return Asset(AssetType::VideoClip, "Intro", AssetExtension::kVideo)
        .With(VideoClipAsset{RequireNotNone(resolution, "resolution"), isTemporaryDownloaded}, language);
}

}  // namespace calverin
