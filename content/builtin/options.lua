-- The balance and the links of the game. What is left out keeps its default from src/app/options/options_data.h.

template("Options", node {
    with.OptionsObject {
        options = {
            startCash = 1000,

            maxLevel = 120,
            seasonsCount = 1,
            lastSeasonChapterNum = {2},

            firstReturningNotifyTimeHours = {2, 12, 24, 36, 48, 60, 72, 84, 96, 108, 120, 132, 144, 156},
            commonReturningNotifyTimeDays = {1, 3, 7},

            -- Empty for the pack that came with the program; `calverin --assets-url` replaces it.
            assetsBaseUrl = "",

            supportUrl = "https://example.org/calverin/support",
            applicationAndroidUrl = "https://example.org/calverin/store",
            applicationIosUrl = "https://example.org/calverin/store",
            communities = {
                {
                    communityId = 1,
                    localizedTitleKey = "community_facebook_title",
                    localizedDescKey = "community_facebook",
                    url = "https://example.org/calverin/club",
                },
                {
                    communityId = 2,
                    localizedTitleKey = "community_twitter_title",
                    localizedDescKey = "community_twitter",
                    url = "https://example.org/calverin/news",
                },
            },
        },
    },
})
