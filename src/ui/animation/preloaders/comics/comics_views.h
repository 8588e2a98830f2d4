// One page of comics: its picture, a placeholder until that has arrived, and its text.
#pragma once

#include "resources/resource.h"
#include "story/chapter/comics.h"
#include "ui/framework/lists/data_renderer.h"

namespace calverin {

class DataGroup;
class IPlayer;
class UIImage;
class UIRichText;

/// Keeps one callback on the load of one page's picture at a time.
class PageImageWatch {
public:
    void Watch(const Ref<IComicsPage>& page, DidComplete onLoadComplete);
    void Stop();

private:
    Ref<IAnyResource> _resource;
    DidComplete _onLoadComplete;
};

/// False for no page.
bool HasLoadedImage(const Ref<IComicsPage>& page);

/// Fields, both optional: image (which takes the picture's size), dummy.
class UIComics : public UIComponent {
public:
    static void DescribeFields(FieldList& fields);

    const Ref<IComicsPage>& source() const { return _source; }
    void setSource(Ref<IComicsPage> page);

protected:
    virtual void DoUpdateView() = 0;
    void DoDispose() override;

private:
    void UpdateView();
    void OnImageLoadComplete(const Result& result);

    Ref<UIImage> _image;
    Ref<UIImage> _dummy;
    Ref<IComicsPage> _source;
    PageImageWatch _loadingImage;
};

/// Fields: descriptionDisplay.
class UIKeyPointComics final : public UIComics {
public:
    static void DescribeFields(FieldList& fields);

    /// The descriptions name the player's assistant, so there are none before this.
    void Setup(Ref<IPlayer> player);

private:
    void DoUpdateView() override;
    void DoManagedDispose() override;

    Ref<UIRichText> _descriptionDisplay;
    Ref<IPlayer> _player;
};

/// Fields: textsDataGroup (of `ComicsBalloonTextRenderer`s, anchored to the picture's upper left corner).
class UIOriginComics final : public UIComics {
public:
    static void DescribeFields(FieldList& fields);

private:
    void DoUpdateView() override;
    void DoManagedDispose() override;

    Ref<DataGroup> _textsDataGroup;
};

/// Fields: textDisplay.
class ComicsBalloonTextRenderer final : public DataRenderer<IComicsBalloon> {
public:
    static void DescribeFields(FieldList& fields);

    std::string ToString() const override { return "ComicsBalloonTextRenderer{}"; }

private:
    void OnDataChanged(const PropertyChangedEventArgs& change) override;
    void DoManagedDispose() override;

    Ref<UIRichText> _textDisplay;
};

}  // namespace calverin
