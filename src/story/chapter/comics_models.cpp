/*
 * Links comics, pages and balloons to their parents, checks the texts and lists they are built
 * from, and clears them on disposal. Children are made before the object that holds them, so each
 * holder sets itself as their parent in `OnCreated`.
 */
#include "story/chapter/comics_models.h"

#include "story/chapter/origin_comics_data.h"
#include "support/collections/lists.h"

namespace calverin {

// Each page is dereferenced, so the list must hold no null.
void Comics::OnCreated() {
    for (const Ref<IComicsPage>& page : _pages) {
        page->setParent(Self(this));
    }
}

std::string Comics::ToString() const {
    return Concat("Comics{season=", _season, ", chapter=", _chapter, ", pages=", GetStringRepresentation(_pages), "}");
}

void OriginComicsPage::OnCreated() {
    for (const Ref<IComicsBalloon>& balloon : _balloons) {
        balloon->setParent(Self(this));
    }
}

std::string OriginComicsPage::ToString() const {
    return Concat("OriginComicsPage{balloons=", GetStringRepresentation(_balloons), "}");
}

// The picture is released through the setter, because the field is private to `ComicsPage`.
void OriginComicsPage::DoManagedDispose() {
    _balloons.clear();
    setImageRes(nullptr);
}

// The page starts hidden, whereas an origin page can be shown from the start.
KeyPointComicsPage::KeyPointComicsPage(std::uint16_t num, std::string localizedDesc,
                                       std::vector<std::uint16_t> dependencies)
    : ComicsPage(false),
      _num(num),
      _localizedDesc(RequireNotEmpty(std::move(localizedDesc), "localizedDesc")),
      _dependencies(RequireNotEmpty(std::move(dependencies), "dependencies")) {}

std::string KeyPointComicsPage::ToString() const {
    return Concat("KeyPointComicsPage{num=", _num, "}");
}

// Afterwards the getters give 0 and empty values, which the constructor would have refused for the
// description and the dependencies.
void KeyPointComicsPage::DoManagedDispose() {
    _num = 0;
    _localizedDesc.clear();
    _dependencies.clear();
}

ComicsBalloon::ComicsBalloon(std::string localizedText, const Rect& rect)
    : _localizedText(RequireNotEmpty(std::move(localizedText), "localizedText")), _rect(rect) {}

std::string ComicsBalloon::ToString() const {
    return Concat("ComicsBalloon{rect=", BalloonRectText(_rect), ", localizedText=", _localizedText, "}");
}

void ComicsBalloon::DoManagedDispose() {
    _localizedText.clear();
    _rect = {};
}

}  // namespace calverin
