// A chapter as its script describes it. The values are checked when the models are built from them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "story/script/character/character_data.h"
#include "story/script/script_data_list.h"

namespace calverin {

struct LocationData {
    std::string uid;
    std::vector<std::string> scenes;

    std::string ToString() const;
};

struct NewspaperData {
    /// Names the paper, and so its logo.
    std::string uid;
    std::string localizedTitleKey;
    std::string localizedArticleKey;
    std::string localizedAuthorKey;

    std::string ToString() const;
};

struct KeyPointComicsPageData {
    std::uint16_t num = 0;
    std::string localizedDescKey;
    /// The missions that unlock the page.
    std::vector<std::uint16_t> dependencies;
};

struct KeyPointsComicsData {
    std::uint16_t season = 0;
    std::uint16_t chapter = 0;
    ScriptDataList<KeyPointComicsPageData> pages;
};

struct ReturningNotificationData {
    std::string localizedTitleKey;
    std::string localizedDescKey;

    std::string ToString() const;
};

struct ReturningNotificationsKeyPointData {
    /// The mission from whose completion on the reminders apply.
    std::uint16_t dependency = 0;
    ScriptDataList<ReturningNotificationData> notifications;

    std::string ToString() const;
};

struct ChapterData {
    std::uint16_t season = 0;
    std::uint16_t num = 0;
    std::string localizedTitleKey;
    ScriptDataList<CharacterData> characters;
    ScriptDataList<LocationData> locations;
    /// Optional, like the notifications.
    std::optional<NewspaperData> newspaper;
    std::optional<KeyPointsComicsData> keyPointsComics;
    ScriptDataList<ReturningNotificationsKeyPointData> notifications;

    std::string ToString() const;
};

}  // namespace calverin
