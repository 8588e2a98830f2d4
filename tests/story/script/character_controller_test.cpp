// The character controller over an empty location: what it refuses, and whom it makes the player's character.
#include "app/engine/engine_bindings.h"
#include "economy/player/player_controller_impl.h"
#include "localization/localization_manager.h"
#include "presentation/views/view_fixture.h"
#include "story/scene/scene_view_bindings.h"
#include "story/scene/scene_view_controller.h"
#include "story/script/character/character.h"
#include "story/script/character/character_controller_impl.h"
#include "story/script/character/character_error_code.h"
#include "story/script/character/character_factory.h"
#include "story/script/character/character_tasks.h"
#include "story/script/character_view/character_view_bindings.h"
#include "story/script/character_view/character_view_task_factory.h"
#include "ui/framework/windows/window_controller_impl.h"

namespace calverin {
namespace {

// Sets up a real CharacterController with a cast of two. The fields below are initialised in the
// order of their declaration and before the constructor's body, so a field may use just those
// above it and what ViewFixture provides.
class CharacterControllerTest : public ViewFixture {
protected:
    CharacterControllerTest() {
        BindEngineManagers(*container);
        BindEngineControllers(*container);
        BindLocationScene(*container);
        BindCharacterViews(*container);
        SetupSceneViewController(*container);
        // Whatever resolves ICharacterController from the container gets the very controller under
        // test, not a second one with a cast of its own.
        container->BindTo<ICharacterController>(controller);
        // The collaborators go in before the cast; the fixture's own fields keep those passed by
        // reference alive.
        controller->Setup({*windows, container->Shared<ISceneViewController>(), *players, *factory,
                           container->Shared<ICharacterViewTaskFactory>(), *taskFactory});
        controller->InitCharacters({Make<Character>("Calverin", "Calverin"), Make<Character>("Ruvora", "Ruvora")});
    }

    /// The kind of the exception that `call` throws, its message and its parameter.
    static std::string Refusal(const Action& call) {
        // Catching the common base lets one table compare exceptions of different types, and a
        // call that throws nothing yields a text that matches no expected refusal.
        try {
            call();
        } catch (const std::exception& exception) {
            return Describe(exception);
        }
        return "nothing";
    }

    Ref<LocalizationManager> texts = Make<LocalizationManager>();
    Ref<CharacterFactory> factory = Make<CharacterFactory>(*texts);
    Ref<WindowController> windows = Make<WindowController>();
    Ref<PlayerController> players = Make<PlayerController>();
    // Resolved before the constructor's body has added its bindings.
    Ref<CharacterTaskFactory> taskFactory = container->Resolve<CharacterTaskFactory>();
    Ref<CharacterController> controller = Make<CharacterController>();
};

TEST_F(CharacterControllerTest, ACallNamesTheFirstOfItsArgumentsThatIsWrong) {
    const char* const empty = "ArgumentException: Can't be empty.";
    const char* const missing = "InvalidOperationException: Character Nobody not found.";
    // The tasks are never executed, so these refusals come from creating them. Where both texts
    // are empty, the character is named and not the point. A name that is filled in but unknown
    // gets past the check for emptiness and fails in the lookup.
    const struct {
        Action call;
        std::string refusal;
    } cases[] = {
        {[&] { controller->CreateWalkToPoint("", "", nullptr, 1, true); }, Concat(empty, " (parameter characterUid)")},
        {[&] { controller->CreateWalkToPoint("Calverin", "", nullptr, 1, true); },
         Concat(empty, " (parameter pointUid)")},
        {[&] { controller->CreateWalkToPoint("Nobody", "Door", nullptr, 1, true); }, missing},
        // The walk to an object looks its character up as anybody would.
        {[&] { controller->CreateWalkToObject("", "Chest", nullptr, 1, true); },
         "ArgumentNullOrEmptyException: Value cannot be empty. (parameter uid)"},
        {[&] { controller->CreateWalkToObject("Nobody", "Chest", nullptr, 1, true); }, missing},
        {[&] { controller->CreateApplyAnim("", nullptr); }, Concat(empty, " (parameter characterUid)")},
        {[&] { controller->CreateResetAnim("Nobody"); }, missing},
    };
    for (const auto& [call, refusal] : cases) {
        EXPECT_EQ(Refusal(call), refusal);
    }
}

TEST_F(CharacterControllerTest, ThePlayersCharacterIsTheOneChosenLastAndAStrangerChangesNothing) {
    const ICharacters& cast = *controller->characters();
    EXPECT_FALSE(cast.playerCharacter());
    // The sequence covers a first choice, a change to another character and a repeat of the
    // current one, which must succeed as well.
    for (const char* uid : {"Ruvora", "Calverin", "Calverin"}) {
        EXPECT_TRUE(Outcome(controller->CreateChangePlayerCharacter(uid)).succeeded());
        EXPECT_EQ(cast.playerCharacter(), cast.GetCharacter(uid));
        // The flag has to leave the former character when it reaches the new one, or two would
        // count as the player's.
        EXPECT_FALSE(cast.ruvora()->isPlayerCharacter() && cast.calverin()->isPlayerCharacter());
    }
    // Unlike the calls in the test above, this one does not throw for a stranger: the task is
    // created and then fails with a code. Calverin, chosen last in the loop, stays.
    EXPECT_EQ(Outcome(controller->CreateChangePlayerCharacter("Nobody")).code(),
              CharacterErrorCode::CHARACTER_NOT_FOUND);
    EXPECT_EQ(cast.playerCharacter(), cast.calverin());
}

}  // namespace
}  // namespace calverin
