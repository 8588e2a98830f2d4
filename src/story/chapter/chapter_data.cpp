/*
 * Gives the script records a one-line text form. Each record writes its own fields by name, and
 * the chapter's text takes in its lists and its newspaper.
 */
#include "story/chapter/chapter_data.h"

#include "support/collections/lists.h"

namespace calverin {

std::string LocationData::ToString() const {
    return Concat("LocationData{uid=", uid, ", scenes=", GetStringRepresentation(scenes), "}");
}

std::string NewspaperData::ToString() const {
    return Concat("NewspaperData{uid=", uid, ", localizedTitleKey=", localizedTitleKey,
                  ", localizedArticleKey=", localizedArticleKey, ",localizedAuthorKey=", localizedAuthorKey, "}");
}

std::string ReturningNotificationData::ToString() const {
    return Concat("ReturningNotificationData{localizedTitleKey=", localizedTitleKey,
                  ", localizedDescKey=", localizedDescKey, "}");
}

// The notifications may be absent or have empty entries, so they go through `DataListText`, unlike
// the plain vector of scenes in `LocationData`.
std::string ReturningNotificationsKeyPointData::ToString() const {
    return Concat("ReturningNotificationsKeyPointData{dependency=", dependency,
                  ", notifications=", DataListText(notifications), "}");
}

// The key-point comics are not part of the text, so it cannot tell whether a chapter has them.
std::string ChapterData::ToString() const {
    return Concat("ChapterData{season=", season, ", num=", num, ", localizedTitleKey=", localizedTitleKey,
                  ", characters=", DataListText(characters), ", locations=", DataListText(locations),
                  ", notifications=", DataListText(notifications), ", newspaper=", newspaper, "}");
}

}  // namespace calverin
