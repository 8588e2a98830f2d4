// After the new prologue, the first chapter opens in its own way: out of the dark, with a title card and the intro.
#pragma once

#include "economy/player/player.h"
#include "story/chapter/season_chapter.h"

namespace calverin {

inline bool FollowsNewPrologue(SeasonChapter chapter, const IPlayer& player) {
    return chapter == SeasonChapter{1, 1} && player.isNewPrologue();
}

}  // namespace calverin
