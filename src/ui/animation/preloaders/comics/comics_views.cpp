/*
 * Shows one page of comics as a picture, with a placeholder in its stead until the picture has
 * loaded, and adds a description or balloon texts. A new page set through setSource runs
 * UpdateView, which lets the subclass fill in its text by DoUpdateView and then swaps picture and
 * placeholder. While the picture is missing, a PageImageWatch waits for it and runs the same
 * UpdateView again on success. Balloon renderers place themselves by the size of the loaded
 * picture, so UIOriginComics hands over their data only once it is there.
 */
#include "ui/animation/preloaders/comics/comics_views.h"

#include "app/engine/reference_fields.h"
#include "economy/player/player.h"
#include "platform/render/sprite.h"
#include "platform/scene/fields.h"
#include "support/text/phrases.h"
#include "ui/animation/preloaders/preloader_view.h"
#include "ui/framework/controls/ui_image.h"
#include "ui/framework/labels/ui_text.h"
#include "ui/framework/lists/data_group.h"

namespace calverin {

void PageImageWatch::Watch(const Ref<IComicsPage>& page, DidComplete onLoadComplete) {
    // Must come before _onLoadComplete is overwritten, because Stop removes the old callback by
    // that value. A null page, or one without a resource, therefore just ends the current watch.
    Stop();
    if (page && page->imageRes()) {
        _resource = page->imageRes();
        _onLoadComplete = std::move(onLoadComplete);
        _resource->AddLoadDidComplete(_onLoadComplete);
    }
}

void PageImageWatch::Stop() {
    // Emptying the field first makes a second Stop do nothing.
    if (const Ref<IAnyResource> resource = std::exchange(_resource, nullptr)) {
        resource->RemoveLoadDidComplete(_onLoadComplete);
    }
}

bool HasLoadedImage(const Ref<IComicsPage>& page) {
    return page && IsResourceLoaded(page->imageRes()) && page->imageRes()->data();
}

void UIComics::DescribeFields(FieldList& fields) {
    fields.Add("image", &UIComics::_image);
    fields.Add("dummy", &UIComics::_dummy);
}

void UIComics::setSource(Ref<IComicsPage> page) {
    if (page != _source) {
        _source = std::move(page);
        UpdateView();
    }
}

void UIComics::UpdateView() {
    DoUpdateView();
    const bool isLoaded = HasLoadedImage(_source);
    _loadingImage.Watch(isLoaded ? nullptr : _source, Bind<&UIComics::OnImageLoadComplete>(this));
    SetActiveIfPresent(_dummy, !isLoaded);
    if (_image) {
        _image->SetActive(isLoaded);
        _image->setResource(isLoaded ? _source->imageRes() : nullptr);
        if (isLoaded) {
            _image->SetNativeSize();
        }
    }
}

void UIComics::OnImageLoadComplete(const Result& result) {
    // After a failed load the placeholder stays.
    if (!result.error()) {
        UpdateView();
    }
}

void UIComics::DoDispose() {
    UIComponent::DoDispose();
    _loadingImage.Stop();
    DisposeFields(_image, _dummy);
    _source = nullptr;
}

void UIKeyPointComics::DescribeFields(FieldList& fields) {
    UIComics::DescribeFields(fields);
    fields.Add("descriptionDisplay", &UIKeyPointComics::_descriptionDisplay);
}

void UIKeyPointComics::Setup(Ref<IPlayer> player) {
    _player = Require(std::move(player), "player");
}

void UIKeyPointComics::DoUpdateView() {
    // Setup only stores the player and redraws nothing, so it has to precede the setSource whose
    // description should appear.
    if (!_player || !_descriptionDisplay) {
        return;
    }
    const auto page = TryAs<IKeyPointComicsPage>(source());
    const bool hasText = page && !page->localizedDesc().empty();
    _descriptionDisplay->setText(hasText ? ReplaceMouseName(page->localizedDesc(), _player->mouseName()) : "");
}

void UIKeyPointComics::DoManagedDispose() {
    DisposeField(_descriptionDisplay);
    _player = nullptr;
}

void UIOriginComics::DescribeFields(FieldList& fields) {
    UIComics::DescribeFields(fields);
    fields.Add("textsDataGroup", &UIOriginComics::_textsDataGroup);
}

void UIOriginComics::DoUpdateView() {
    if (!_textsDataGroup) {
        return;
    }
    if (HasLoadedImage(source())) {
        _textsDataGroup->SetDataProvider(As<IOriginComicsPage>(source())->balloons());
    } else {
        _textsDataGroup->SetDataProvider(nullptr);
    }
}

void UIOriginComics::DoManagedDispose() {
    DisposeField(_textsDataGroup);
}

void ComicsBalloonTextRenderer::DescribeFields(FieldList& fields) {
    fields.Add("textDisplay", &ComicsBalloonTextRenderer::_textDisplay);
}

void ComicsBalloonTextRenderer::OnDataChanged(const PropertyChangedEventArgs&) {
    const Ref<IComicsBalloon> balloon = data();
    if (!balloon) {
        return;
    }
    if (const auto page = TryAs<IComicsPage>(balloon->parent()); HasLoadedImage(page)) {
        const Vec2 picture = page->imageRes()->data()->size();
        const Rect& rect = balloon->rect();
        // The rect is in shares of the picture with y counted downwards, hence the minus sign. For
        // a picture of 1000 by 800, x 0.25 and y 0.5 give the position (250, -400), and a rect
        // size of 0.3 by 0.1 gives 300 by 80.
        setAnchoredPosition(picture * Vec2(rect.x, -rect.y));
        setSizeDelta(picture * rect.size());
    }
    if (_textDisplay) {
        _textDisplay->setText(balloon->localizedText());
    }
}

void ComicsBalloonTextRenderer::DoManagedDispose() {
    DisposeField(_textDisplay);
}

}  // namespace calverin
