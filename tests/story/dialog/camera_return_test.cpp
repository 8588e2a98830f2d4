// The end of a conversation in the study, whose camera has a long way back to the story's view.
#include <gtest/gtest.h>

#include "playtest/driver/scripting.h"
#include "presentation/scene/camera/location_camera.h"
#include "presentation/scene/location/scene_view.h"
#include "story/scene/scene_view_controller.h"

namespace calverin {
namespace {

// The story says one line and lets the camera go as soon as the conversation has ended, with a task still to do; the
// way back is far longer than the panel takes to close, and the line is tapped away as soon as it may be.
TEST(ConversationEnd, TheStoryLetsTheCameraGoOnlyOnceItIsBackAtTheStorysViewAndStill) {
    playtest::Session session({.width = 2520, .height = 1080});
    playtest::RunScript(session, R"lua(
Substitute("Streaming/Scripts/s01c00_new/script.txt", QuietChapterScript(0, {action = "f.SimpleAction(), f.SimpleAction()", more = [[
function ApplyMission1Action0()
    Dialog(function() Say(CALVERIN, "Default", "study_globe") end)
    ActionCompleted()
end
]]}))
PreparePlayer({level = 3, stars = 10})
LaunchIntoStudy {width = 2520, height = 1080}
Tap("NotebookButton")
WaitForWindow("Notebook")
Wait(1)
Tap("NotebookWindow/ActionButton")
WaitFor("DialogPanel/=" .. Localize("study_globe"))
Wait(1.2)
)lua",
                        "line.lua");
    const Ref<ILocationCamera> camera = session.Shared<ISceneViewController>().view()->locationCamera();
    ASSERT_TRUE(camera);
    std::optional<DialogFramingHold> hold = camera->dialogFramingHold();
    ASSERT_TRUE(hold) << "the line framed";
    ASSERT_EQ(camera->position(), hold->framedPosition);
    // The story's view, moved across the room from where the line is framed, to where the borders let the view
    // stand.
    Vec2 far = Vec2(hold->framedPosition);
    for (const Vec2& corner : camera->moveBorders()) {
        if (glm::distance(corner, Vec2(hold->framedPosition)) > glm::distance(far, Vec2(hold->framedPosition))) {
            far = corner;
        }
    }
    const Vec3 across(glm::mix(Vec2(hold->framedPosition), far, 0.5f), hold->framedPosition.z);
    hold->storyPosition =
        camera->CheckIntersectionWithMapBorders(across, camera->defaultSize() / hold->storySize).value_or(across);
    const Vec2 story(hold->storyPosition);
    ASSERT_GT(glm::distance(story, Vec2(hold->framedPosition)), 2.5f) << "a glide of a second or more";
    camera->setDialogFramingHold(hold);

    playtest::RunScript(session, Concat("local story = {x = ", story.x, ", y = ", story.y, "}\n", R"lua(
local function storyHolds()
    local state = State()
    return state.dialog or state.cutScene or state.windows[1] ~= nil
end
local function at(camera) return string.format("(%.3f, %.3f) at size %.3f", camera.x, camera.y, camera.size) end
Tap("DialogPanel/SkipLine")
local held = LocationCamera()
for _ = 1, 600 do
    if not storyHolds() then break end
    held = LocationCamera()
    Step(1)
end
Expect(not storyHolds(), "the story let the camera go")
Expect(math.abs(held.x - story.x) < 1e-3 and math.abs(held.y - story.y) < 1e-3,
    "the camera let go at " .. at(held) .. ", not back at the story's view")
for _ = 1, 90 do
    local camera = LocationCamera()
    Expect(at(camera) == at(held), "the camera at " .. at(camera) .. " once let go at " .. at(held))
    Step(1)
end
)lua"),
                        "end.lua");
    session.CheckErrors();
}

}  // namespace
}  // namespace calverin
