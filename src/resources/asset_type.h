// The kinds of resources, and the small vocabularies that their names are made of.
#pragma once

#include "base/enum.h"

namespace calverin {

// Names the kinds of resources and the choices that qualify them: localization files, icons, image
// sizes, level data layers and tutorial animations. Code elsewhere can pick a resource by these
// values in place of free text.
NAMED_ENUM(AssetType, None, Script, LocalizationFile, Emotion, MissionIcon, NextChapterMission, ChapterCover,
           CoinPackIcon, GameBackground, BoosterImage, LevelData, GoalIcon, Icon, PrizeIcon, GameplayElement,
           GameplayAnimation, NewspaperLogo, NewspaperArticleImage, ComboIcon, TimerWindowCharacterImage,
           OriginComicsPageImage, OriginComicsData, KeyPointComicsPageImage, AudioClip, VideoClip,
           GameplayElementAnimationEffect, LocationTimerMarker, UILocalizedImage, Prefab, TutorialAnimation, Window,
           EmotionAnimation, LocalizedSprite, CustomizeIcon);

NAMED_ENUM(LocalizationFileType, None, Main, Chapter, ChapterOriginComics);
// Unlike its neighbours this list has no `None`, so a value of it cannot say that no icon was
// chosen.
NAMED_ENUM(IconAssetType, Community, Booster, AccumulativeBonus, UnlimitedLives);
NAMED_ENUM(ImageSize, None, Small, Medium, Big, Large);
NAMED_ENUM(LevelDataLayer, None, Default);
NAMED_ENUM(TutorialAnimationId, None, TutorialSwap, TutorialSwapHorizontal);

}  // namespace calverin
