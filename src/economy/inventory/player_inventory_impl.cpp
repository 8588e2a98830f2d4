/*
 * Keeps one item for each kind of booster, shares them out between an active and a passive list,
 * and remembers which passive kinds are selected. Setup must run first: GetBooster throws until
 * then, and Update has no items to write to. Update then carries the stored counts into the same
 * items that the two lists hold, so a reader of a list sees the new counts without the list
 * changing.
 */
#include "economy/inventory/player_inventory_impl.h"

#include <algorithm>

#include "support/collections/lists.h"
#include "support/validation.h"

namespace calverin {

std::string InventoryBooster::ToString() const {
    return Concat("InventoryItem{itemType=", itemType(), ", item=", _item, ", count=", _count, ", product=", _product,
                  "}");
}

void PlayerInventory::Setup(std::vector<Ref<IInventoryBooster>> boostersList) {
    // One less than the enum has values, since None is refused as a kind. The number of items is
    // compared, not their kinds, so the caller must give each kind once.
    if (RequireNotEmpty(boostersList, "boostersList").size() != EnumValues<BoosterType>().size() - 1) {
        throw ArgumentException("Should have models for all known boosters", "boostersList");
    }
    _boosters = std::move(boostersList);
    // Emptied and refilled rather than replaced, so that a list already handed out by its accessor
    // stays the current one after another Setup.
    _activeBoosters->Clear();
    _passiveBoosters->Clear();
    for (const Ref<IInventoryBooster>& booster : _boosters) {
        booster->setParent(Self(this));
        (IsActive(booster->item()) ? _activeBoosters : _passiveBoosters)->Add(booster);
    }
}

Ref<IInventoryBooster> PlayerInventory::GetBooster(BoosterType type) const {
    if (_boosters.empty()) {
        throw InvalidOperationException("Setup not completed");
    }
    if (type == BoosterType::None) {
        ThrowInvalidEnum("type", type);
    }
    for (const Ref<IInventoryBooster>& booster : _boosters) {
        if (booster->item() == type) {
            return booster;
        }
    }
    throw InvalidOperationException(Concat("Invalid data. No item for booster ", type));
}

void PlayerInventory::Update(const std::vector<InventoryItemData>& data) {
    for (const Ref<IInventoryBooster>& booster : _boosters) {
        const auto row = std::find_if(data.begin(), data.end(), [&](const InventoryItemData& item) {
            return item.itemId == ToNumber(booster->item());
        });
        // A kind without a row is set to 0 rather than skipped, so a count from an earlier Update
        // cannot linger.
        booster->SetCount(row == data.end() ? 0 : row->count);
    }
}

bool PlayerInventory::IsBoosterSelected(BoosterType boosterType) const {
    // None or an undefined value throws here instead of giving false.
    return Contains(_selectedBoosters, CheckIsDefinedAndNotDefault(boosterType));
}

void PlayerInventory::SetBoosterSelection(BoosterType boosterType, bool isSelected) {
    if (!IsPassive(CheckIsDefinedAndNotDefault(boosterType))) {
        throw ArgumentOutOfRangeException("boosterType");
    }
    if (!isSelected) {
        std::erase(_selectedBoosters, boosterType);
    } else if (!IsBoosterSelected(boosterType)) {
        // Reached only for a kind not yet in the list, so none stands there twice. With A, B and C
        // chosen, dropping B and choosing it again gives A, C, B.
        _selectedBoosters.push_back(boosterType);
    }
}

std::string PlayerInventory::ToString() const {
    return Concat("PlayerInventory{activeBoosters=", GetStringRepresentation(*_activeBoosters),
                  ", passiveBoosters=", GetStringRepresentation(*_passiveBoosters),
                  ", selectedBoosters=", GetStringRepresentation(_selectedBoosters), "}");
}

void PlayerInventory::DoManagedDispose() {
    _boosters.clear();
    _activeBoosters->Dispose();
    _passiveBoosters->Dispose();
    _selectedBoosters.clear();
}

}  // namespace calverin
