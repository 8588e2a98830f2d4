// One episode of the story: who appears in it, where it is played, and the comics and newspaper that retell it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/models/model.h"
#include "resources/icon_model.h"
#include "story/chapter/season_chapter.h"

namespace calverin {

class ICharacter;
class IComics;
class ILocation;
class INewspaper;
class IReturningNotificationsKeyPoint;

class IChapter : public virtual IModel {
public:
    virtual std::uint16_t season() const = 0;
    /// Within the season.
    virtual std::uint16_t num() const = 0;
    SeasonChapter seasonChapter() const { return {season(), num()}; }

    virtual const std::string& localizedTitle() const = 0;
    virtual const std::vector<Ref<ICharacter>>& characters() const = 0;
    /// In the script's order, by which an investigation counts them.
    virtual const std::vector<Ref<ILocation>>& locations() const = 0;

    /// Empty until the notebook has loaded it.
    virtual const Ref<IResource<Sprite>>& coverRes() const = 0;
    virtual void setCoverRes(Ref<IResource<Sprite>> resource) = 0;

    /// May be empty.
    virtual const Ref<INewspaper>& newspaper() const = 0;
    virtual const Ref<IComics>& keyPointsComics() const = 0;
    /// May be empty, and so is an entry where the script put nil.
    virtual const std::vector<Ref<IReturningNotificationsKeyPoint>>& notifications() const = 0;
};

/// (0, 0) for no chapter.
SeasonChapter GetSeasonChapter(const Ref<IChapter>& chapter);

/// It owns its key-point comics; its disposal leaves all else as it is.
class Chapter final : public Model, public IChapter {
public:
    /// Refuses season 0, an empty title, cast or list of locations, and absent comics.
    Chapter(std::uint16_t season, std::uint16_t num, std::string localizedTitle,
            std::vector<Ref<ICharacter>> characters, std::vector<Ref<ILocation>> locations,
            Ref<IComics> keyPointsComics, Ref<INewspaper> newspaper = nullptr,
            std::vector<Ref<IReturningNotificationsKeyPoint>> notifications = {});

    std::uint16_t season() const override { return _season; }
    std::uint16_t num() const override { return _num; }
    const std::string& localizedTitle() const override { return _localizedTitle; }
    const std::vector<Ref<ICharacter>>& characters() const override { return _characters; }
    const std::vector<Ref<ILocation>>& locations() const override { return _locations; }
    const Ref<IResource<Sprite>>& coverRes() const override { return _coverRes; }
    void setCoverRes(Ref<IResource<Sprite>> resource) override { _coverRes = std::move(resource); }
    const Ref<INewspaper>& newspaper() const override { return _newspaper; }
    const Ref<IComics>& keyPointsComics() const override { return _keyPointsComics; }
    const std::vector<Ref<IReturningNotificationsKeyPoint>>& notifications() const override { return _notifications; }

    std::string ToString() const override;

private:
    void DoManagedDispose() override;

    std::uint16_t _season;
    std::uint16_t _num;
    std::string _localizedTitle;
    std::vector<Ref<ICharacter>> _characters;
    std::vector<Ref<ILocation>> _locations;
    Ref<IComics> _keyPointsComics;
    Ref<INewspaper> _newspaper;
    std::vector<Ref<IReturningNotificationsKeyPoint>> _notifications;
    Ref<IResource<Sprite>> _coverRes;
};

}  // namespace calverin
