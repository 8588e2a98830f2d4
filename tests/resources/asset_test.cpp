/*
 * Describes resources through the static factories of Asset and checks three things of the result:
 * when two descriptors are equal, which file name each kind gives, and which arguments a factory
 * refuses. The variant is no part of a descriptor but is passed to GetFullName, so one descriptor
 * can name several files. The last test goes the other way and reads chapter, suffix and variant
 * back out of names. The tests share no state.
 */
#include "resources/asset.h"

#include <gtest/gtest.h>

#include "resources/season_chapter_names.h"

namespace calverin {
namespace {

TEST(AssetDescriptors, AreEqualOnlyWhenTheyNameTheSameResource) {
    const Asset icon = Asset::GetCustomizableIcon("Harbour", "Lamp", 1);
    EXPECT_EQ(icon, Asset::GetCustomizableIcon("Harbour", "Lamp", 1));
    // Descriptors that compare equal must hash alike, or a hashed container keyed by them would
    // miss an entry it holds.
    EXPECT_EQ(icon.GetHashCode(), Asset::GetCustomizableIcon("Harbour", "Lamp", 1).GetHashCode());
    // Equality has to look beyond the file name: the first argument does not show in it, so both
    // of these lamps would be Lamp_1.png.
    EXPECT_NE(icon, Asset::GetCustomizableIcon("Attic", "Lamp", 1));
    EXPECT_NE(Asset::Prefab("UI", true), Asset::Prefab("UI", false));
    EXPECT_NE(Asset::MainLocalization(Locale(Language::En)), Asset::MainLocalization(Locale(Language::Ru)));
    EXPECT_NE(Asset::IntroVideo(Language::En, VideoResolution::HD, true),
              Asset::IntroVideo(Language::En, VideoResolution::HD, false));
    EXPECT_NE(Asset::Script("script", {1, 2}), Asset::Script("script", {1, 3}));
}

TEST(AssetDescriptors, NameTheirFilesByTheRulesOfTheirKind) {
    const Locale english(Language::En);
    // Each row is a descriptor, the variant asked for and the name expected. Only some kinds carry
    // the variant, set before the extension: a window at X2 ends in @x2.prefab, while a
    // localization at X2 stays calverin_en.txt and a prefab made with false drops even X3. A
    // "spec:" prefix is cut from an emotion's name, and an animation without it falls back to the
    // common skeleton. The second number of a location's soundtrack becomes a four-digit prefix
    // for 8, but 5 gives the same name as none.
    const std::tuple<Asset, ResourceVariant, const char*> cases[] = {
        {Asset::LevelData(17), ResourceVariant::X2, "Level_0_17.data"},
        {Asset::IntroVideo(Language::En, VideoResolution::FullHD, false), ResourceVariant::X2, "Intro_en.mp4"},
        {Asset::IntroVideo(Language::En, VideoResolution::HD, true), ResourceVariant::X2, "Intro_720p_en.mp4"},
        {Asset::IntroVideo(Language::None, VideoResolution::SD, false), ResourceVariant::X2, "Intro_480p.mp4"},
        {Asset::MainLocalization(english), ResourceVariant::X2, "calverin_en.txt"},
        {Asset::ChapterOriginComicsLocalization({1, 2}, english), ResourceVariant::X1, "s01c02_origin_en.txt"},
        {Asset::ChapterLocalization({1, 0}, english), ResourceVariant::X1, "s01c00_en.txt"},
        {Asset::Window("Prefabs/UI/Windows/Level/StartLevelWindow"), ResourceVariant::X2,
         "Prefabs/UI/Windows/Level/StartLevelWindow@x2.prefab"},
        {Asset::Window("Prefabs/UI/Alert"), ResourceVariant::None, "Prefabs/UI/Alert.prefab"},
        {Asset::Prefab("Prefabs/UI/UI", false), ResourceVariant::X3, "Prefabs/UI/UI.prefab"},
        {Asset::Emotion("spec:angry", "Mouse", {1, 2}), ResourceVariant::X1, "angry@x1.png"},
        {Asset::EmotionAnimation("spec:boss", {1, 2}), ResourceVariant::X1, "boss/boss_SkeletonData.asset"},
        {Asset::EmotionAnimation("joy", {1, 2}), ResourceVariant::X1,
         "CommonEmotions/CommonEmotions_SkeletonData.asset"},
        {Asset::LocationSoundTrack(2, 8), ResourceVariant::X1, "0008_SoundtrackLocation_2.mp3"},
        {Asset::LocationSoundTrack(2, 5), ResourceVariant::X1, "SoundtrackLocation_2.mp3"},
        {Asset::LocationSoundTrack(2), ResourceVariant::X1, "SoundtrackLocation_2.mp3"},
        {Asset::GameplayElement(ElementType::Crate, {2, 2}), ResourceVariant::X3, "Crate2x2@x3.prefab"},
        {Asset::GameplayElement(ComboType::Line), ResourceVariant::None, "LineCombo.prefab"},
        {Asset::BoosterIcon(BoosterType::Rainbow, ImageSize::Large), ResourceVariant::X1, "RainbowLargeIcon.png"},
        {Asset::BoosterIcon(BoosterType::Hammer, ImageSize::None), ResourceVariant::X1, "HammerIcon.png"},
        {Asset::UnlimitedLivesIcon(), ResourceVariant::X1, "UnlimitedLives.png"},
        {Asset::Icon(IconAssetType::Community, 12), ResourceVariant::X1, "12.png"},
        {Asset::GameBackground(""), ResourceVariant::X1, "0000_CalverinApartment.png"},
        {Asset::GetCustomizableIcon("Harbour", "Lamp", 3), ResourceVariant::X1, "Lamp_3.png"},
        {Asset::LocalizedSprite("Win", "Titles", "Images", Language::Ru, true, AssetType::LocalizedSprite),
         ResourceVariant::X2, "Titles_ru@x2.png"},
    };
    for (const auto& [asset, variant, fullName] : cases) {
        EXPECT_EQ(asset.GetFullName(variant), fullName);
    }

    // The prefix also decides whether the chapter counts: with "spec:" the descriptor keeps {1,
    // 2}, without it the same argument is dropped for a default SeasonChapter.
    const Asset spec = Asset::Emotion("spec:angry", "Mouse", {1, 2});
    EXPECT_EQ(spec.seasonChapter(), (SeasonChapter{1, 2}));
    EXPECT_EQ(spec.characterUid(), "Mouse");
    EXPECT_EQ(Asset::Emotion("angry", "Mouse", {1, 2}).seasonChapter(), SeasonChapter());
    EXPECT_EQ(Asset::GameBackground("").bundleName(), "");
    // Bundle names are lower case whatever the case of the resource's name.
    EXPECT_EQ(Asset::GameBackground("Harbour_Docks").bundleName(), "harbour_docks");
}

TEST(AssetDescriptors, RefuseWhatNamesNothing) {
    // The factory itself throws, so a descriptor that names nothing never comes to be and
    // GetFullName need not be called to find out.
    EXPECT_THROW(Asset::LevelData(1, LevelDataLayer::None), InvalidEnumArgumentException);
    EXPECT_THROW(Asset::GameplayElement(ElementType::Crystal, {0, 1}), ArgumentOutOfRangeException);
    // A combo is described by the overload that takes a ComboType, as ComboType::Line is above;
    // the element type alone does not say which one is meant.
    EXPECT_THROW(Asset::GameplayElement(ElementType::Combo), InvalidEnumArgumentException);
    EXPECT_THROW(Asset::GetPrizeIcon(PrizeType::Stars, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(Asset::GameplaySoundTrack(0), ArgumentOutOfRangeException);
    EXPECT_THROW(Asset::Emotion("angry", "", {1, 2}), ArgumentException);
    EXPECT_THROW(Asset::Window(""), ArgumentNullOrEmptyException);
    EXPECT_THROW(Asset::IntroVideo(Language::En, VideoResolution::None, false), InvalidEnumArgumentException);
    EXPECT_THROW(Asset::SoundEffect(SoundEffect::None), ArgumentException);
    EXPECT_THROW(Asset::GetCustomizableIcon("", "Lamp", 1), ArgumentException);
}

TEST(ResourceNames, CarryTheirChapterAndVariant) {
    const auto bundle = SeasonChapterNameUtil::GetSeasonChapterStringParams("s01c00_new@x2");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->chapter, (SeasonChapter{1, 0}));
    // The variant's tag is cut off before the suffix is read, so this is "new" and not "new@x2".
    EXPECT_EQ(bundle->suffix, "new");
    // Where folder and file both name a chapter, the file's wins: {2, 11} here, and the folder's
    // "_new" does not mark it as the new prologue.
    const auto path = SeasonChapterNameUtil::GetSeasonChapterPathParams("s01c00_new/s02c11.txt");
    ASSERT_TRUE(path);
    EXPECT_EQ(path->chapter, (SeasonChapter{2, 11}));
    EXPECT_FALSE(path->isNewPrologue);
    // The season needs its leading zero: "s01c02" is the form, "s1c02" is not.
    EXPECT_FALSE(SeasonChapterNameUtil::IsSeasonChapterString("s1c02"));

    using namespace ResourceVariantHelper;
    // An "@x" without a digit after it is passed over, and the tag before the extension counts.
    EXPECT_EQ(GetVariantByFileName("a@xb@x2.png"), ResourceVariant::X2);
    EXPECT_EQ(GetVariantByFileName("a@x7.png"), ResourceVariant::None);
    // Removal goes by the tag's shape, in folders as well as in the file name, so it also takes
    // @x12, of two digits.
    EXPECT_EQ(RemoveVariant("a@x3/b@x12.png"), "a/b.png");
}

}  // namespace
}  // namespace calverin
