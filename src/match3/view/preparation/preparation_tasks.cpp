/*
 * Makes one view of each effect the level needs, reserves the rest of each count, and hands the
 * views back to the factory a frame later. GetRequests turns the level's parameters into assets
 * and counts, DoExecuteIfSetup creates the views, and WaitAndComplete releases them and finishes
 * the task. The two booster queries feed the table of requests and also the choice of sounds to
 * preload.
 */
#include "match3/view/preparation/preparation_tasks.h"

#include <algorithm>

#include "app/engine/coroutine_runner.h"
#include "app/engine/object_manager.h"
#include "economy/inventory/inventory_item.h"
#include "economy/products/product_kinds.h"
#include "match3/model/level/accumulative_bonus.h"
#include "match3/model/level/game_params.h"
#include "match3/view/factories/gameplay_view_factory.h"

namespace calverin {
namespace {

constexpr Vec3 kOutOfSight{0, -1000, 0};

}  // namespace

bool IsBoosterSelected(const IGameParams& gameParams, BoosterType type) {
    const std::vector<BoosterType>& selected = gameParams.selectedBoosters();
    return std::find(selected.begin(), selected.end(), type) != selected.end();
}

bool HasBooster(const IGameParams& gameParams, BoosterType type) {
    const Ref<InventoryBoosterList> boosters = gameParams.activeBoosters();
    // A missing list ends the loop at once and so counts as having no boosters.
    for (int index = 0; boosters && index < boosters->count(); ++index) {
        const Ref<IInventoryBooster> booster = boosters->at(index);
        // A booster with none left still counts while its product can be bought; a count of 0
        // without a product does not.
        if (booster && booster->item() == type &&
            (booster->count() > 0 || (booster->product() && booster->product()->isAvailable()))) {
            return true;
        }
    }
    return false;
}

std::vector<PrepareGameplayAssetsTask::Request> PrepareGameplayAssetsTask::GetRequests(const IGameParams& gameParams) {
    // FieldAppear multiplies this before dividing: 9 by 9 cells give 81 * 3 / 2 = 121, where 3 / 2
    // taken first would leave 81.
    const int cells = gameParams.levelData().fieldWidth * gameParams.levelData().fieldHeight;
    const Ref<IAccumulativeBonus> bonus = gameParams.accumulativeBonus();
    // Has to stand before bonus->type() in the table, since the level may have no bonus.
    const bool hasBonus = static_cast<bool>(bonus);
    const bool hasHammer = HasBooster(gameParams, BoosterType::Hammer);
    const struct {
        const char* templateId;
        int count;
        bool isNeeded = true;
        bool byVariant = true;
    } templates[] = {
        {"Swap", 2},
        {"MoveHint", 5},
        {"TurningBonus", cells},
        {"FieldAppear", cells * 3 / 2},
        {"RadialExplosion", 200},
        {"BonusMoveActivation", 1},
        {"RadialExplosionEffect", 92},
        {"SuperComboAppearEffect", 1},
        {"BoosterBombsApply", 1, IsBoosterSelected(gameParams, BoosterType::Bombs)},
        {"BoosterMovesApply", 1, IsBoosterSelected(gameParams, BoosterType::Moves)},
        {"BoosterHammerApply", 1, hasHammer},
        {"HammerApplyEffect", 1, hasHammer},
        {"BoosterExplosiveApply", 1, HasBooster(gameParams, BoosterType::Explosive)},
        {.templateId = "RainbowActivationCharge", .count = cells, .byVariant = false},
        {"ComboGrid", 20},
        {"SuperComboApply", 1},
        {"SuperComboExplosion", 1},
        {"AccumulativeBonusMoves", 1, hasBonus && bonus->type() == AccumulativeBonusType::Moves},
        {"AccumulativeBonus", 1, hasBonus},
        {"AccumulativeBonusLightning", 20, hasBonus},
    };
    std::vector<Request> requests;
    for (const auto& [templateId, count, isNeeded, byVariant] : templates) {
        if (isNeeded) {
            requests.push_back({Asset::GameplayAnimation(templateId, byVariant), count});
        }
    }
    return requests;
}

void PrepareGameplayAssetsTask::Setup(Ref<IGameParams> gameParams) {
    _gameParams = Require(std::move(gameParams), "gameParams");
    SetupComplete();
}

void PrepareGameplayAssetsTask::DoExecuteIfSetup() {
    _tempGameObject = _objectManager.CreateGameObject();
    for (const auto& [asset, count] : GetRequests(*_gameParams)) {
        const Ref<SceneObject> view = _viewFactory.GetElementView(asset, _tempGameObject, Vec3(0));
        _animations.push_back(view);
        view->setPosition(kOutOfSight);
        // The view just made is part of the count: 20 means one view and a reserve of 19, and 1
        // reserves nothing more.
        if (count > 1) {
            _viewFactory.ReserveElementView(view, count - 1);
        }
    }
    _coroutineRunner.InvokeCoroutine(WaitAndComplete(Self(this)));
}

// The parameter holds a reference to the task, so the task outlives the two waits even if its
// owner lets go of it.
Routine PrepareGameplayAssetsTask::WaitAndComplete([[maybe_unused]] Ref<ITask> keptAlive) {
    co_await NextFrame();
    ReleaseViews();
    co_await NextFrame();
    // The task may have left its working phase during the waits, and must then not be completed
    // from here.
    if (isWorkingPhase()) {
        Succeed();
    }
}

// Covers a task that ends before the coroutine has released the views. After a full run there is
// nothing left to release.
void PrepareGameplayAssetsTask::OnComplete() {
    GameplayTaskBase::OnComplete();
    ReleaseViews();
}

// Both members are emptied before their contents are used, so a second call does nothing. The
// views go first, as they were created under the parent that is destroyed next.
void PrepareGameplayAssetsTask::ReleaseViews() {
    for (const Ref<SceneObject>& view : std::exchange(_animations, {})) {
        _viewFactory.ReleaseElementView(view);
    }
    if (const Ref<SceneObject> parent = std::exchange(_tempGameObject, nullptr)) {
        _objectManager.Destroy(parent);
    }
}

}  // namespace calverin
