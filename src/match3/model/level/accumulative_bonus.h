// The bonus that lightnings charge during a level.
#pragma once

#include "core/models/model.h"
#include "match3/level/level_data.h"
#include "resources/icon_model.h"

namespace calverin {

/// Announces "progress" and "iconRes".
class IAccumulativeBonus : public virtual IBindableModel, public virtual IIconModel {
public:
    virtual AccumulativeBonusType type() const = 0;
    /// The charge, from 0 to 1.
    virtual float progress() const = 0;
    virtual void AddLightning(int count) = 0;
    /// Spends one charge if there is one; a surplus carries over.
    virtual bool TryActivate() = 0;
};

class AccumulativeBonus final : public Model, public virtual IAccumulativeBonus {
public:
    explicit AccumulativeBonus(AccumulativeBonusData data);

    AccumulativeBonusType type() const override { return _data.type; }
    float progress() const override;
    void AddLightning(int count) override;
    bool TryActivate() override;
    Ref<IResource<Sprite>> iconRes() const override { return _iconRes; }
    void setIconRes(Ref<IResource<Sprite>> resource) override;

    std::string ToString() const override;

private:
    void DoManagedDispose() override { _iconRes = nullptr; }

    AccumulativeBonusData _data;
    int _lightningCount = 0;
    Ref<IResource<Sprite>> _iconRes;
};

}  // namespace calverin
