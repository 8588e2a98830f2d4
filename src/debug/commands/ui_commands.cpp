/*
 * Drives the user interface from the console: preloaders, titles, location screen elements and
 * action hints, and also logs a list of products. Most commands are one call to the UI controller,
 * with an owner and a reason that are the same for a show and its matching hide. The game title
 * preloader is the exception: its task is held in a static field, so that a later command can end
 * it. Commands that need the root view do nothing when there is none.
 */
#include "core/log.h"
#include "debug/commands/commands.h"
#include "economy/inventory/inventory_controller.h"
#include "economy/products/product_storage_controller.h"
#include "story/chapter/chapter.h"
#include "story/chapter/comics_models.h"
#include "story/chapter/location.h"
#include "story/script/character/character.h"
#include "ui/framework/controller/feature_tasks.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/views/preloader_views.h"
#include "ui/framework/views/screen_views.h"
#include "ui/framework/views/user_interface_view.h"

namespace calverin::debug {

namespace {

// Show and hide of one element share a constant, so rewording a reason changes both sides
// together.
constexpr std::string_view kPreloaderReason = "From console";
constexpr std::string_view kLevelPreloaderReason = "Console command";
constexpr std::string_view kElementsReason = "console command";

// Makes a new object on each call. The texts the user typed do not pass through here.
Ref<ILocation> MakeFakeLocation() {
    return Make<Location>("FakeLocation", std::vector<std::string>{"FakeScene"});
}

}  // namespace

IUIController& UICommand::ui() {
    // Looked up on each call, so no reference to the controller is stored.
    return Require<IUIController>();
}

void UICommand::ShowPreloader() {
    if (const auto root = ui().uiView()) {
        ui().ShowPreloader(root->locationChangePreloader(), owner(), kPreloaderReason);
    }
}

void UICommand::HidePreloader() {
    if (const auto root = ui().uiView()) {
        // Names the same preloader, owner and reason as ShowPreloader does.
        ui().HidePreloader(root->locationChangePreloader(), owner(), kPreloaderReason);
    }
}

void UICommand::ShowMainPreloader() {
    ui().ShowMainPreloader(owner(), kPreloaderReason);
}

void UICommand::HideMainPreloader() {
    ui().HideMainPreloader(owner(), kPreloaderReason);
}

void UICommand::ShowMainPreloaderTemp() {
    ui().ShowMainTempPreloader(owner(), kPreloaderReason);
}

void UICommand::HideMainPreloaderTemp() {
    ui().HideMainTempPreloader(owner(), kPreloaderReason);
}

void UICommand::ShowBlackPreloader(bool skipFadeInAnimation) {
    if (skipFadeInAnimation) {
        // The skip is a separate request to the controller, made before the show it is meant for.
        ui().SkipBlackPreloaderFadeInAnimation();
    }
    ui().ShowBlackPreloader(owner(), kPreloaderReason);
}

void UICommand::HideBlackPreloader() {
    ui().HideBlackPreloader(owner(), kPreloaderReason);
}

// It hides only once: the preloader that is active may be another one, which would never go.
void UICommand::ShowLevelPreloader(LevelPreloaderState state) {
    // Holds the state by value, because the hide below may call it after this method has returned.
    const auto show = [state] { ui().ShowLevelPreloader(owner(), kLevelPreloaderReason, state); };
    if (ui().isPreloaderActive()) {
        ui().HideLevelPreloader(owner(), kLevelPreloaderReason, false, show);
    } else {
        show();
    }
}

void UICommand::HideLevelPreloader() {
    ui().HideLevelPreloader(owner(), kLevelPreloaderReason);
}

void UICommand::ShowGameTitlePreloader(bool skipShowAnimation, int idleDelaySeconds) {
    // Ends a title that is still held, so the field below is free for the new task.
    HideGameTitlePreloader();
    const Ref<ICanBeReadyTask> task =
        ui().CreateShowGameTitlePreloaderTask(skipShowAnimation, static_cast<float>(idleDelaySeconds), nullptr);
    // Stored before the task is executed. If the task ended at once and were stored afterwards,
    // the callback would have run too early to clear the field.
    _gameTitlePreloader = task;
    ExecuteWithCallback(task, [](const TaskResult& result) {
        if (result.error()) {
            ULog::Error(Concat("ShowGameTitlePreloader failed: ", result.error()));
        }
        // An earlier task may end while a later one is held.
        if (_gameTitlePreloader.Lock() == result.task()) {
            _gameTitlePreloader = nullptr;
        }
    });
}

void UICommand::HideGameTitlePreloader() {
    // The field is emptied before Ready is called, so a completion callback that runs inside Ready
    // finds nothing to clear, and a second hide does nothing.
    if (const auto task = std::exchange(_gameTitlePreloader, nullptr).Lock()) {
        task->Ready();
    }
}

void UICommand::ShowLocationTimeLabel(const std::string& location, const std::string& time) {
    // The order changes here: the command takes the location first, while LocationInfo is given
    // the time before the location text.
    HideAndExecute(ui().CreateShowLocationTime(Make<LocationInfo>(MakeFakeLocation(), time, location)));
}

void UICommand::ShowChapterTitle(std::uint16_t season, std::uint16_t chapter, const std::string& title) {
    // The title needs a whole Chapter, so the smallest one is built: one character, one location
    // and one comics page without balloons. Season and chapter go to both the Chapter and its
    // Comics, so the two agree.
    const std::vector<Ref<ICharacter>> cast = {Make<Character>("FakeCharacter", "FakeCharacter")};
    const std::vector<Ref<IComicsPage>> pages = {Make<OriginComicsPage>(std::vector<Ref<IComicsBalloon>>())};
    HideAndExecute(ui().CreateShowChapterTitle(Make<Chapter>(
        season, chapter, title, cast, std::vector{MakeFakeLocation()}, Make<Comics>(season, chapter, pages))));
}

void UICommand::ShowLocationScreenTopElements(bool ignoreCount) {
    ui().ShowLocationScreenTopElements(owner(), kElementsReason, ignoreCount);
}

void UICommand::ShowLocationScreenBottomElements(bool ignoreCount) {
    ui().ShowLocationScreenBottomElements(owner(), kElementsReason, ignoreCount);
}

void UICommand::HideLocationScreenTopElements() {
    ui().HideLocationScreenTopElements(owner(), kElementsReason);
}

void UICommand::HideLocationScreenBottomElements() {
    ui().HideLocationScreenBottomElements(owner(), kElementsReason);
}

void UICommand::PlayActionHint(UserActionHint hint) {
    // With no root view the hint is dropped without a message.
    if (const auto root = ui().uiView()) {
        root->locationScreen()->uiView()->PlayActionHint(hint);
    }
}

void UICommand::StopActionHint() {
    if (const auto root = ui().uiView()) {
        root->locationScreen()->uiView()->StopActionHint();
    }
}

void UICommand::ShowKitOfMovesExtendedProducts() {
    auto& storage = Require<IProductStorageController>();
    // The products are read in the callback, once the load task has run, and logged as one message
    // with a line for each product. The lambda's reference is to the controller itself, not to a
    // local object, so the controller has to outlive the task.
    Require<IInventoryController>().CreateLoadKitMovesProductWithIconsTask()->Execute([&storage] {
        std::string text;
        for (const Ref<IProduct>& product : storage.GetProductList(PurchaseItemType::KitOfMovesExtended)->products()) {
            text += Concat(product, "\n");
        }
        ULog::Trace(text);
    });
}

}  // namespace calverin::debug
