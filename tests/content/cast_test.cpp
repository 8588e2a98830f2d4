// The game's own cast, in the apartment of the built pack. With CALVERIN_SHOTS naming a folder, it leaves a picture.
#include <gmock/gmock.h>

#include <cstdlib>

#include "game_harness/resource_fixture.h"
#include "platform/assets/asset_bundle.h"
#include "platform/iso/iso_world.h"
#include "platform/render/render_system.h"
#include "presentation/scene/camera/location_camera.h"
#include "presentation/scene/location/scene_view.h"
#include "presentation/view_bindings.h"
#include "presentation/views/iso/iso_character_view.h"
#include "resources/asset.h"
#include "story/scene/scene_view_bindings.h"
#include "story/scene/scene_view_controller.h"
#include "story/script/character_view/iso_character_view.h"
#include "support/prefab/prefab_controller.h"
#include "ui/animation/elements/ui_skeletal_animated.h"

namespace calverin::content {
namespace {

// The uid finds the view, the emotion ends the names of the cloud's animations, and the direction
// is the one the character is left in after the checks.
struct CastMember {
    std::string uid;
    std::string emotion;
    IsoDirection direction;
};

class Cast : public ResourceFixture {
protected:
    // The bindings are wired before anything is resolved through them, and the bundles are in
    // before the scene that is loaded after them.
    void SetUp() override {
        for (const auto wire : {BindAnimations, BindLocationScene, SetupSceneViewController}) {
            wire(container());
        }
        for (const char* name : {"0000_calverinapartment", "0000_calverinapartment@x2"}) {
            _bundles.push_back(Await(resources().CreateLoadAssetBundle(name, true)).data().As<Ref<AssetBundle>>());
        }
        scene().LoadAsync("0000_CalverinApartment");
        // The load is asynchronous, so the engine is stepped before the controller is asked to set
        // up the scene.
        Step(3);
        Shared<ISceneViewController>().InitScene();
    }

    ISceneView& room() { return *Shared<ISceneViewController>().view(); }

    // Puts an emotion cloud over the character's head and plays its animations. The skeleton is
    // set up first, since the animations are played on it.
    void ShowEmotion(const std::string& id, IIsoCharacterView& character) {
        const auto cloud = Shared<IPrefabController>().Instantiate<UIAnimatedEmotion>(
            Asset::Prefab("Prefabs/UI/Locations/Emotion", true), nullptr);
        const SeasonChapter chapter{1, 1};
        cloud->Setup(resources().GetSkeletonData(Asset::EmotionAnimation(id, chapter), chapter));
        // A gap of 0.4 above the top of the figure, in iso units: the height is added to the z of
        // its position.
        const Vec3 overHead = character.isoPosition() + Vec3(0, 0, character.isoSize().z + 0.4f);
        // The screen place gives x and y; the depth is taken from the camera, 0.4 beyond its own
        // z.
        cloud->setPosition({room().world()->IsoToScreen(overHead), room().locationCamera()->position().z + 0.4f});
        // The phase is put before the id, so "Idea" plays "DisappearIdea", "AppearIdea" and
        // "IdleIdea", with the idle one asked for last.
        for (const char* phase : {"Disappear", "Appear", "Idle"}) {
            cloud->emotionAnimation()->PlayLoop(phase + id);
        }
    }

private:
    // Holds the references to the loaded bundles for as long as the test lives.
    std::vector<Ref<AssetBundle>> _bundles;
};

TEST_F(Cast, EverybodyActsInEveryDirectionAndShowsAnEmotion) {
    Vec3 place(2, 7, 0);
    for (const CastMember& member : std::vector<CastMember>{{"Calverin", "Idea", IsoDirection::Right},
                                                            {"Ruvora", "Question", IsoDirection::RightForward},
                                                            {"Tock", "Surprise", IsoDirection::RightBack},
                                                            {"Orwen", "Sleep", IsoDirection::Forward},
                                                            {"Fitch", "Music", IsoDirection::LeftBack},
                                                            {"Pennywhistle", "Heart", IsoDirection::Left}}) {
        SCOPED_TRACE(member.uid);
        const auto character = room().GetView<IIsoCharacterView>(member.uid);
        ASSERT_TRUE(character);
        // The step is added before use: the first character stands at (3, 6, 0) and the sixth at
        // (8, 1, 0), so no two share a place.
        character->setIsoPosition(place += Vec3(1, -1, 0));
        character->SetActive(true);
        EXPECT_THAT(character->GetRandomAnimationNames(), testing::Not(testing::IsEmpty()));
        // Ends short of 360, which would be the direction of 0 again. Every direction must have
        // every name, as a figure may lack an animation on one side alone.
        for (int angle = 0; angle < 360; angle += IsoDirectionUtil::kAngleBetweenDirections) {
            character->setIsoDirection(IsoDirectionUtil::ByAngle(static_cast<float>(angle)));
            for (const char* name : {"Idle", "Walk", "Talk", "Think", "Point", "Nod", "Surprise", "Cheer", "Yawn"}) {
                EXPECT_TRUE(character->HasAnimation(name)) << name << " at " << angle;
            }
        }
        // The loop above leaves the character in the last direction tried, so its own is set again
        // before it talks and is pictured.
        character->setIsoDirection(member.direction);
        character->TalkStart(nullptr);
        EXPECT_GT(character->dialogPosition().value().y, character->centerPosition().value().y);
        ShowEmotion(member.emotion, *character);
    }
    // Gives the talking and the clouds some time to play before the picture is taken.
    StepSeconds(0.4);
    if (const char* folder = std::getenv("CALVERIN_SHOTS")) {
        engine().Get<RenderSystem>().SavePicture(Concat(folder, "/cast.png"));
    }
}

// Each uid goes from free to locked and back, so a lock that did not come off would show at once.
// The state is read from one view held throughout, while the changes go through the controller.
TEST_F(Cast, TheStoryLocksEachCharacterByItsUid) {
    const Ref<ISceneView> view = Shared<ISceneViewController>().view();
    for (const char* uid : {"Calverin", "Ruvora", "Tock", "Orwen", "Fitch", "Pennywhistle"}) {
        SCOPED_TRACE(uid);
        EXPECT_FALSE(IsCharacterLocked(view, uid));
        EXPECT_TRUE(Await(Shared<ISceneViewController>().CreateSetLockInteractive(uid, true)).succeeded());
        EXPECT_TRUE(IsCharacterLocked(view, uid));
        EXPECT_TRUE(Await(Shared<ISceneViewController>().CreateSetLockInteractive(uid, false)).succeeded());
        EXPECT_FALSE(IsCharacterLocked(view, uid));
    }
}

}  // namespace
}  // namespace calverin::content
