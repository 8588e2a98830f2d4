/*
 * Builds models from the inside out: texts are looked up and nested records built first, then
 * handed to the constructor of the model that holds them. `CreateChapter` checks for its required
 * parts and sends its lists through `BuildEach`, leaving characters and locations to their own
 * factories. `CreateOriginComics` walks its pages itself and puts the mouse's name into each
 * balloon. An exception at any step abandons the whole build, and the factory stores no part of
 * it.
 */
#include "story/chapter/chapter_factory.h"

#include "localization/localization_manager.h"
#include "outward/notifications/returning_notification.h"
#include "story/chapter/chapter.h"
#include "story/chapter/chapter_data.h"
#include "story/chapter/comics_models.h"
#include "story/chapter/location_factory.h"
#include "story/chapter/newspaper.h"
#include "story/chapter/origin_comics_data.h"
#include "story/script/character/character_factory.h"
#include "support/text/phrases.h"

namespace calverin {
namespace {

// Decides what an empty entry in a script list does. `Refused` throws; `LeftEmpty` keeps a null in
// its place, so whoever reads such a list must expect nulls.
enum class NilEntry { Refused, LeftEmpty };

/// The model of each entry, in order; none for an absent list.
template <class Model, class Data, class Build>
std::vector<Ref<Model>> BuildEach(const ScriptDataList<Data>& list, NilEntry nilEntry, Build build) {
    std::vector<Ref<Model>> models;
    // An absent list and an empty one give the same result, so a caller that needs the list to be
    // there must check beforehand.
    if (!list) {
        return models;
    }
    for (const std::optional<Data>& entry : *list) {
        if (!entry && nilEntry == NilEntry::Refused) {
            throw ArgumentNullException("data");
        }
        // With `LeftEmpty`, the entries A, empty, C become A, null, C, so positions still match
        // the script. With `Refused`, the same list throws at its second entry.
        models.push_back(entry ? build(*entry) : nullptr);
    }
    return models;
}

void RequireInData(bool isGiven, const char* message) {
    if (!isGiven) {
        throw ArgumentException(message, "data");
    }
}

/// An empty key gives an empty text, so that it is the model which refuses it, by the name of its field.
std::string TextOfKey(const ILocalizationManager& texts, const std::string& key) {
    return key.empty() ? key : texts.GetString(key);
}

// The uid is passed on as it is, since it names the paper and is no text key.
Ref<INewspaper> BuildNewspaper(const ILocalizationManager& texts, const NewspaperData& data) {
    return Make<Newspaper>(data.uid, TextOfKey(texts, data.localizedTitleKey),
                           TextOfKey(texts, data.localizedArticleKey), TextOfKey(texts, data.localizedAuthorKey));
}

std::vector<Ref<IComicsPage>> BuildKeyPointPages(const ILocalizationManager& texts, const KeyPointsComicsData& data) {
    return BuildEach<IComicsPage>(data.pages, NilEntry::Refused, [&](const KeyPointComicsPageData& page) {
        // The page refuses an empty description or an empty list of dependencies, so one such page
        // stops the whole chapter from being built.
        return Make<KeyPointComicsPage>(page.num, TextOfKey(texts, page.localizedDescKey), page.dependencies);
    });
}

// Empty entries are kept on both levels: a key point may be null in the chapter's list, and a
// reminder may be null within a key point.
Ref<IReturningNotificationsKeyPoint> BuildReminders(const ILocalizationManager& texts,
                                                    const ReturningNotificationsKeyPointData& data) {
    const auto build = [&](const ReturningNotificationData& reminder) {
        return Make<ReturningNotification>(TextOfKey(texts, reminder.localizedTitleKey),
                                           TextOfKey(texts, reminder.localizedDescKey));
    };
    return Make<ReturningNotificationsKeyPoint>(
        data.dependency, BuildEach<IReturningNotification>(data.notifications, NilEntry::LeftEmpty, build));
}

}  // namespace

Ref<IChapter> ChapterFactory::CreateChapter(const ChapterData& data) const {
    // For locations and characters this is the only place that tells an absent list from an empty
    // one, as `BuildEach` accepts both. The key points must be present because they are
    // dereferenced further down.
    RequireInData(data.locations.has_value(), "Locations can't be null.");
    RequireInData(data.characters.has_value(), "Characters can't be null.");
    RequireInData(data.keyPointsComics.has_value(), "Key points can't be null.");

    const ILocalizationManager& texts = *Resolve<ILocalizationManager>();
    auto characters = BuildEach<ICharacter>(data.characters, NilEntry::Refused, [&](const CharacterData& character) {
        // The factory is resolved per entry, so an empty list never asks for it.
        return Resolve<ICharacterFactory>()->CreateCharacter(character);
    });
    auto locations = BuildEach<ILocation>(data.locations, NilEntry::Refused, [&](const LocationData& location) {
        return Resolve<ILocationFactory>()->CreateLocation(location);
    });
    Ref<INewspaper> newspaper = data.newspaper ? BuildNewspaper(texts, *data.newspaper) : nullptr;
    // Season and number come from the chapter itself; the ones in the key-points record are not
    // read.
    Ref<IComics> keyPoints = Make<Comics>(data.season, data.num, BuildKeyPointPages(texts, *data.keyPointsComics));
    auto notifications = BuildEach<IReturningNotificationsKeyPoint>(
        data.notifications, NilEntry::LeftEmpty,
        [&](const ReturningNotificationsKeyPointData& keyPoint) { return BuildReminders(texts, keyPoint); });

    // The season is unsigned, so 0 is the one value to refuse. The test comes after the parts are
    // built, so a fault in one of them is reported ahead of it.
    if (data.season == 0) {
        // Spelt as the logs and bug reports have always had it.
        throw ArgumentOutOfRangeException("season", "season must not be equal or less zhen zero.");
    }
    return Make<Chapter>(data.season, data.num, TextOfKey(texts, data.localizedTitleKey), std::move(characters),
                         std::move(locations), std::move(keyPoints), std::move(newspaper), std::move(notifications));
}

Ref<IComics> ChapterFactory::CreateOriginComics(std::string_view mouseName, const OriginComicsData& data) const {
    const ILocalizationManager& texts = *Resolve<ILocalizationManager>();
    std::vector<Ref<IComicsPage>> pages;
    for (const OriginComicsPageData& page : data.pages) {
        // Must precede the dereference in the loop below. A list that is present but empty passes,
        // and gives a page without balloons.
        RequireInData(page.balloons.has_value(), "Balloons can't be null.");
        std::vector<Ref<IComicsBalloon>> balloons;
        for (const auto& [rect, key] : *page.balloons) {
            // The name goes into the looked-up text, not the key. The balloon keeps the finished
            // text, so a later change of name does not reach comics already built.
            balloons.push_back(Make<ComicsBalloon>(ReplaceMouseName(texts.GetString(key), mouseName), rect));
        }
        pages.push_back(Make<OriginComicsPage>(std::move(balloons)));
    }
    return Make<Comics>(data.season, data.chapter, std::move(pages));
}

}  // namespace calverin
