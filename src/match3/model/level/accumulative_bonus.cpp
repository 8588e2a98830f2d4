/*
 * Keeps a count of lightnings and sells activations for a fixed cost. Every change of the count is
 * announced as "progress" after it is made, so a listener that reads back sees the new value.
 */
#include "match3/model/level/accumulative_bonus.h"

#include <algorithm>

#include "base/format.h"

namespace calverin {

AccumulativeBonus::AccumulativeBonus(AccumulativeBonusData data) : _data(data) {
    if (data.type == AccumulativeBonusType::None) {
        throw ArgumentException(Concat("type: ", data.type, " bonus type is not supported"), "data");
    }
    // Also keeps `progress` from dividing by zero.
    if (data.activationCost < 1) {
        throw ArgumentException("activationCost should be positive", "data");
    }
}

float AccumulativeBonus::progress() const {
    return std::min(1.0f, static_cast<float>(_lightningCount) / static_cast<float>(_data.activationCost));
}

void AccumulativeBonus::AddLightning(int count) {
    if (count < 1) {
        throw ArgumentOutOfRangeException("count", "count should be positive");
    }
    _lightningCount += count;
    RaisePropertyChanged("progress");
}

// One call spends one charge: at cost 20, 45 lightnings allow two activations and leave 5, while
// `progress` goes from 1 to 1 to 0.25.
bool AccumulativeBonus::TryActivate() {
    if (_lightningCount < _data.activationCost) {
        return false;
    }
    _lightningCount -= _data.activationCost;
    RaisePropertyChanged("progress");
    return true;
}

void AccumulativeBonus::setIconRes(Ref<IResource<Sprite>> resource) {
    _iconRes = std::move(resource);
    RaisePropertyChanged("iconRes");
}

std::string AccumulativeBonus::ToString() const {
    return Concat("AccumulativeBonus{type=", _data.type, ", activationCost=", _data.activationCost,
                  ", _lightningCount=", _lightningCount, "}");
}

}  // namespace calverin
