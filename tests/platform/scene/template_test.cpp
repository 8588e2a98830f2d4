/*
 * Reads object trees from JSON into templates, scenes and live objects, copies them, and checks
 * field values, references and reported problems. DescribeFields names the members that can be
 * read from JSON and copied, and the fixture registers the classes under the names the JSON uses.
 * References are written as paths and become links between the objects of the same tree, so a copy
 * must point into itself. The last tests load whole scenes, which replace the current objects or
 * join them.
 */
#include "platform/scene/template.h"

#include <gmock/gmock.h>

#include "platform/scene/probe.h"

namespace platform {
namespace {

NAMED_ENUM(Fuel, None, Oil = 1, Gas = 2);

class ILight : public virtual Object {};

class Candle : public Behaviour, public ILight {
public:
    static void DescribeFields(FieldList& fields) { fields.Add("brightness", &Candle::brightness); }

    float brightness = 1;
    // Not among the described fields, so it is neither read nor copied; -1 means OnAwake has not
    // run.
    float brightnessWhenAwake = -1;

private:
    void OnAwake() override { brightnessWhenAwake = brightness; }
};

struct Wick {
    static void DescribeFields(FieldList& fields) {
        fields.Add("length", &Wick::length);
        // An entry without a tip is reported as a problem, whereas length falls back to 3.
        fields.Add("tip", &Wick::tip).Required();
    }

    // One byte wide, so a JSON value of 256 is refused and not wrapped to 0.
    std::uint8_t length = 3;
    Ref<SceneObject> tip;
};

class Lantern final : public Candle {
public:
    static void DescribeFields(FieldList& fields) {
        // The base must be asked explicitly, as a static function does not call it. Without this
        // line "brightness" would be an unknown field of a Lantern.
        Candle::DescribeFields(fields);
        fields.Add("fuel", &Lantern::fuel);
        fields.Add("tint", &Lantern::tint);
        fields.Add("wicks", &Lantern::wicks);
        fields.Add("spare", &Lantern::spare);
        fields.Add("lights", &Lantern::lights);
        fields.Add("holder", &Lantern::holder);
        fields.Add("manual", &Lantern::manual);
        // The text is also reported to the inspector as a name of the kind "text".
        fields.Add("hint", &Lantern::hint).Names("text");
    }

    Fuel fuel = Fuel::None;
    Color tint;
    std::vector<Wick> wicks;
    std::optional<Wick> spare;
    // Refers to an interface, so a Candle and a Lantern both fit, while an object without either
    // is a problem.
    std::map<std::string, Ref<ILight>> lights;
    Weak<SceneObject> holder;
    Ref<TextAsset> manual;
    std::string hint;
};

class Templates : public ProbeFixture {
protected:
    // LifeProbe is not registered here; the test of a failed copy relies on that.
    Templates() {
        engine().behaviours().Add<Candle>("Candle");
        engine().behaviours().Add<Lantern>("Lantern");
        Assets().AddFile("manual.txt", "Light it.");
    }
};

// Has one reference of each form, seen from Post: a path downwards, "#" for a name, "/" from the
// top, ".." for the parent, and ":" to pick a behaviour. Two objects are called Tip so that a
// wrong lookup shows.
constexpr const char* kStreet = R"({"name": "Street", "layer": "UI", "children": [
    {"name": "Post", "position": [1, 2], "behaviours": [
        {"behaviour": "Lantern", "brightness": 0.5, "fuel": "Gas", "tint": "#ff000000", "manual": "manual.txt",
         "wicks": [{"tip": "Glass/Tip"}, {"length": 9, "tip": "#Tip"}], "spare": {"tip": "/Tip"}, "holder": "..",
         "lights": {"first": "Glass", "second": "#Glass:Lantern"}}],
     "children": [{"name": "Glass", "active": false, "children": [{"name": "Tip"}],
                   "behaviours": [{"behaviour": "Candle", "enabled": false}, {"behaviour": "Lantern"}]}]},
    {"name": "Tip"}]})";

TEST_F(Templates, ACopyHasTheValuesBeforeItWakesAndReferencesOfItsOwn) {
    Assets().AddFile("Street.prefab", kStreet);
    const auto original = Assets().Require<Template>("Street.prefab");
    // A template's objects are not part of the scene and do not wake, even though Post is active.
    EXPECT_FALSE(scene().FindComponent<Lantern>(Inactive::Include));
    EXPECT_EQ(original->root().GetComponentInChildren<Lantern>()->brightnessWhenAwake, -1);

    const auto street = scene().Instantiate(*original);
    const auto lantern = street->GetComponentInChildren<Lantern>();
    const auto glass = street->Find("Post/Glass");
    // Had the fields been set after waking, this would be the default of 1.
    EXPECT_EQ(lantern->brightnessWhenAwake, 0.5f);
    EXPECT_EQ(lantern->fuel, Fuel::Gas);
    EXPECT_EQ(lantern->tint, (Color{1, 0, 0, 0}));
    EXPECT_EQ(lantern->manual->text(), "Light it.");
    EXPECT_EQ(lantern->wicks.at(0).length, 3);
    EXPECT_EQ(lantern->wicks.at(1).length, 9);
    EXPECT_EQ(lantern->wicks.at(0).tip, glass->Find("Tip"));
    // "#Tip" gives the Tip below Post and not the one directly under Street.
    EXPECT_EQ(lantern->wicks.at(1).tip, glass->Find("Tip"));
    EXPECT_EQ(lantern->spare.value().tip, street->Find("Tip"));
    EXPECT_EQ(lantern->holder.Lock(), street);
    // "Glass" names no behaviour, so the first ILight on it is taken, the Candle.
    EXPECT_EQ(lantern->lights["first"], glass->behaviours().at(0));
    EXPECT_EQ(lantern->lights["second"], glass->behaviours().at(1));
    EXPECT_FALSE(glass->isActiveSelf());
    EXPECT_FALSE(glass->behaviours().at(0)->enabled());
    // Glass sets no layer of its own; it has the one given to Street.
    EXPECT_EQ(glass->layer(), layers::kUI);
    EXPECT_EQ(glass->position(), Vec3(1, 2, 0));
}

TEST_F(Templates, ACopyOfALiveSubtreeKeepsReferencesThatLeadOutOfIt) {
    const auto street = Build(kStreet);
    street->GetComponentInChildren<Lantern>()->brightness = 7;
    const auto post = scene().Instantiate(*street->Find("Post"), street.get());
    const auto lantern = post->GetComponent<Lantern>();
    EXPECT_EQ(lantern->brightness, 7);
    // The tip lies inside Post, so the copy has its own. The spare tip of the next line lies
    // outside the copied part and stays shared with the original.
    EXPECT_EQ(lantern->wicks.at(0).tip, post->Find("Glass/Tip"));
    EXPECT_EQ(lantern->spare.value().tip, street->Find("Tip"));
    // The copy is added after Post and Tip, which have the indices 0 and 1.
    EXPECT_EQ(post->siblingIndex(), 2);
}

TEST_F(Templates, AFailedCopyLeavesNothingBehind) {
    const auto street = Build(kStreet);
    AddProbe("unregistered", street.get());
    const std::size_t objects = Object::liveCount();
    // Instantiate cannot copy a LifeProbe and throws. What it had made by then must be freed, or
    // the count of live objects would rise.
    EXPECT_THROW(scene().Instantiate(*street), InvalidOperationException);
    EXPECT_EQ(Object::liveCount(), objects);
}

TEST_F(Templates, AnInspectorHearsOfEveryProblemWithItsPlace) {
    std::vector<std::string> heard;
    // The first callback hears of problems, the second of names that fields refer to. The second
    // joins kind and name without a space, so "_hint" shows up as "text_hint".
    const TemplateInspector inspector{
        [&](auto& place, auto& problem) { heard.push_back(place + " | " + problem); },
        [&](auto& place, auto kind, auto& name, auto&) { heard.push_back(place + " | " + std::string(kind) + name); }};
    const auto result = Template::FromJson(Json::Parse(R"({"name": "A", "colour": 1, "behaviours": [
        {"behaviour": "Torch"},
        {"behaviour": "Lantern", "glow": 1, "fuel": "Coal", "tint": [1], "manual": "lost.txt", "holder": "#B",
         "wicks": [{"length": 256}], "lights": {"x": "B"}, "spare": {"tip": "C"}, "hint": "_hint", "brightness": 2}],
        "children": [{"name": "B"}, 5, {"name": "B", "layer": "Sky"}]})"),
                                           inspector);

    using testing::HasSubstr;
    // The order matters: problems with objects are reported for the whole tree before those with
    // fields, so A/B comes ahead of A's Lantern. References need this, as they may lead to objects
    // further down.
    EXPECT_THAT(heard, testing::ElementsAre(
                           "A: colour | An object has no such member.", "A: behaviours | Unknown behaviour \"Torch\".",
                           HasSubstr("A: children | "), "A/B: layer | Unknown layer \"Sky\".",
                           "A: Lantern.glow | Unknown field.", "A: Lantern.fuel | \"Coal\" is no Fuel.",
                           HasSubstr("A: Lantern.tint | "), HasSubstr("lost.txt"), HasSubstr("could be A/B or A/B"),
                           HasSubstr("A: Lantern.wicks.length | 256"), "A: Lantern.wicks.tip | The field must be set.",
                           "A: Lantern.lights | There is no ILight at \"B\".",
                           "A: Lantern.spare.tip | There is no object \"C\".", "A: Lantern.hint | text_hint"));
    // Problems do not stop the reading; a valid field after them is still set.
    EXPECT_EQ(result->root().GetComponent<Lantern>()->brightness, 2);
}

// A field of an enumeration takes one of its values; only an enumeration of flags takes a list of them.
TEST_F(Templates, AnEnumerationFieldTakesOneOfItsValues) {
    // The first text is pasted into the JSON as it stands, so it needs its own quotes to be a
    // string. Names are case-sensitive, and a number must be the value of an enumerator: 2 is Gas,
    // 3 is refused.
    const std::pair<const char*, const char*> cases[] = {
        {R"("Gas")", ""},
        {"2", ""},
        {R"("gas")", "\"gas\" is no Fuel."},
        {"3", "3 is no Fuel."},
        {"1.5", "Expected an integer but found 1.5"},
        {"true", "Expected a text but found true"},
        {R"(["Oil", "Gas"])", "One Fuel is expected, not [\"Oil\",\"Gas\"]."},
        {R"({"Oil": 1})", "One Fuel is expected, not {\"Oil\":1}."},
    };
    for (const auto& [value, problem] : cases) {
        std::vector<std::string> heard;
        const TemplateInspector inspector{[&](auto&, auto& text) { heard.push_back(text); }, nullptr};
        const auto result = Template::FromJson(
            Json::Parse(std::string(R"({"name": "A", "behaviours": [{"behaviour": "Lantern", "fuel": )") + value +
                        "}]}"),
            inspector);
        if (*problem == '\0') {
            EXPECT_THAT(heard, testing::IsEmpty()) << value;
            EXPECT_EQ(result->root().GetComponent<Lantern>()->fuel, Fuel::Gas) << value;
        } else {
            EXPECT_THAT(heard, testing::ElementsAre(problem)) << value;
        }
    }
}

// A number that no float can hold is refused with its place, as an integer past its field's width is, rather than
// read as infinite: in a position, a rotation, a scale, a field, a colour, each the same.
TEST_F(Templates, ANumberPastTheRangeOfAFloatIsRefusedWhereverItStands) {
    // A float ends near 3.4028e38, so 1e39 is refused with either sign and 3.4e38 still fits. A
    // null problem marks the accepted case.
    const std::pair<const char*, const char*> cases[] = {
        {R"("position": [1e39, 0, 0])", "A: position | Expected a number within the range of a float but found 1e+39"},
        {R"("rotation": -1e39)", "A: rotation | Expected a number within the range of a float but found -1e+39"},
        {R"("scale": 1e39)", "A: scale | Expected a number within the range of a float but found 1e+39"},
        {R"("scale": [1, 1e39])", "A: scale | Expected a number within the range of a float but found 1e+39"},
        {R"("behaviours": [{"behaviour": "Candle", "brightness": 1e39}])",
         "A: Candle.brightness | Expected a number within the range of a float but found 1e+39"},
        {R"("behaviours": [{"behaviour": "Lantern", "tint": [1, 1, 1e300]}])",
         "A: Lantern.tint | Expected a number within the range of a float but found 1e+300"},
        {R"("behaviours": [{"behaviour": "Candle", "brightness": 3.4e38}])", nullptr},
    };
    for (const auto& [members, problem] : cases) {
        std::vector<std::string> heard;
        const TemplateInspector inspector{[&](auto& place, auto& text) { heard.push_back(place + " | " + text); },
                                          nullptr};
        Template::FromJson(Json::Parse(std::string(R"({"name": "A", )") + members + "}"), inspector);
        if (problem) {
            EXPECT_THAT(heard, testing::ElementsAre(problem)) << members;
        } else {
            EXPECT_THAT(heard, testing::IsEmpty()) << members;
        }
    }
}

TEST_F(Templates, ASingleSceneReplacesAllButTheKeptObjects) {
    Assets().AddFile("Scenes/Street.scene", kStreet);
    Assets().AddFile("Scenes/Fog.scene", R"({"children": [{"name": "Fog"}]})");
    AddProbe("old");
    // Keeps something that is not a root, so the keeping has to work for a child as well.
    scene().KeepAcrossLoads(*scene().Create("kept")->CreateChild("inner"));
    EXPECT_FALSE(scene().LoadAsync("Nowhere"));

    const auto load = scene().LoadAsync("Street");
    // Loading goes on but halts at 0.9 with the old objects still in place. They are replaced in
    // the step after activation is allowed.
    load->setAllowActivation(false);
    Step(5);
    EXPECT_EQ(load->progress(), 0.9f);
    EXPECT_TRUE(scene().Find("old"));
    load->setAllowActivation(true);
    Step();
    EXPECT_TRUE(load->isDone());
    EXPECT_FALSE(scene().Find("old"));
    EXPECT_TRUE(scene().Find("inner"));
    // The top object of a scene file is not created; its children Post and Tip become roots, after
    // the kept one at index 0. "/Tip" therefore means a root here.
    EXPECT_EQ(scene().FindComponent<Lantern>()->spare.value().tip, scene().roots().at(2));

    const auto fog = scene().LoadAsync("Scenes/Fog.scene", LoadSceneMode::Additive);
    StepUntil([&] { return fog->isDone(); });
    // The kept root, Post, Tip and Fog.
    EXPECT_EQ(scene().roots().size(), 4u);
    EXPECT_THAT(scene().loadedScenes(), testing::ElementsAre("Street", "Fog"));
}

TEST_F(Templates, ADamagedSceneLeavesEverythingAsItWas) {
    Assets().AddFile("Torn.scene", R"({"children": [)");
    scene().Create("old");
    // The file exists, so the load starts, and the broken JSON shows up as its error. The load
    // still counts as done, which lets waiting code go on, and old is not removed.
    const auto load = scene().LoadAsync("Torn");
    StepUntil([&] { return load->isDone(); });
    EXPECT_NE(load->error(), "");
    EXPECT_TRUE(scene().Find("old"));
    ExpectError("Torn.scene");
}

}  // namespace
}  // namespace platform
