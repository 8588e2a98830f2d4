/*
 * Checks how templates are copied into the scene and what the exceptions say when a copy cannot be
 * made.
 */
#include "game_harness/resource_fixture.h"
#include "platform/scene/scene.h"
#include "support/prefab/prefab_controller.h"

namespace calverin {
namespace {

using Templates = ResourceFixture;

// Returns a text of its own when nothing is thrown, so that the comparison fails with a readable
// answer.
template <class Call>
std::string MessageOf(Call call) {
    try {
        call();
    } catch (const std::exception& exception) {
        return exception.what();
    }
    return "nothing was thrown";
}

// Catches ArgumentException and its descendants alone: another exception leaves the helper and
// fails the test.
template <class Call>
std::string ParameterOf(Call call) {
    try {
        call();
    } catch (const ArgumentException& exception) {
        return exception.paramName();
    }
    return "nothing was refused";
}

TEST_F(Templates, ACopyBearsItsTemplatesNameAndAMissingTemplateNamesItsPath) {
    auto& prefabs = Shared<IPrefabController>();
    const Ref<SceneObject> parent = scene().Create("Parent");

    const Ref<SceneObject> copy =
        prefabs.InstantiatePrefab(Asset::Prefab("Prefabs/UI/Preloaders/MainLaunchScreen", true), parent);
    EXPECT_EQ(copy->name(), "MainLaunchScreen");
    EXPECT_EQ(copy->parent(), parent.get());

    const Asset missing = Asset::Prefab("Prefabs/UI/Nowhere", false);
    EXPECT_EQ(MessageOf([&] { prefabs.Instantiate<Behaviour>(missing, parent); }),
              "Failed to instantiate prefab Assets/BundlesContent/Prefabs/UI/Nowhere.prefab");
    // The untyped call words its message with "at", unlike the typed one above.
    EXPECT_EQ(MessageOf([&] { prefabs.InstantiatePrefab(missing, parent); }),
              "Failed to instantiate prefab at Assets/BundlesContent/Prefabs/UI/Nowhere.prefab");
    // The template is missing here too, so the answer shows that the parent is checked before the
    // template is looked up.
    EXPECT_EQ(ParameterOf([&] { prefabs.InstantiatePrefab(missing, nullptr); }), "parentTransform");
    EXPECT_EQ(ParameterOf([&] { prefabs.Instantiate<Behaviour>("", missing, parent); }), "prefabName");
}

}  // namespace
}  // namespace calverin
