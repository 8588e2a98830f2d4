/*
 * Checks and holds what makes up a chapter, and on disposal lets it go. Season 0 is refused at
 * construction, which leaves (0, 0) free to mean no chapter; a disposed chapter reads as (0, 0)
 * too.
 */
#include "story/chapter/chapter.h"

#include "story/chapter/comics.h"
#include "support/collections/lists.h"

namespace calverin {
namespace {

std::uint16_t RequireSeason(std::uint16_t season) {
    // The type is unsigned, so zero is the only value to refuse.
    if (season == 0) {
        throw ArgumentOutOfRangeException("season", "season must not be equal or less then zero.");
    }
    return season;
}

}  // namespace

SeasonChapter GetSeasonChapter(const Ref<IChapter>& chapter) {
    return chapter ? chapter->seasonChapter() : SeasonChapter{};
}

// The newspaper and the notifications are taken unchecked, as both may be missing. The checks run
// in the order of the members, so the first bad argument decides which error is thrown.
Chapter::Chapter(std::uint16_t season, std::uint16_t num, std::string localizedTitle,
                 std::vector<Ref<ICharacter>> characters, std::vector<Ref<ILocation>> locations,
                 Ref<IComics> keyPointsComics, Ref<INewspaper> newspaper,
                 std::vector<Ref<IReturningNotificationsKeyPoint>> notifications)
    : _season(RequireSeason(season)),
      _num(num),
      _localizedTitle(RequireNotEmpty(std::move(localizedTitle), "localizedTitle")),
      _characters(RequireNotEmpty(std::move(characters), "characters")),
      _locations(RequireNotEmpty(std::move(locations), "locations")),
      _keyPointsComics(Require(std::move(keyPointsComics), "keyPointsComics")),
      _newspaper(std::move(newspaper)),
      _notifications(std::move(notifications)) {}

// The title prints as null only after disposal, since construction refuses an empty one.
std::string Chapter::ToString() const {
    return Concat("Chapter{season=", _season, ", num=", _num,
                  ", localizedTitle=", _localizedTitle.empty() ? "null" : _localizedTitle,
                  ", characters=", GetStringRepresentation(_characters),
                  ", locations=", GetStringRepresentation(_locations),
                  ", notifications=", GetStringRepresentation(_notifications), ", newspaper=", _newspaper, "}");
}

void Chapter::DoManagedDispose() {
    _season = 0;
    _num = 0;
    _localizedTitle.clear();
    _characters.clear();
    _locations.clear();
    // The member is already empty when the comics are disposed of. Characters and locations are
    // merely released.
    if (const Ref<IComics> comics = std::exchange(_keyPointsComics, nullptr)) {
        comics->Dispose();
    }
    _notifications.clear();
    _newspaper = nullptr;
}

}  // namespace calverin
