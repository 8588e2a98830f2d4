// The error domain of the chapter tasks.
#pragma once

#include "core/feature/task_base.h"

namespace calverin {

// Numbers the failures of chapter tasks under one domain, and is tied to those tasks by the
// `ChapterTask` alias, which also gives them their log section. The enum is unscoped, so a code is
// written `ChapterErrorCode::CANT_LOAD_ORIGIN` and converts to an integer without a cast. Values
// run from 0 to 32 without a gap; a code added at the end leaves the others' numbers as they are.
struct ChapterErrorCode {
    // A number means something only together with its domain: 1 is
    // `CANT_LOAD_INVESTIGATION_SCRIPT` here, but `SCENES_NOT_DEFINED` among the location errors.
    static constexpr std::string_view kDomain = "Tolvo.Calverin.Chapter";
    enum {
        UNKNOWN = 0,
        CANT_LOAD_INVESTIGATION_SCRIPT = 1,
        CANT_LOAD_LOCALIZATION = 2,
        CANT_RESTORE_INVESTIGATION = 3,
        CURRENT_LOCATION_IS_NOT_DEFINED = 4,
        CANT_CHANGE_LOCATION = 5,
        CANT_RESTORE_SCENE = 6,
        NEXT_CHAPTER_REQUEST_FAILED = 7,
        CURRENT_CHAPTER_IS_NOT_DEFINED = 8,
        NEXT_CHAPTER_CHANGE_FAILED = 9,
        GET_CHAPTER_DATA_FROM_ES = 10,
        INVALID_CHAPTER_DATA = 11,
        GET_INVESTIGATION_DATA_FROM_ES = 12,
        INVALID_INVESTIGATION_DATA = 13,
        NEWSPAPER_IS_NOT_DEFINED = 14,
        CANT_LOAD_ORIGIN = 15,
        SHOW_INVESTIGATION_LAUNCH_SCREEN_FAILED = 16,
        ORIGIN_DATA_LOAD_FAILED = 17,
        ORIGIN_DATA_IS_EMPTY = 18,
        ORIGIN_DATA_PARSE_FAILED = 19,
        ORIGIN_LOCALIZATION_LOAD_FAILED = 20,
        ORIGIN_DATA_IS_INVALID = 21,
        CHAPTER_LOAD_FAILED = 22,
        RUN_INVESTIGATION_FAILED = 23,
        CHANGE_PLAYER_CHARACTER_FAILED = 24,
        CANT_LOAD_RESOURCES = 25,
        PREPARE_LOAD_FAILED = 26,
        INVESTIGATION_SCRIPT_INIT_FAILED = 27,
        START_CHAPTER_TASK_FAILED = 28,
        LOAD_RESOURCES_REQUEST_ERROR = 29,
        PREPARE_START_CHAPTER_FAILED = 30,
        PREPARE_START_CHAPTER_REQUIRED = 31,
        PREPARE_LOCATION_FAILED = 32,
    };
};

using ChapterTask = DomainTask<ChapterErrorCode, LogSection::Chapter>;

}  // namespace calverin
