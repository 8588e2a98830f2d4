// Something that the player gets for free, as the windows show it.
#pragma once

#include <cstdint>
#include <vector>

#include "core/models/model.h"
#include "economy/prizes/prize_data.h"
#include "resources/icon_model.h"

namespace calverin {

class IPrize : public virtual IBindableModel, public virtual IIconModel {
public:
    /// Minutes, for unlimited lives.
    virtual std::uint32_t count() const = 0;
    virtual PrizeType type() const = 0;
    /// The `BoosterType` of a booster prize.
    virtual int itemId() const = 0;
};

class Prize final : public Model, public IPrize {
public:
    /// Refuses the type `None`.
    explicit Prize(const PrizeData& prizeData);

    std::uint32_t count() const override { return static_cast<std::uint32_t>(_data.count); }
    PrizeType type() const override { return _data.type; }
    int itemId() const override { return _data.itemId; }
    Ref<IResource<Sprite>> iconRes() const override { return _iconRes; }
    void setIconRes(Ref<IResource<Sprite>> resource) override { _iconRes = std::move(resource); }

    std::string ToString() const override;

private:
    PrizeData _data;
    Ref<IResource<Sprite>> _iconRes;
};

std::vector<Ref<IPrize>> CreatePrizeList(const std::vector<PrizeData>& prizeDatas);

/// One day of the daily bonus's series, on the day `currentDay` of it. Days count from 1.
class DailyBonusItem final : public Model {
public:
    DailyBonusItem(Ref<IPrize> prize, int day, int currentDay)
        : _prize(std::move(prize)), _day(day), _currentDay(currentDay) {}

    const Ref<IPrize>& prize() const { return _prize; }
    int day() const { return _day; }
    bool isCurrentDay() const { return _day == _currentDay; }
    bool isNextDay() const { return _day == _currentDay + 1; }
    bool isGotPrize() const { return _day < _currentDay; }

    std::string ToString() const override;

private:
    Ref<IPrize> _prize;
    int _day;
    int _currentDay;
};

}  // namespace calverin
