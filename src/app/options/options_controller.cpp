/*
 * Creates the options model at setup and later lets a record into it once the record has passed
 * the checks. `Setup` must come first, as it makes the model that `SetOptions` fills. The checks
 * stop at the first bad field by throwing, before the model is touched, so a refused record leaves
 * the earlier values in place.
 */
#include "app/options/options_controller.h"

#include "app/options/options_model.h"

namespace calverin {
namespace {

void CheckOption(bool isValid, const char* message) {
    if (!isValid) {
        throw ArgumentException(message, "data");
    }
}

// Positive means 1 or more: 0 throws, and the message carries the name and the value.
void CheckOptionIsPositive(int value, std::string_view name) {
    if (value < 1) {
        throw ArgumentOutOfRangeException("data", Concat(name, " should be positive, but is ", value));
    }
}

void CheckOptionIsSet(const std::string& value, const char* message) {
    if (value.empty()) {
        throw ArgumentNullOrEmptyException("data", message);
    }
}

void CheckOptions(const OptionsData& data) {
    CheckOption(data.livesMax >= 0, "livesMax less than zero");
    // This catches negative values with a message of their own, so the stricter check below is
    // left with 0: -1 fails here, 0 fails there, and 1 passes both.
    CheckOption(data.lifeTimeRestoreSeconds >= 0, "lifeTimeRestoreSeconds less than zero");
    // A life that took no time to come back would come back at once, all of them, and the lives model refuses that.
    CheckOptionIsPositive(data.lifeTimeRestoreSeconds, "lifeTimeRestoreSeconds");
    CheckOptionIsPositive(data.passiveBoosterMovesCount, "passiveBoosterMovesCount");
    CheckOptionIsPositive(data.passiveBoosterBombsCount, "passiveBoosterBombsCount");
    CheckOptionIsPositive(data.accumulativeBonusMovesCount, "accumulativeBonusMovesCount");
    CheckOptionIsPositive(data.unlockBoosterPrizeCount, "unlockBoosterPrizeCount");
    CheckOption(data.coinsPerLevel >= 0, "coinsPerLevel less than zero");
    // A multiplier of 0 would wipe out whatever it multiplies, so 1 is the least allowed.
    CheckOption(data.coinsLevelDifficultyMultiplier > 0, "coinsLevelDifficultyMultiplier less or equal zero");
    CheckOption(data.starsLevelDifficultyMultiplier > 0, "starsLevelDifficultyMultiplier less or equal zero");
    CheckOptionIsSet(data.supportUrl, "Invalid supportUrl");
    // Required because the model gives this address out as `applicationUrl`. The iOS one may stay
    // empty.
    CheckOptionIsSet(data.applicationAndroidUrl, "Invalid applicationAndroidUrl");
    // A list that is present but empty passes; only one that was never given is refused.
    CheckOption(data.communities.has_value(), "communities is missing");
    CheckOption(data.maxLevel >= 0, "maxLevel less than zero");
}

}  // namespace

void OptionsController::Setup(Ref<IOptionsFactory> factory) {
    _factory = Require(std::move(factory), "factory");
    // The model exists from here on, still unfilled, so others can take hold of it before the
    // record arrives.
    _options = _factory->CreateOptions();
    SetupComplete();
}

void OptionsController::SetOptions(const OptionsData& data) {
    CheckIsSetupCompleted();
    CheckOptions(data);
    // Fills the same model in place, so references handed out earlier see the new values.
    _options->Update(data);
}

void OptionsController::DoManagedDispose() {
    // There is no factory if the controller is disposed before `Setup`.
    if (_factory) {
        _factory->Dispose();
    }
    _factory = nullptr;
    _options = nullptr;
    Controller::DoManagedDispose();
}

}  // namespace calverin
