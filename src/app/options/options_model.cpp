/*
 * Takes a checked record into the model, turning its community entries into models on the way.
 * Daily prizes come from the generated catalogue instead of the record, but stay hidden until a
 * record has arrived, like the other options.
 */
#include "app/options/options_model.h"

#include "app/options/community.h"
#include "platform/net/url.h"
#include "service/catalogue/catalogue.h"
#include "support/collections/lists.h"

namespace calverin {

std::vector<PrizeData> Options::dailyBonusPrizes() const {
    // A view of the generated table; the caller gets a copy of its elements.
    const std::span<const PrizeData> prizes = SQLitePrizesGeneratedData::dailyBonus();
    return _isLoaded ? std::vector(prizes.begin(), prizes.end()) : std::vector<PrizeData>();
}

void Options::Update(const OptionsData& data) {
    std::vector<Ref<ICommunity>> communities;
    // A missing list counts as empty here, so this loop doesn't rely on the controller's check.
    for (const CommunityData& community : data.communities.value_or(std::vector<CommunityData>())) {
        communities.push_back(_communityFactory.CreateCommunity(community));
    }
    // Reached only when every community was created. If the factory throws for the third of five,
    // the old list and the old record are both still in place.
    _communities = std::move(communities);
    _data = data;
    // From here the accessors show the record's numbers instead of 0.
    _isLoaded = true;
}

std::string Options::ToString() const {
    // Built from the accessors, so before loading it shows the same zeros that callers get. The
    // assets address is passed through `ShownUrl` and not printed raw.
    return Concat(
        "Options{startCash=", startCash(), "livesMax=", livesMax(), "lifeTimeRestoreSeconds=", lifeTimeRestoreSeconds(),
        "maxLevel=", maxLevel(), "coinsPerLevel=", coinsPerLevel(), "nextChapterStars=", nextChapterStars(),
        "coinsLevelDifficultyMultiplier=", coinsLevelDifficultyMultiplier(),
        "starsLevelDifficultyMultiplier=", starsLevelDifficultyMultiplier(), "seasonsCount=", seasonsCount(),
        "lastSeasonChapterNum=", GetStringRepresentation(lastSeasonChapterNum()),
        "passiveBoosterMovesCount=", passiveBoosterMovesCount(),
        "passiveBoosterBombsCount=", passiveBoosterBombsCount(),
        "accumulativeBonusMovesCount=", accumulativeBonusMovesCount(),
        "hintDelayMilliseconds=", hintDelayMilliseconds(), "supportUrl=", supportUrl(),
        "applicationUrl=", applicationUrl(), "communities=", GetStringRepresentation(communities()),
        "assetsBaseUrl=", platform::ShownUrl(assetsBaseUrl()), "enigmaPlayPeriodHours=", enigmaPlayPeriodHours(), "}");
}

}  // namespace calverin
