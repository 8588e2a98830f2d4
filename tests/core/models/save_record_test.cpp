/*
 * Turns a record with one field of each supported kind into key and text pairs and back. The
 * record's table of properties ties keys to members, and both directions run through it. The tests
 * fix the exact stored text, what spelling the reader forgives, and which values it refuses.
 */
#include "core/models/save_record.h"

#include <cmath>

#include <gmock/gmock.h>

#include "core/models/rect_data.h"
#include "game_harness/log_capture.h"

namespace calverin {
namespace {

NAMED_ENUM(CaseState, NotStarted, InProgress);

struct CaseFile : SaveRecordData {
    std::uint16_t season = 0;
    // Missing from the table below, so it is neither written nor read: a stored "notForSave" of 4
    // leaves it at 0.
    int notForSave = 0;
    bool solved = false;
    float progress = 0;
    CaseState state = CaseState::NotStarted;
    DateTime opened;
    std::string title;
    std::vector<int> missions;
    std::vector<std::string> clues;
    std::optional<int> suspect;

    std::span<const SaveProperty> properties() const override {
        // Static, because the returned span only points at the table. The order here is also the
        // order of the written records.
        static constexpr SaveProperty table[] = {
            SaveProperty::Of<&CaseFile::season>("season"),     SaveProperty::Of<&CaseFile::solved>("solved"),
            SaveProperty::Of<&CaseFile::progress>("progress"), SaveProperty::Of<&CaseFile::state>("state"),
            SaveProperty::Of<&CaseFile::opened>("opened"),     SaveProperty::Of<&CaseFile::title>("title"),
            SaveProperty::Of<&CaseFile::missions>("missions"), SaveProperty::Of<&CaseFile::clues>("clues"),
            SaveProperty::Of<&CaseFile::suspect>("suspect"),
        };
        return table;
    }

    // Compares notForSave as well, although it is never stored.
    bool operator==(const CaseFile&) const = default;
};

TEST(SaveRecords, EachKindOfValueHasItsStoredForm) {
    CaseFile file;
    file.season = 2;
    file.solved = true;
    file.progress = 0.5f;
    file.state = CaseState::InProgress;
    file.opened = DateTime(2021, 3, 5, 7, 8, 9);
    file.title = " Дело ";
    file.missions = {1, -2, 3};
    file.clues = {"a", "b\""};
    const std::vector<KeyValueData> stored = {
        {"season", "2"},
        {"solved", "True"},
        {"progress", "0.5"},
        {"state", "InProgress"},
        {"opened", "2021-03-05 07:08:09"},
        {"title", " Дело "},
        {"missions", "1,-2,3"},
        {"clues", R"({"data":["a","b\""]})"},
        {"suspect", ""},
    };
    EXPECT_EQ(file.GetKeyValueRecords(), stored);
    // Index 3 is the state. Keys are matched with their case, so "State" is unknown.
    EXPECT_EQ(file.GetKeyValue("state"), stored[3]);
    EXPECT_THROW(file.GetKeyValue("State"), ArgumentOutOfRangeException);

    CaseFile restored;
    restored.RestoreDataByKeyValueRecords(stored);
    EXPECT_TRUE(restored == file);
    // The records of an empty file must also reset what was filled before, including both lists.
    restored.RestoreDataByKeyValueRecords(CaseFile().GetKeyValueRecords());
    EXPECT_TRUE(restored == CaseFile());
}

TEST(SaveRecords, ReadingIsLenientAboutSpellingAndUnknownKeys) {
    CaseFile file;
    // Spaces around a number are dropped and the comma is taken as a thousands separator, so "
    // 1,000.5e1 " reads as 1000.5 times 10, which is 10005. A date without a time means midnight.
    file.RestoreDataByKeyValueRecords({{"solved", "tRUE"},
                                       {"state", "inprogress"},
                                       {"progress", " 1,000.5e1 "},
                                       {"opened", "2021-03-05"},
                                       {"missions", " +1 , 2"},
                                       {"clues", ""},
                                       {"notForSave", "4"}});
    EXPECT_TRUE(file.solved);
    EXPECT_EQ(file.state, CaseState::InProgress);
    EXPECT_EQ(file.progress, 10005);
    EXPECT_EQ(file.opened, DateTime(2021, 3, 5));
    EXPECT_EQ(file.missions, (std::vector{1, 2}));
    EXPECT_EQ(file.notForSave, 0);
    // A number is accepted in place of a name: 1 is the second value.
    EXPECT_EQ(SaveRecordUtil::ParseValue<CaseState>("1"), CaseState::InProgress);
}

TEST(SaveRecords, AMalformedValueThrowsExceptInAnIntegerList) {
    // 70000 exceeds the 65535 of a 16-bit season, an empty text is not zero, "1" is not a boolean,
    // and February has no 30th day.
    const KeyValueData malformed[] = {{"season", "70000"}, {"season", ""},           {"solved", "1"}, {"progress", "x"},
                                      {"state", "Done"},   {"opened", "2021-02-30"}, {"clues", "{"}};
    for (const KeyValueData& record : malformed) {
        CaseFile file;
        EXPECT_THROW(file.RestoreDataByKeyValueRecords({{"title", "kept"}, record}), FormatException) << record.key;
        // Records are applied in turn, so the title that stood before the malformed one stays.
        EXPECT_EQ(file.title, "kept");
    }

    LogCapture log;
    // An integer list does not throw: one bad element empties the whole result and logs an error.
    EXPECT_TRUE(SaveRecordUtil::ParseValue<std::vector<int>>("1,,2").empty());
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::StartsWith("StringToIntArray parse error. Value: 1,,2, ")));
}

TEST(SaveRecords, ADateBeyondTheYear9999IsWrittenAndReadAsItsLastSecond) {
    const DateTime last = DateTime::LastWritable();
    EXPECT_EQ(last.ToString(), "9999-12-31 23:59:59");
    CaseFile file;
    // Lands on 00:05:08 of the first day of the year 10000, which four digits cannot hold, so the
    // last second is written instead.
    file.opened = last + TimeSpan::FromMinutes(5) + TimeSpan::FromSeconds(9);
    const std::vector<KeyValueData> records = file.GetKeyValueRecords();
    CaseFile read;
    read.RestoreDataByKeyValueRecords(records);
    EXPECT_EQ(read.opened, last);
    // As an earlier build wrote it.
    for (const char* text : {"10000-01-01 00:05:04", "123456-02-29 12:00:00"}) {
        EXPECT_EQ(SaveRecordUtil::ParseValue<DateTime>(text), last) << text;
    }
    // A longer year is forgiven only if the rest is well formed: here a letter stands in the year,
    // the month is 13, or the seconds are missing.
    for (const char* text : {"1000a-01-01 00:05:04", "10000-13-01 00:00:00", "10000-01-01 00:00"}) {
        EXPECT_THROW(SaveRecordUtil::ParseValue<DateTime>(text), FormatException) << text;
    }
}

TEST(RectData, EqualRectanglesHashAlike) {
    const RectData frame{1.5f, -2, 0, NAN};
    // Plain float comparison would call NAN unequal to itself, and -0.0f has other bits than 0.
    // RectData treats both pairs as equal, so the hash must not be taken from the raw bits
    // unchanged.
    const RectData same{1.5f, -2, -0.0f, -NAN};
    EXPECT_EQ(frame, same);
    EXPECT_EQ(frame.HashCode(), same.HashCode());
    EXPECT_NE(frame.HashCode(), (RectData{1.5f, -2, 0, 0}).HashCode());
    // 0x3F800000 is the bit pattern of 1.0f. It is multiplied by 397 once for each of the three
    // later fields, which add nothing as they are 0. The unsigned product wraps around before the
    // cast.
    EXPECT_EQ((RectData{1, 0, 0, 0}).HashCode(), static_cast<std::int32_t>(0x3F800000u * 397 * 397 * 397));
    EXPECT_EQ((RectData{1.5f, -2, 0, 4}).ToString(), "RectData{x=1.5,y=-2,width=0,height=4}");
}

}  // namespace
}  // namespace calverin
