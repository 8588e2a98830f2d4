#include "resources/asset.h"

#include <gtest/gtest.h>

#include "resources/season_chapter_names.h"

namespace calverin {
namespace {

TEST(AssetDescriptors, AreEqualOnlyWhenTheyNameTheSameResource) {
    const Asset icon = Asset::GetCustomizableIcon("Harbour", "Lamp", 1);
    EXPECT_EQ(icon, Asset::GetCustomizableIcon("Harbour", "Lamp", 1));
    EXPECT_EQ(icon.GetHashCode(), Asset::GetCustomizableIcon("Harbour", "Lamp", 1).GetHashCode());
    EXPECT_NE(icon, Asset::GetCustomizableIcon("Attic", "Lamp", 1));
    EXPECT_NE(Asset::Prefab("UI", true), Asset::Prefab("UI", false));
    EXPECT_NE(Asset::MainLocalization(Locale(Language::En)), Asset::MainLocalization(Locale(Language::Ru)));
}

TEST(AssetDescriptors, RefuseWhatNamesNothing) {
    EXPECT_THROW(Asset::LevelData(1, LevelDataLayer::None), InvalidEnumArgumentException);
    EXPECT_THROW(Asset::GameplayElement(ElementType::Crystal, {0, 1}), ArgumentOutOfRangeException);
    EXPECT_THROW(Asset::GameplayElement(ElementType::Combo), InvalidEnumArgumentException);
    EXPECT_THROW(Asset::GetPrizeIcon(PrizeType::Stars, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(Asset::GameplaySoundTrack(0), ArgumentOutOfRangeException);
    EXPECT_THROW(Asset::Emotion("angry", "", {1, 2}), ArgumentException);
    EXPECT_THROW(Asset::Window(""), ArgumentNullOrEmptyException);
}

TEST(ResourceNames, CarryTheirChapterAndVariant) {
    const auto bundle = SeasonChapterNameUtil::GetSeasonChapterStringParams("s01c00_new@x2");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->chapter, (SeasonChapter{1, 0}));
    EXPECT_EQ(bundle->suffix, "new");
    const auto path = SeasonChapterNameUtil::GetSeasonChapterPathParams("s01c00_new/s02c11.txt");
    ASSERT_TRUE(path);
    EXPECT_EQ(path->chapter, (SeasonChapter{2, 11}));
    EXPECT_FALSE(path->isNewPrologue);
    EXPECT_FALSE(SeasonChapterNameUtil::IsSeasonChapterString("s1c02"));

    using namespace ResourceVariantHelper;
    EXPECT_EQ(GetVariantByFileName("a@xb@x2.png"), ResourceVariant::X2);
    EXPECT_EQ(GetVariantByFileName("a@x7.png"), ResourceVariant::None);
    EXPECT_EQ(RemoveVariant("a@x3/b@x12.png"), "a/b.png");
}

}  // namespace
}  // namespace calverin
