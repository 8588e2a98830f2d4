// Presents a booster that has become available. Preparing the window is what unlocks it and makes the first gift.
#pragma once

#include "ui/framework/views/ui_window.h"
#include "ui/framework/windows/show_window_task.h"

namespace calverin {

// Separates a plain view from the task that does the work behind it. The task receives the
// booster, prepares it, and passes it to the view together with a prize count from the options.
// The view knows the counter only through an interface, so whatever draws the boosters can change
// without touching the window.
class IBoosterCounterStateBehaviour;
class IBoosterProduct;
class ICommonTaskFactory;
class IInventoryController;
class IOptionsController;
class IResourceController;
class UIImage;
class UIRichText;

/// Fields, all optional: continueButton, icon, about, stateBehaviour.
class UIBoosterUnlockedWindow final : public UIWindow {
public:
    static void DescribeFields(FieldList& fields);

    CalverinWindow window() const override { return CalverinWindow::BoosterUnlocked; }
    /// May be empty.
    Ref<ITrigger> continueTrigger() const;

    // The product must already carry its picture, since the window reads it once here and does not
    // load it.
    void Setup(const Ref<IBoosterProduct>& boosterProduct, int count);

    std::string ToString() const override { return Concat("UIBoosterUnlockedWindow{name=", name(), "}"); }

private:
    void OnInitialize() override;

    Ref<UIButton> _continueButton;
    Ref<UIImage> _icon;
    Ref<UIRichText> _about;
    Ref<IBoosterCounterStateBehaviour> _stateBehaviour;
};

class ShowBoosterUnlockedWindowTask final : public ShowWindowTask<UIBoosterUnlockedWindow> {
public:
    using Inject =
        Deps<WindowServices, IResourceController, IInventoryController, IOptionsController, ICommonTaskFactory>;
    ShowBoosterUnlockedWindowTask(WindowServices& services, IResourceController& resourceController,
                                  IInventoryController& inventoryController, IOptionsController& optionsController,
                                  ICommonTaskFactory& commonTaskFactory);

    void Setup(Ref<UIBoosterUnlockedWindow> window, Ref<IBoosterProduct> boosterProduct);

private:
    Ref<ITask> CreatePrepareTask() override;
    void DoSetupWindow() override;

    IResourceController& _resourceController;
    IInventoryController& _inventoryController;
    IOptionsController& _optionsController;
    ICommonTaskFactory& _commonTaskFactory;
    // Set once in Setup and used by both later steps, which must agree on its type to load and
    // then fetch the same picture.
    Ref<IBoosterProduct> _boosterProduct;
};

}  // namespace calverin
