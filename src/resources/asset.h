// The descriptor of a resource: a value that says what the resource is, and nothing of where it lives. Descriptors are
// made only by the factories here, which hold the naming rule of every kind and throw for a bad argument.
//
// Inside `calverin` this name hides `platform::Asset`, the engine's decoded file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "economy/prizes/prize_type.h"
#include "localization/locale.h"
#include "match3/model/animation_id.h"
#include "match3/model/board_types.h"
#include "match3/model/level/booster_type.h"
#include "match3/model/level/level_types.h"
#include "match3/model/position.h"
#include "resources/asset_type.h"
#include "resources/media_types.h"
#include "resources/resource_variant.h"
#include "resources/sound_effect.h"
#include "story/chapter/season_chapter.h"

namespace calverin {

class IGoal;

// What some kinds of descriptor say beyond their names: see `Asset::details`.

struct AudioAsset {
    bool isSoundtrack;
    bool operator==(const AudioAsset&) const = default;
};

struct CustomizeIconAsset {
    std::string locationUid;
    bool operator==(const CustomizeIconAsset&) const = default;
};

struct IconAsset {
    IconAssetType iconType;
    ImageSize iconSize = ImageSize::None;
    std::optional<int> iconId{};
    bool operator==(const IconAsset&) const = default;
};

struct LocalizationFileAsset {
    LocalizationFileType fileType;
    Locale locale;
    /// The regions of one language share their files.
    bool operator==(const LocalizationFileAsset& other) const { return fileType == other.fileType; }
};

struct SpriteInLocalizedSheetAsset {
    std::string spriteName;
    std::string atlasSubPath;
    bool operator==(const SpriteInLocalizedSheetAsset&) const = default;
};

struct VideoClipAsset {
    VideoResolution resolution;
    bool isTemporaryDownloaded;
    bool operator==(const VideoClipAsset&) const = default;
};

class Asset {
public:
    // Texts and data.
    static Asset Script(std::string name, SeasonChapter chapter);
    static Asset MainScript(SeasonChapter chapter);
    static Asset CommonScript();
    static Asset MainLocalization(const Locale& locale);
    static Asset ChapterLocalization(SeasonChapter chapter, const Locale& locale);
    static Asset ChapterOriginComicsLocalization(SeasonChapter chapter, const Locale& locale);
    static Asset OriginComicsData(SeasonChapter chapter);
    static Asset LevelData(int level, LevelDataLayer layer = LevelDataLayer::Default);

    // The story's pictures. An emotion belongs to `chapter` only if its uid begins with "spec:".
    static Asset Emotion(std::string_view emotionUid, std::string characterUid, SeasonChapter chapter);
    static Asset EmotionAnimation(std::string_view emotionAnimationUid, SeasonChapter chapter);
    static Asset MissionIcon(int mission, SeasonChapter chapter);
    static Asset NextChapterMissionIcon();
    static Asset ChapterCover(SeasonChapter chapter);
    static Asset NewspaperLogo(std::string_view uid);
    static Asset NewspaperArticleImage(SeasonChapter chapter);
    static Asset GetTimerWindowCharacterImage(int mission, SeasonChapter chapter, bool byVariant);
    static Asset OriginComicsPageImage(SeasonChapter chapter, int page);
    static Asset KeyPointComicsPageImage(SeasonChapter chapter, int page);
    static Asset GetCustomizableIcon(std::string locationUid, std::string_view baseName, int itemIndex);
    /// An empty uid gives the background of a level that is played at no location.
    static Asset GameBackground(std::string_view locationUid);

    // Icons.
    static Asset Icon(IconAssetType iconType, int iconId);
    static Asset BoosterIcon(BoosterType boosterType, ImageSize size);
    static Asset BoosterImage(BoosterType boosterType);
    static Asset AccumulativeBonusIcon(AccumulativeBonusType bonusType, ImageSize size);
    static Asset UnlimitedLivesIcon();
    static Asset CoinPackIcon(int pid);
    static Asset ComboIcon(ComboType comboType);
    static Asset GoalIcon(const IGoal& goal);
    /// Lives and stars have no icon, and are refused.
    static Asset GetPrizeIcon(PrizeType type, int itemId);
    /// A sprite of the sheet `atlasName`. `type` is `UILocalizedImage` or `LocalizedSprite`.
    static Asset LocalizedSprite(std::string spriteName, std::string atlasName, std::string atlasPath,
                                 Language language, bool byVariant, AssetType type);

    // Templates. Those of `Prefab` and `Window` are named by their path below the bundle root.
    static Asset Prefab(std::string name, bool byVariant);
    static Asset Window(std::string prefabId);
    static Asset GameplayElement(ElementType type, Position size = Position::one());
    static Asset GameplayElement(ComboType comboType);
    static Asset GameplayElementAnimationEffect(ElementType type);
    static Asset GameplayAnimation(AnimationId id, bool byVariant);
    static Asset GameplayAnimation(std::string prefabId, bool byVariant);
    static Asset LocationTimeMarker(bool byVariant);
    static Asset TutorialAnimation(TutorialAnimationId id);

    // Sound and video. Tracks count from 1.
    static Asset SoundEffect(calverin::SoundEffect soundEffect);
    static Asset LocationSoundTrack(int track, int locationId = -1);
    static Asset GameplaySoundTrack(int track);
    static Asset IntroVideo(Language language, VideoResolution resolution, bool isTemporaryDownloaded);

    AssetType type() const { return _type; }
    const std::string& name() const { return _name; }
    std::string_view ext() const { return _ext; }
    /// (0, 0) for a resource of no chapter.
    SeasonChapter seasonChapter() const { return _seasonChapter; }
    /// Empty unless the resource is a character's.
    const std::string& characterUid() const { return _characterUid; }
    /// Whether there is one file for each resource variant.
    bool byVariant() const { return _byVariant; }
    /// `None` unless there is one file for each language.
    Language language() const { return _language; }
    /// Empty unless the resource lies in a bundle that is neither a chapter's nor the common one.
    const std::string& bundleName() const { return _bundleName; }

    /// One of the records above. Throws `ArgumentException` for a descriptor of another kind.
    template <class Details>
    const Details& details() const {
        const Details* found = std::get_if<Details>(&_details);
        if (!found) {
            throw ArgumentException("Invalid argument type, expected: " + ShortName<Details>(), "asset");
        }
        return *found;
    }

    /// The file's name: with its resolution, language and variant, where it has them, and its extension.
    std::string GetFullName(ResourceVariant variant = ResourceVariant::None) const;

    std::string ToString() const;
    std::size_t GetHashCode() const;
    bool operator==(const Asset&) const = default;

private:
    using AnyDetails = std::variant<std::monostate, AudioAsset, CustomizeIconAsset, IconAsset, LocalizationFileAsset,
                                    SpriteInLocalizedSheetAsset, VideoClipAsset>;

    Asset(AssetType type, std::string name, std::string_view ext, SeasonChapter chapter = {});

    Asset ByVariant(bool byVariant = true) &&;
    Asset With(AnyDetails details, Language language = Language::None) &&;

    AssetType _type;
    std::string _name;
    std::string_view _ext;
    SeasonChapter _seasonChapter;
    std::string _characterUid;
    bool _byVariant = false;
    Language _language = Language::None;
    std::string _bundleName;
    AnyDetails _details;
};

/// Whether the emotion is one chapter's own. Refuses an empty name.
bool IsSpecEmotionName(std::string_view emotionName);

/// `chapter` for an emotion that is that chapter's own, else (0, 0).
SeasonChapter GetSeasonChapterForEmotion(SeasonChapter chapter, std::string_view uid);

}  // namespace calverin

template <>
struct std::hash<calverin::Asset> {
    std::size_t operator()(const calverin::Asset& asset) const { return asset.GetHashCode(); }
};
