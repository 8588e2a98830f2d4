/*
 * Drives the origin comics page view with a picture that arrives on demand: the fixture builds the
 * view from JSON, and each test gives it pages whose picture resource is held in the Loading
 * state. Finishing that resource by hand is what should move the view from its dummy to the page
 * and fill the balloon list. The tests check that change and the fact that a view turned to
 * another page stops reacting to the first page's picture.
 */
#include "ui/animation/preloaders/comics/comics_views.h"
#include "game_harness/canvas_fixture.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/template.h"
#include "story/chapter/comics_models.h"
#include "ui/framework/controls/ui_image.h"
#include "ui/framework/labels/ui_text.h"
#include "ui/framework/lists/data_group.h"

namespace calverin {
namespace {

class ComicsViews : public CanvasFixture {
protected:
    ComicsViews() {
        view = Add<UIOriginComics>(
            R"({"behaviour": "UIOriginComics", "image": "Page", "dummy": "Dummy", "textsDataGroup": "Page/Balloons"})",
            R"({"name": "Page", "behaviours": [{"behaviour": "RectTransform"}, {"behaviour": "UIImage"}], "children": [
                   {"name": "Balloons", "behaviours": [{"behaviour": "RectTransform"}, {"behaviour": "DataGroup"}]}]},
               {"name": "Dummy", "behaviours": [{"behaviour": "RectTransform"}, {"behaviour": "UIImage"}]})");
        balloons = view->object().Find("Page/Balloons")->GetComponent<DataGroup>();
        // Each balloon is drawn by an object built from this template, so a test can look for the
        // child named Text inside a renderer.
        balloons->setDataRenderer(Template::FromJson(Json::Parse(R"({"behaviours": [{"behaviour": "RectTransform"},
            {"behaviour": "ComicsBalloonTextRenderer", "textDisplay": "Text"}], "children": [{"name": "Text",
            "behaviours": [{"behaviour": "RectTransform"}, {"behaviour": "UIRichText"}]}]})")));
    }

    /// A page whose picture, 1000 x 800 pixels, is still on its way.
    Ref<OriginComicsPage> LoadingPage(const std::vector<std::pair<std::string, Rect>>& texts) {
        std::vector<Ref<IComicsBalloon>> list;
        for (const auto& [text, rect] : texts) {
            list.push_back(Make<ComicsBalloon>(text, rect));
        }
        const auto page = Make<OriginComicsPage>(list);
        const auto picture = Make<Resource<Sprite>>(Asset::OriginComicsPageImage(SeasonChapter{1, 1}, 1));
        // The state is set by hand, so the picture stays pending until Arrive finishes the
        // resource.
        picture->setState(RemoteModelLoadState::Loading);
        page->setImageRes(picture);
        return page;
    }

    static void Arrive(const Ref<OriginComicsPage>& page) {
        // The bitmap's size matters: the balloon rectangles are fractions of it.
        page->imageRes()->LoadFinished(Result::Success(Make<Sprite>(Make<Texture>(Bitmap({1000, 800}, {0, 0, 255})))));
    }

    bool IsShown(const char* path) const { return view->object().Find(path)->isActiveSelf(); }

    Ref<UIOriginComics> view;
    Ref<DataGroup> balloons;
};

TEST_F(ComicsViews, APageShowsItsPlaceholderUntilThePictureComesAndThenAllItsBalloons) {
    const auto page = LoadingPage({{"Seven years", {0.5f, 0.25f, 0.3f, 0.1f}}, {"on a bird", {0, 0, 0.5f, 0.5f}}});
    view->setSource(page);
    EXPECT_TRUE(IsShown("Dummy"));
    EXPECT_FALSE(IsShown("Page"));
    EXPECT_EQ(balloons->count(), 0);

    Arrive(page);
    EXPECT_FALSE(IsShown("Dummy"));
    EXPECT_TRUE(IsShown("Page"));
    // An assertion that ends the test here keeps GetRenderer(0) from being asked of an empty
    // group.
    ASSERT_EQ(balloons->count(), 2);
    const auto first = balloons->GetRenderer(0);
    // Fractions become pixels of the 1000 x 800 picture: x is 0.5 * 1000 = 500, y is 0.25 * 800 =
    // 200 counted downwards, hence -200, and the size is 0.3 * 1000 by 0.1 * 800.
    EXPECT_EQ(first->anchoredPosition(), Vec2(500, -200));
    EXPECT_EQ(first->sizeDelta(), Vec2(300, 80));
    EXPECT_EQ(first->object().Find("Text")->GetComponent<UIRichText>()->text(), "Seven years");
}

TEST_F(ComicsViews, TurningToAnotherPageStopsWaitingForThePictureOfTheFirst) {
    const auto first = LoadingPage({{"Seven years", {0, 0, 0.5f, 0.5f}}});
    const auto second = LoadingPage({});
    view->setSource(first);
    view->setSource(second);
    // The second page has no balloons and is still loading, so a view that went on listening to
    // the first would give itself away by hiding the dummy and drawing one balloon.
    Arrive(first);
    EXPECT_TRUE(IsShown("Dummy"));
    EXPECT_EQ(balloons->count(), 0);

    // This resource has already finished and will send no further event, so the view has to read
    // its state when the source is set.
    view->setSource(first);
    EXPECT_FALSE(IsShown("Dummy")) << "a page whose picture is there shows it at once";
    EXPECT_EQ(balloons->count(), 1);
}

}  // namespace
}  // namespace calverin
