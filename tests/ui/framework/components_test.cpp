/*
 * Exercises the building blocks of the interface one by one: buttons, toggles, covers with holes,
 * fitters, state elements, tab bars, images, counters and data groups. Most tests build a
 * component from JSON on the shared canvas, act on it through clicks, setters or resources that
 * finish loading, and read the result from scene objects, sounds or captured log errors. Several
 * pin down orders that are easy to break, such as a callback removed during a change or a resource
 * replaced while it loads. The hole geometry is checked as a plain function without a scene.
 */
#include "game_harness/canvas_fixture.h"
#include "game_harness/log_capture.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/template.h"
#include "resources/resource.h"
#include "story/chapter/season_chapter.h"
#include "ui/framework/controls/ui_button_with_cost.h"
#include "ui/framework/controls/ui_image.h"
#include "ui/framework/controls/ui_tab_bar.h"
#include "ui/framework/controls/ui_toggle.h"
#include "ui/framework/covers/fill_cover.h"
#include "ui/framework/fitters/layout_fitters.h"
#include "ui/framework/labels/text_size_fitter.h"
#include "ui/framework/labels/ui_infinity_counter.h"
#include "ui/framework/lists/data_group.h"
#include "ui/framework/ui_framework_bindings.h"
#include "ui/framework/views/screen_views.h"

namespace calverin {
namespace {

using UIComponents = CanvasFixture;

TEST_F(UIComponents, ACostButtonHoldsOffASecondPurchase) {
    const auto button = Add<UIButtonWithCost>(
        R"({"behaviour": "UIImage"}, {"behaviour": "UIButtonWithCost", "costDisplay": "Cost"})",
        R"({"name": "Cost", "behaviours": [{"behaviour": "RectTransform"}, {"behaviour": "UIRichText"}]})");
    int purchases = 0;
    // Counts the purchases that get through, whatever the number of clicks.
    button->AddTriggerCallback([&] { ++purchases; });

    Click(kScreenCenter);
    Click(kScreenCenter);
    EXPECT_EQ(purchases, 1);
    // One sound for two clicks: the second is swallowed completely while the block lasts, with
    // neither a purchase nor a sound.
    EXPECT_EQ(sounds->effects, std::vector{SoundEffect::ButtonClick});

    button->SetActive(false);
    // The block has to be over within 3.1 seconds even though the button is inactive for all of
    // that time. If it ran only while the button was active, the next click would be lost.
    StepSeconds(3.1);
    button->SetActive(true);
    Click(kScreenCenter);
    EXPECT_EQ(purchases, 2) << "the block also runs out while the button is hidden";

    button->setCost("900");
    // The purchase just made has started a new block, and no time has passed since. A new cost
    // must still leave the button interactable.
    EXPECT_TRUE(button->interactable());

    Click(kScreenCenter);
    // Set while the block is running, so the end of the block must not switch the button on again.
    button->setInteractable(false);
    StepSeconds(3.1);
    EXPECT_FALSE(button->interactable()) << "the owner's word outlasts the block";
}

TEST_F(UIComponents, AToggleButtonSwitchesItsLookAndAnnouncesBeforeItFires) {
    // The button's own object carries the state switcher, and Tick is an element of it with mask
    // 2, which makes it appear in the switched-on state only.
    const auto button = Add<UIToggleButton>(
        R"({"behaviour": "UIImage"}, {"behaviour": "UIToggleButton", "stateSwitcher": "."},
           {"behaviour": "UIToggleButtonStateBehaviour", "currentState": "Common", "elements": ["Tick"]})",
        R"({"name": "Tick", "behaviours": [{"behaviour": "StateElement", "stateMask": 2}]})");
    std::string heard;
    button->AddValueChangedCallback([&](IUIToggle& toggle) { heard += toggle.isOn() ? "on " : "off "; });
    button->AddTriggerCallback([&] { heard += "click "; });
    // One frame lets the initial state reach the elements, so Tick is hidden before the click.
    Step();
    EXPECT_FALSE(button->object().Find("Tick")->isActiveSelf());

    Click(kScreenCenter);
    // The click has already turned the toggle on. Setting the same value again still announces it
    // but does not fire the trigger, hence "on click on " with a single click.
    button->setIsOn(true);
    EXPECT_EQ(heard, "on click on ");
    EXPECT_TRUE(button->object().Find("Tick")->isActiveSelf());
}

TEST_F(UIComponents, AFillCoverLetsTouchesThroughOpenHolesOnly) {
    const auto button = Add<UIButton>(R"({"behaviour": "UIImage"}, {"behaviour": "UIButton"})");
    const auto cover = Add<FillCover>(R"({"behaviour": "FillCover"})");
    // The cover needs the camera to place its holes on the screen.
    cover->Setup(cameraObject->GetComponent<Camera>());
    // The first click meets a cover with no hole, the second a hole that was added as closed to
    // touches. Neither reaches the button, so no sound is heard.
    Click(kScreenCenter);
    cover->AddHole(button->GetBounds(), true, -1);
    Click(kScreenCenter);
    EXPECT_TRUE(sounds->effects.empty());
    // A closed hole still counts as a hole for this question, so the answer says nothing about
    // whether a touch gets through.
    EXPECT_TRUE(cover->IsPointerOnHole(kScreenCenter));

    // Removes the closed hole first. The new one covers the same bounds with the default
    // arguments, which let touches through.
    cover->Clear();
    cover->AddHole(button->GetBounds());
    Click(kScreenCenter);
    EXPECT_EQ(sounds->effects.size(), 1U);
    // False means that the position is not blocked.
    EXPECT_FALSE(cover->CheckBlockPosition(button->position()));
}

TEST_F(UIComponents, AHoleCutBeforeTheCameraIsKnownPassesTouchesAndIsDrawnOnceItIs) {
    const auto button = Add<UIButton>(R"({"behaviour": "UIImage"}, {"behaviour": "UIButton"})");
    const auto cover = Add<FillCover>(R"({"behaviour": "FillCover"})");
    const LogCapture log;
    cover->AddHole(button->GetBounds());
    ASSERT_EQ(log.errors.size(), 1U);
    EXPECT_NE(log.errors[0].find("before the UI camera is set up"), std::string::npos);
    // Letting touches through works from the hole's bounds alone. Only the drawing has to wait for
    // the camera, so the material still counts 0 holes.
    EXPECT_FALSE(cover->CheckBlockPosition(button->position()));
    EXPECT_EQ(cover->material()->GetInt("_HolesCount"), 0);
    Click(kScreenCenter);
    EXPECT_EQ(sounds->effects.size(), 1U);

    // The hole added earlier was kept, and the setup hands it to the material without another
    // AddHole.
    cover->Setup(cameraObject->GetComponent<Camera>());
    EXPECT_EQ(cover->material()->GetInt("_HolesCount"), 1);
    const Rect drawn = cover->holes()[0].hole;
    // The button is 100 wide and centred on 960, so its hole starts at 960 - 50 = 910.
    EXPECT_NEAR(drawn.x, 910, 0.01);
    EXPECT_NEAR(drawn.width, 100, 0.01);
    EXPECT_FALSE(cover->CheckBlockPosition(button->position()));
}

TEST(FillCoverHoles, TouchingHolesMergeAndCornersGiveWayToHoles) {
    // Both holes get a corner radius of 16, and the same rectangle serves as bounds and as drawn
    // area.
    const auto hole = [](Rect rect) { return FillCoverHole(rect, false, 16, rect); };
    // The small hole stands on the edge y = 100 of the wide one, which reaches past it on both
    // sides: 0 to 300 against 100 to 200.
    const std::vector holes = {hole({100, 100, 100, 100}), hole({0, 0, 300, 100})};

    const FillCoverMaterialData data = GenerateMaterialData(holes, 20);
    // Two holes give four entries: one small piece for each inner corner where they meet, followed
    // by the holes themselves.
    ASSERT_EQ(data.count, 4U);
    // A corner piece is twice the radius in size, 2 * 16 = 32. The left one ends where the small
    // hole begins, so it starts at 100 - 32 = 68, and the right one starts at 100 + 100 = 200.
    EXPECT_EQ(data.holes[0], Vec4(68, 100, 32, 32));
    EXPECT_EQ(data.corners[0], Vec4(0, 1, 0, 0));
    EXPECT_EQ(data.holes[1], Vec4(200, 100, 32, 32));
    EXPECT_EQ(data.corners[1], Vec4(1, 0, 0, 0));
    // The small hole has only two corners flagged, since the other two lie on the shared edge. The
    // wide one has all four.
    EXPECT_EQ(data.corners[2], Vec4(0, 0, 1, 1));
    EXPECT_EQ(data.corners[3], Vec4(1, 1, 1, 1));

    // With room for three entries a corner piece is dropped and not a hole, so the wide hole is
    // still there as the last entry.
    const FillCoverMaterialData tight = GenerateMaterialData(holes, 3);
    EXPECT_EQ(tight.count, 3U);
    EXPECT_EQ(tight.holes[2], Vec4(0, 0, 300, 100));
}

TEST_F(UIComponents, FittersFollowTheRoomAndTheText) {
    // The offset is 0 while there is plenty of room, grows as the content takes up more of it, and
    // reaches 19 when the content fills the whole width.
    EXPECT_EQ(WindowElementShift::GetVerticalOffset(1000, 300), 0);
    EXPECT_NEAR(WindowElementShift::GetVerticalOffset(1000, 660), 5.714, 0.001);
    EXPECT_EQ(WindowElementShift::GetVerticalOffset(1000, 1000), 19);

    const auto shifted =
        Add<WindowElementPositionFitter>(R"({"behaviour": "WindowElementPositionFitter", "yStart": 100})");
    shifted->setInverse(true);
    shifted->Validate();
    // Without widths the fitter takes the largest offset: 100 + 19 = 119, made negative by the
    // inverse setting.
    EXPECT_EQ(RectTransform::Of(shifted->object()).anchoredPosition().y, -119) << "no room at all without widths";
    shifted->setGroupTransform(shifted->GetComponent<RectTransform>());
    EXPECT_THROW(shifted->setGroupTransform(nullptr), ArgumentException);

    const auto label =
        Add<UIRichText>(R"({"behaviour": "UIRichText", "text": "улика"}, {"behaviour": "TextSizeFitter"})");
    const auto fitter = label->GetComponent<TextSizeFitter>();
    // Each pair is a text length and the font size used from that length on, and the pairs need
    // not be sorted. The word has 5 letters, so it gets 32 and not the 28 meant for 6. Counting
    // bytes would go wrong here, as Cyrillic letters take two bytes each in UTF-8.
    fitter->SetList({{0, 40}, {6, 28}, {5, 32}});
    // The entry for length 0 is the default size.
    EXPECT_EQ(fitter->defaultSize(), 40);
    EXPECT_EQ(label->GetFontSize(), 32);
    // Two sizes for the same length contradict each other, so the list is refused.
    EXPECT_THROW(fitter->SetList({{5, 32}, {5, 28}}), ArgumentException);
}

class Letter final : public Model {
public:
    explicit Letter(std::string text) : text(std::move(text)) {}
    // Goes through SetProperty so that a listening renderer hears of the change. Assigning the
    // field directly would change the text without telling anyone.
    void Rewrite(std::string value) { SetProperty(text, std::move(value), "text"); }

    std::string text;
};

// Names its own object after the letter it shows, so a test can read the state of a whole list
// from the children's names.
class LetterRenderer final : public DataRenderer<Letter> {
    void OnDataChanged(const PropertyChangedEventArgs&) override { setName(data() ? data()->text : "-"); }
};

TEST_F(UIComponents, StateElementsFollowTheirMasksAndFieldsTakeTheValueOfTheHighestBit) {
    const auto states = Add<UIToggleButtonStateBehaviour>(
        R"({"behaviour": "UIToggleButtonStateBehaviour", "elements": ["Shown", "Tint"]})",
        R"({"name": "Shown", "behaviours": [{"behaviour": "StateElement", "stateMask": 6}]},
           {"name": "Tint", "behaviours": [{"behaviour": "RectTransform"}, {"behaviour": "UIRichText"},
                {"behaviour": "UIRichTextColorStateElement", "stateMask": 2, "isChangeActive": false, "target": ".",
                 "arrayFields": ["#f00", "#0f0", "#00f"]}]})");
    // Lets the initial state 0 reach the elements before the first checks.
    Step();
    const Ref<SceneObject> shown = states->object().Find("Shown");
    const auto tint = states->object().Find("Tint")->GetComponent<UIRichText>();
    EXPECT_TRUE(shown->isActiveSelf()) << "the state 0 is in every mask";
    EXPECT_EQ(tint->color(), Color::White()) << "and sets no value";

    int changes = 0;
    const auto removed = [&](UIToggleButtonState, UIToggleButtonState) { ++changes; };
    // Kept in a variable because the same callback object is needed both to add it and to remove
    // it.
    const UIToggleButtonStateBehaviour::StateChangeCallback later(removed);
    // Registered first, so it runs before the callback it removes, in the middle of the same
    // change.
    states->AddStateChangeCallback(
        [&](UIToggleButtonState, UIToggleButtonState) { states->RemoveStateChangeCallback(later); });
    states->AddStateChangeCallback(later);

    const struct {
        unsigned flag;
        bool isShown;
        Color tint;
    } cases[] = {
        {1, false, Color::Parse("#f00").value()},  // outside the tint's mask, which shows and hides nothing
        {2, true, Color::Parse("#0f0").value()},  {4, true, Color::Parse("#00f").value()},
        {8, false, Color::Parse("#00f").value()},  // past the end of the values
        {6, true, Color::Parse("#00f").value()},  {3, false, Color::Parse("#0f0").value()},
    };
    // An element is shown when all bits of the state lie in its mask: with mask 6, state 6 shows
    // it, but state 3 hides it because bit 0 is outside. The value follows the highest bit
    // instead: state 6 has bit 2 and takes the third colour, state 3 has bit 1 and takes the
    // second. State 8 would need a fourth value, so the colour stays as it was.
    for (const auto& [flag, isShown, color] : cases) {
        states->SetState(static_cast<UIToggleButtonState>(flag));
        EXPECT_EQ(shown->isActiveSelf(), isShown) << flag;
        EXPECT_EQ(tint->color(), color) << flag;
    }
    EXPECT_EQ(changes, 0) << "a callback removed during a change is not called later in it";

    tint->setColor(Color::White());
    // State 3 was also the last of the cases, so this is no change. The white set by hand would be
    // overwritten if the elements were applied again.
    states->SetState(static_cast<UIToggleButtonState>(3));
    EXPECT_EQ(tint->color(), Color::White()) << "the same state again touches no element";
}

TEST_F(UIComponents, ATabBarStartsOnItsFirstTabAndPutsTheSelectedOneOnTop) {
    std::string tabs, pages;
    // Builds matching lists of tabs and pages. The template marks C as on, so the bar has to
    // overrule it to start on the first tab.
    for (const char* tab : {"A", "B", "C"}) {
        tabs +=
            Concat(tabs.empty() ? "" : ",", R"({"name": ")", tab, R"(", "behaviours": [{"behaviour": "RectTransform"},
            {"behaviour": "UITabButton", "group": "..", "isOn": )",
                   tab[0] == 'C' ? "true" : "false", "}]}");
        pages += Concat(pages.empty() ? "" : ",", R"({"name": "Page)", tab,
                        R"(", "behaviours": [{"behaviour": "RectTransform"}, {"behaviour": "UITabContent"}]})");
    }
    const auto bar = Add<UITabBar>(R"({"behaviour": "UITabBar", "isSortable": true, "buttons": ["Tabs/A", "Tabs/B",
        "Tabs/C"], "contents": ["PageA", "PageB", "PageC"]})",
                                   R"({"name": "Tabs", "behaviours": [{"behaviour": "RectTransform"},
        {"behaviour": "ToggleGroup"}], "children": [)" +
                                       tabs + "]}," + pages);
    const Ref<SceneObject> tabRow = bar->object().Find("Tabs");
    // Describes the bar as text: the tabs in child order, where the last is drawn on top, a star
    // after the one that is on, and then the name of each active page.
    const auto onTop = [&] {
        std::string names;
        for (const Ref<SceneObject>& tab : tabRow->children()) {
            names += tab->name() + (tab->GetComponent<UITabButton>()->isOn() ? "*" : "");
        }
        for (const Ref<SceneObject>& page : bar->object().children()) {
            // The row of tabs is a sibling of the pages and has to be passed over.
            names += page != tabRow && page->isActiveSelf() ? " " + page->name() : "";
        }
        return names;
    };
    Step();
    EXPECT_EQ(onTop(), "CBA* PageA") << "the template's third tab gives way to the first";

    bar->setSelectedTabIndex(2);
    EXPECT_EQ(bar->selectedTabIndex(), 2);
    // The tabs are stacked by their distance from the selected one: with C selected, A is two
    // places away and lies lowest, then B, then C on top.
    EXPECT_EQ(onTop(), "ABC* PageC");
    // The index refers to the bar's list of buttons and not to the child order, which the sorting
    // has changed. Index 1 is still B.
    bar->setSelectedTabIndex(1);
    EXPECT_EQ(onTop(), "ACB* PageB");
    EXPECT_THROW(bar->setSelectedTabIndex(3), ArgumentOutOfRangeException);
    // The refused index leaves the earlier selection in place.
    EXPECT_EQ(bar->selectedTabIndex(), 1);
}

TEST_F(UIComponents, AnImageShowsTheSpriteLastGivenUnlessItStillWaitsForAResource) {
    const auto image = Add<UIImage>(R"({"behaviour": "UIImage", "useSpritePivot": true})");
    // The sprites carry a pivot of their own, which the image is to take over because of
    // useSpritePivot.
    const auto sprite = [](int width) {
        return Make<Sprite>(Make<Texture>(Bitmap({width, 100}, {0, 0, 255})),
                            SpriteLayout{.rect = Rect{0, 0, static_cast<float>(width), 100}, .pivot = {0.25f, 1}});
    };
    // Each call makes a separate resource for the same asset, so the image has to tell them apart
    // by object and not by asset.
    const auto loading = [] {
        const auto resource = Make<Resource<Sprite>>(calverin::Asset::OriginComicsPageImage(SeasonChapter{1, 1}, 1));
        resource->setState(RemoteModelLoadState::Loading);
        return resource;
    };
    const Ref<Sprite> given = sprite(200), loaded = sprite(300), late = sprite(400);

    const auto first = loading();
    image->setResource(first);
    // Giving the same resource again must not end the wait for it.
    image->setResource(first);
    // setSprite changes the picture only, and the image goes on waiting for its resource.
    // SetSprite, used further down, also lets go of the resource.
    image->setSprite(given);
    first->LoadFinished(Result::Success(loaded));
    EXPECT_EQ(image->sprite(), loaded) << "a sprite put in directly gives way to the resource";
    EXPECT_EQ(RectTransform::Of(image->object()).pivot(), Vec2(0.25f, 1));

    const auto second = loading(), third = loading();
    image->setResource(second);
    image->setResource(third);
    // The second resource finishes after the third has taken its place, so its sprite must not
    // appear. The third is still loading, which leaves the image empty.
    second->LoadFinished(Result::Success(late));
    EXPECT_EQ(image->sprite(), nullptr) << "nothing of a resource that was replaced while it loaded";
    image->SetSprite(given);
    third->LoadFinished(Result::Success(late));
    EXPECT_EQ(image->sprite(), given) << "SetSprite stops waiting for the resource";
    EXPECT_EQ(image->resource(), nullptr);
}

TEST_F(UIComponents, AnInfinityCounterShowsEitherItsNumberOrItsSign) {
    const auto counter = Add<UIInfinityCounter>(
        R"({"behaviour": "UIInfinityCounter", "textDisplay": "Count", "infinityDisplay": "Sign"})",
        R"({"name": "Count", "behaviours": [{"behaviour": "RectTransform"}, {"behaviour": "UIRichText"}]},
           {"name": "Sign", "behaviours": [{"behaviour": "RectTransform"}, {"behaviour": "UIImage"}]})");
    const Ref<SceneObject> count = counter->object().Find("Count"), sign = counter->object().Find("Sign");
    // The number is dropped when the value is infinite, so 7 makes no difference to the
    // comparison.
    EXPECT_EQ(InfCounterValue(true, 7), InfCounterValue::infinite());
    EXPECT_EQ(InfCounterValue::infinite().ToString(), "Inf");

    counter->setValue(InfCounterValue::infinite());
    EXPECT_FALSE(count->isActiveSelf());
    EXPECT_TRUE(sign->isActiveSelf());
    // Going back from the sign to a number has to restore the text object as well as hide the
    // sign.
    counter->setValue(3);
    EXPECT_TRUE(count->isActiveSelf());
    EXPECT_EQ(count->GetComponent<UIRichText>()->text(), "3");
    EXPECT_FALSE(sign->isActiveSelf());
}

TEST_F(UIComponents, ADataGroupKeepsOrdersAndReusesItsRenderers) {
    // The type has to be registered under its name before a template that mentions it is built.
    engine().behaviours().Add<LetterRenderer>("LetterRenderer");
    const auto group = Add<DataGroup>(R"({"behaviour": "DataGroup"})");
    group->setDataRenderer(Template::FromJson(Json::Parse(R"({"behaviours": [{"behaviour": "LetterRenderer"}]})")));
    // Reads the children in their order and writes "_" for an inactive one, which is a spare
    // renderer or a gap.
    const auto drawn = [&] {
        std::string names;
        for (const Ref<SceneObject>& child : group->object().children()) {
            names += child->isActiveSelf() ? child->name() : "_";
        }
        return names;
    };
    const auto a = Make<Letter>("A"), b = Make<Letter>("B"), c = Make<Letter>("C"), d = Make<Letter>("D");
    const auto list = Make<ModelList<Ref<Letter>>>(std::vector{b});

    group->SetDataProvider(list);
    const auto rendererOfB = group->GetRenderer(b);
    // B moves from index 0 to index 1, and its renderer has to move with it instead of being given
    // to A.
    list->SetFrom({a, b, c, d});
    EXPECT_EQ(drawn(), "ABCD");
    EXPECT_EQ(group->GetRenderer(1), rendererOfB);

    group->SetDataProvider(std::vector{c, a});
    // The group now shows a plain vector, so emptying the list it showed before must not touch it.
    // Rewriting A does reach its renderer, which turns the name into Z.
    list->Clear();
    a->Rewrite("Z");
    // The two renderers no longer needed are kept inactive behind the ones in use, ready for the
    // next list.
    EXPECT_EQ(drawn(), "CZ__");
    // Index 2 is past the end of the data, even though a spare renderer object exists at that
    // place.
    EXPECT_THROW(group->GetRenderer(2), ArgumentOutOfRangeException);

    group->SetDataProvider(std::vector{d, b, c});
    // Three entries are drawn from the four renderers already there, and one stays spare.
    EXPECT_EQ(drawn(), "DBC_");

    group->SetDataProvider(std::vector<Ref<Letter>>{a, nullptr, c});
    // The first "_" is the empty entry at index 1, the last one the spare renderer. C therefore
    // keeps index 2.
    EXPECT_EQ(drawn(), "Z_C_") << "a gap in the list keeps its place";
    EXPECT_EQ(group->GetRenderer(c)->orderIndex(), 2);
    // An empty entry is not counted, so three places give a count of 2.
    EXPECT_EQ(group->count(), 2);
}

TEST_F(UIComponents, AnActionHintOnALocationScreenWithoutItsButtonsIsIgnored) {
    // Makes the framework's behaviours known by name, which the JSON below relies on.
    RegisterUIFrameworkBehaviours(engine().behaviours());
    const LogCapture log;
    // Both hints point at the same object and no button is named, so neither hint has a button it
    // could belong to.
    const auto screen = Add<LocationScreenUIView>(
        R"({"behaviour": "LocationScreenUIView", "cover": "Cover", "playButtonHintAnimation": "Hint",
            "notebookButtonHintAnimation": "Hint"})",
        R"({"name": "Cover", "behaviours": [{"behaviour": "RectTransform"}, {"behaviour": "UICover"}]},
           {"name": "Hint", "behaviours": [{"behaviour": "GhostAnimatedView"}]})");
    EXPECT_NO_THROW(screen->PlayActionHint(UserActionHint::StartLevel));
    EXPECT_NO_THROW(screen->PlayActionHint(UserActionHint::OpenNotebook));
    EXPECT_NO_THROW(screen->StopActionHint());
    // One message for each of the two hints that were asked for. Stopping when no hint is playing
    // logs nothing.
    EXPECT_EQ(
        log.errors,
        std::vector<std::string>(
            2, "[LocationScreenUIView#PlayActionHint] Trying to play action hint with inactive object. Ignored."));
}

}  // namespace
}  // namespace calverin
