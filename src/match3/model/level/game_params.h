// Everything that one attempt at a level starts from.
#pragma once

#include <vector>

#include "core/models/model_list.h"
#include "match3/level/level_data.h"
#include "match3/model/level/booster_type.h"

namespace calverin {

class IAccumulativeBonus;
class IGoal;
class IInventoryBooster;
class IProbabilitySet;

using GoalList = IModelList<Ref<IGoal>>;
using InventoryBoosterList = IModelList<Ref<IInventoryBooster>>;

class ILevelDataContainer : public virtual Object {
public:
    virtual const LevelData& levelData() const = 0;
};

// The getters that are not virtual read through `levelData()`, so an implementation supplies that
// one method and they cannot disagree with it.
class IGameParams : public virtual IModel, public virtual ILevelDataContainer {
public:
    int levelNum() const { return levelData().level; }
    int revision() const { return levelData().revision; }
    // At least 1 in `GameParams`, whose constructor refuses less; the same holds for `levelNum()`.
    int movesCount() const { return levelData().movesCount; }
    bool skipActivateUnspentMoves() const { return levelData().skipActivateUnspentMoves; }
    /// `Normal` for a level that gives none.
    LevelDifficulty difficulty() const;

    /// Empty when colours are drawn evenly.
    virtual Ref<IProbabilitySet> colorProbabilitySet() const = 0;
    /// One or two.
    virtual Ref<GoalList> goals() const = 0;
    // A reference into the list now in use. Take it anew after a call that replaces the list,
    // since the old one may be gone.
    virtual const std::vector<BoosterType>& selectedBoosters() const = 0;
    /// May be empty.
    virtual Ref<InventoryBoosterList> activeBoosters() const = 0;
    virtual Ref<InventoryBoosterList> passiveBoosters() const = 0;
    /// Empty for a level without one.
    virtual Ref<IAccumulativeBonus> accumulativeBonus() const = 0;
};

// Apart from the selection, no member is replaced between construction and disposal.
class GameParams final : public Model, public virtual IGameParams {
public:
    GameParams(std::vector<Ref<IGoal>> goals, LevelData levelData, std::vector<BoosterType> selectedBoosters,
               Ref<InventoryBoosterList> activeBoosters, Ref<InventoryBoosterList> passiveBoosters,
               Ref<IAccumulativeBonus> accumulativeBonus);

    const LevelData& levelData() const override { return _levelData; }
    Ref<IProbabilitySet> colorProbabilitySet() const override { return _colorProbabilitySet; }
    Ref<GoalList> goals() const override { return _goals; }
    const std::vector<BoosterType>& selectedBoosters() const override { return *_selectedBoosters; }
    /// From now on the selection is this list, which its owner may still change.
    void ShareSelectedBoosters(std::shared_ptr<const std::vector<BoosterType>> list) {
        // The new list must not be null, because `selectedBoosters()` dereferences it without a
        // check. The previous list is released here.
        _selectedBoosters = std::move(list);
    }
    // Null after disposal, as are the passive boosters, the goals and the bonus.
    Ref<InventoryBoosterList> activeBoosters() const override { return _activeBoosters; }
    Ref<InventoryBoosterList> passiveBoosters() const override { return _passiveBoosters; }
    Ref<IAccumulativeBonus> accumulativeBonus() const override { return _accumulativeBonus; }

    std::string ToString() const override;

private:
    void DoManagedDispose() override;

    // Held by value, so the reference from `levelData()` lives as long as the object does.
    LevelData _levelData;
    // A list of its own until `ShareSelectedBoosters` swaps it. Const here, so this class cannot
    // edit a list that it shares.
    std::shared_ptr<const std::vector<BoosterType>> _selectedBoosters;
    Ref<GoalList> _goals;
    Ref<IAccumulativeBonus> _accumulativeBonus;
    // Made from the level data in the constructor, or null.
    Ref<IProbabilitySet> _colorProbabilitySet;
    Ref<InventoryBoosterList> _activeBoosters;
    Ref<InventoryBoosterList> _passiveBoosters;
};

}  // namespace calverin
