// The classes behind the comics interfaces, for the chapter factory.
#pragma once

#include "story/chapter/comics.h"

namespace calverin {

// Serves origin and key-point comics alike: it knows its pages only as `IComicsPage`, so the kind
// lies in the pages and not here. Nothing but disposal changes it after construction.
class Comics final : public Model, public IComics {
public:
    // Checks nothing, so comics without pages are accepted.
    Comics(std::uint16_t season, std::uint16_t chapter, std::vector<Ref<IComicsPage>> pages)
        : _season(season), _chapter(chapter), _pages(std::move(pages)) {}

    std::uint16_t season() const override { return _season; }
    std::uint16_t chapter() const override { return _chapter; }
    const std::vector<Ref<IComicsPage>>& pages() const override { return _pages; }

    std::string ToString() const override;

private:
    void OnCreated() override;
    // Lets go of the pages without disposing them; season and chapter keep their values.
    void DoManagedDispose() override { _pages.clear(); }

    std::uint16_t _season;
    std::uint16_t _chapter;
    std::vector<Ref<IComicsPage>> _pages;
};

/// What the two kinds of page share.
class ComicsPage : public ChildModel<IComics>, public virtual IComicsPage {
public:
    // A stored flag, not a computed answer: it stays as it is until `setCanShow` is called.
    bool canShow() const override { return _canShow; }
    void setCanShow(bool canShow) override { _canShow = canShow; }
    Ref<IResource<Sprite>> imageRes() const override { return _imageRes; }
    void setImageRes(Ref<IResource<Sprite>> resource) override { _imageRes = std::move(resource); }

protected:
    // Has no default, so each kind of page must choose whether it starts out visible.
    explicit ComicsPage(bool canShow) : _canShow(canShow) {}

private:
    bool _canShow;
    Ref<IResource<Sprite>> _imageRes;
};

// `ComicsPage` and `IOriginComicsPage` both inherit `IComicsPage` virtually, so the object has a
// single such base and the overrides in `ComicsPage` serve both sides. Without the virtual
// inheritance, a conversion to `IComicsPage` would be ambiguous.
class OriginComicsPage final : public ComicsPage, public IOriginComicsPage {
public:
    explicit OriginComicsPage(std::vector<Ref<IComicsBalloon>> balloons)
        : ComicsPage(true), _balloons(std::move(balloons)) {}

    const std::vector<Ref<IComicsBalloon>>& balloons() const override { return _balloons; }

    std::string ToString() const override;

private:
    void OnCreated() override;
    void DoManagedDispose() override;

    std::vector<Ref<IComicsBalloon>> _balloons;
};

// Holds the missions that the page depends on but does not test them. Code outside the class has
// to compare them with the player's progress and call `setCanShow`.
class KeyPointComicsPage final : public ComicsPage, public IKeyPointComicsPage {
public:
    /// Refuses an empty description or list.
    KeyPointComicsPage(std::uint16_t num, std::string localizedDesc, std::vector<std::uint16_t> dependencies);

    std::uint16_t num() const override { return _num; }
    const std::string& localizedDesc() const override { return _localizedDesc; }
    const std::vector<std::uint16_t>& dependencies() const override { return _dependencies; }

    std::string ToString() const override;

private:
    void DoManagedDispose() override;

    std::uint16_t _num;
    std::string _localizedDesc;
    std::vector<std::uint16_t> _dependencies;
};

// The rectangle is stored unchecked; only the text is tested.
class ComicsBalloon final : public ChildModel<IOriginComicsPage>, public IComicsBalloon {
public:
    /// Refuses an empty text.
    ComicsBalloon(std::string localizedText, const Rect& rect);

    const Rect& rect() const override { return _rect; }
    // Returns a reference to the field, so disposal empties the text for a caller that still holds
    // it.
    const std::string& localizedText() const override { return _localizedText; }

    std::string ToString() const override;

private:
    void DoManagedDispose() override;

    std::string _localizedText;
    Rect _rect;
};

}  // namespace calverin
