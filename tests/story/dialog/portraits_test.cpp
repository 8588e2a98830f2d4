// The portraits of a conversation's lines, as the panel shows them in the first conversations of chapter 1.
#include <gtest/gtest.h>

#include <set>

#include "platform/render/render_device.h"
#include "platform/render/render_system.h"
#include "platform/render/texture.h"
#include "platform/ui/graphics/image.h"
#include "playtest/driver/scripting.h"
#include "story/script/dialog/dialog_tasks.h"
#include "ui/framework/components/ui_views.h"
#include "ui/framework/controller/ui_controller.h"

namespace calverin {
namespace {

// Headless, a picture that has been prepared goes up as soon as it is decoded, and one that has not only when a
// picture is taken, which this test does once to open the device.
TEST(DialogPortraits, EachPageIsUpBeforeTheFirstPictureOfTheLineThatBringsIt) {
    playtest::Session session({.width = 640, .height = 360});
    playtest::RunScript(session, R"(
ForgetHints()
PreparePlayer(STORY_PLAYER)
BeginChapterOne()
Launch {width = 640, height = 360}
)",
                        "launch.lua");
    RenderSystem& rendering = session.engine().Get<RenderSystem>();
    rendering.TakePicture();
    const Ref<IDialogPanelView> found = FindDialogPanel(session.Shared<IUIController>());
    const Ref<UIComponentView> panel = TryAs<UIComponentView>(found);
    ASSERT_TRUE(panel);
    std::set<const Texture*> pages;
    std::vector<std::string> late;
    session.engine().AddHook(FramePhase::Destruction, [&] {
        for (const Ref<Image>& image : panel->object().GetComponentsInChildren<Image>()) {
            const Ref<Sprite>& sprite = image->shownSprite();
            if (image->enabled() && image->object().isActiveInHierarchy() && sprite && sprite->texture() &&
                pages.insert(sprite->texture().get()).second && !rendering.device().IsResident(*sprite->texture())) {
                late.push_back(sprite->texture()->name());
            }
        }
    });
    playtest::RunScript(session, R"(
local read, shown = 0, nil
WaitUntil(function()
    local text = Find("DialogPanel/Balloon/Paper/Line")
    if text and text.text ~= shown then
        shown = text.text
        read = read + 1
    end
    if read >= 12 then return true end
    PlayOn()
end, "the first lines of chapter 1", 600)
)",
                        "read.lua");
    session.CheckErrors();
    EXPECT_GE(pages.size(), 2u) << "the speakers' pages";
    EXPECT_TRUE(late.empty()) << "put up only by the first picture that draws them: " << testing::PrintToString(late);
}

}  // namespace
}  // namespace calverin
