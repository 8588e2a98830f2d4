/*
 * Checks the guards that refuse missing fields, undefined enum values, impossible chapters and
 * reversed ranges.
 */
#include "support/validation.h"

#include <gmock/gmock.h>

#include "story/chapter/season_chapter.h"
#include "support/direction.h"
#include "support/range.h"

namespace calverin {
namespace {

TEST(Validation, RefusesWhatIsMissingOrOutOfRange) {
    EXPECT_THAT([] { NotNull(Ref<Object>(), "icon"); },
                testing::ThrowsMessage<InvalidOperationException>("Field <icon> has null value"));

    // An accepted value is returned, so the check can stand inside an expression.
    EXPECT_EQ(CheckIsDefinedAndNotDefault(Direction2D::Left), Direction2D::Left);
    EXPECT_THROW(CheckIsDefinedAndNotDefault(Direction2D::None), InvalidEnumArgumentException);
    EXPECT_THROW(CheckIsDefinedAndNotDefault(Direction2D{5}), InvalidEnumArgumentException);

    EXPECT_TRUE(RequireValid({1, 0}).isPrologue());
    // A second number of 0, the prologue, is accepted after 1 but not after 2.
    EXPECT_THROW(RequireValid({2, 0}), ArgumentOutOfRangeException);
    EXPECT_THROW(RequireValid({0, 3}), ArgumentOutOfRangeException);

    // Range(5) runs from 0 to 5 with both ends included.
    EXPECT_TRUE(Range(5).Contains(0) && Range(5).Contains(5) && !Range(5).Contains(6));
    EXPECT_THROW(Range(3, 2), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace calverin
