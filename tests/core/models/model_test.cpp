/*
 * Checks how models announce their changes and how they hold on to each other. Handlers are added
 * to propertyChanged, a property or list is edited, and the names or the number of announcements
 * heard are compared. Lifetimes are watched through weak references and by setting the owning Ref
 * to null.
 */
#include <gmock/gmock.h>

#include "core/models/model_list.h"

namespace calverin {
namespace {

using testing::ElementsAre;

class Purse final : public Model {
public:
    bool setCoins(int coins) { return SetProperty(_coins, coins, "coins"); }

private:
    int _coins = 0;
};

class Pocket final : public ChildModel<Purse> {
public:
    explicit Pocket(const Ref<Purse>& purse) : ChildModel(purse) {}
};

TEST(Model, AnnouncesRealChangesOnceForEachSubscriptionUntilDisposed) {
    const auto purse = Make<Purse>();
    std::vector<std::string> heard;
    const PropertyChangedHandler handler = [&](IBindableModel&, const PropertyChangedEventArgs& change) {
        heard.emplace_back(change.propertyName);
    };
    // Added twice on purpose, since each subscription counts. The change to 1 is heard twice, the
    // change to 2 once after one Remove, and the change to 3 not at all after Dispose, which makes
    // three.
    purse->propertyChanged().Add(handler);
    purse->propertyChanged().Add(handler);

    EXPECT_FALSE(purse->setCoins(0));
    EXPECT_TRUE(purse->setCoins(1));
    purse->propertyChanged().Remove(handler);
    purse->setCoins(2);
    purse->Dispose();
    // A disposed model still takes the value and reports the change; it just has nobody left to
    // tell.
    EXPECT_TRUE(purse->setCoins(3));
    EXPECT_THAT(heard, ElementsAre("coins", "coins", "coins"));
}

TEST(Model, OutlivesAHandlerThatDropsIt) {
    auto purse = Make<Purse>();
    const Weak<Purse> watch = purse;
    bool aliveForSecondHandler = false;
    // Drops the last owning reference in the middle of the announcement. The model has to survive
    // until the second handler has run, and is gone once setCoins returns.
    purse->propertyChanged().Add([&] { purse = nullptr; });
    purse->propertyChanged().Add([&] { aliveForSecondHandler = static_cast<bool>(watch); });

    purse->setCoins(1);
    EXPECT_TRUE(aliveForSecondHandler);
    EXPECT_FALSE(watch);
}

TEST(Model, AChangeWithoutANameConcernsEveryProperty) {
    EXPECT_TRUE(PropertyChangedEventArgs{"lives"}.Has("coins", "lives"));
    EXPECT_FALSE(PropertyChangedEventArgs{"lives"}.Has("coins"));
    EXPECT_TRUE(PropertyChangedEventArgs{}.Has("coins"));
}

TEST(Model, ATypedParentIsCheckedAndNotOwned) {
    auto purse = Make<Purse>();
    const auto pocket = Make<Pocket>(purse);

    // The parent's type is checked at run time: a Pocket is a model but not a Purse.
    EXPECT_THROW(pocket->setParent(pocket), InvalidCastException);
    EXPECT_TRUE(pocket->typedParent() == purse);
    // The child does not keep its parent alive, so parent() is empty from here on.
    purse = nullptr;
    EXPECT_FALSE(pocket->parent());
    EXPECT_THROW(Make<Pocket>(purse), ArgumentNullException);
}

TEST(ModelList, AnnouncesEveryEditButAnEqualItemAndAnIdleClear) {
    using List = IModelList<int>;
    const struct {
        void (*edit)(List&);
        std::vector<int> items;
        int announcements;
    } cases[] = {
        {[](List& list) { list.Add(3); }, {1, 2, 1, 3}, 1},
        {[](List& list) { list.Set(1, 5); }, {1, 5, 1}, 1},
        {[](List& list) { list.Set(1, 2); }, {1, 2, 1}, 0},
        {[](List& list) { list.Remove(1); }, {2, 1}, 1},
        {[](List& list) { list.Remove(9); }, {1, 2, 1}, 1},
        {[](List& list) { list.RemoveAt(2); }, {1, 2}, 1},
        {[](List& list) { list.SetFrom(list.items()); }, {1, 2, 1}, 1},
        {[](List& list) { list.Clear(), list.Clear(); }, {}, 1},
        {[](List& list) { list.Dispose(); }, {}, 0},
        {[](List& list) { EXPECT_THROW(list.RemoveAt(3), ArgumentOutOfRangeException); }, {1, 2, 1}, 0},
    };
    // Each case starts from a fresh list of 1, 2, 1 with one listener. Removing the absent 9 is
    // announced although nothing changes, whereas setting an equal item, or clearing an empty
    // list, is not.
    for (const auto& [edit, items, announcements] : cases) {
        const auto list = Make<ModelList<int>>(std::vector{1, 2, 1});
        int heard = 0;
        list->propertyChanged().Add([&] { ++heard; });
        edit(*list);
        EXPECT_EQ(list->items(), items);
        EXPECT_EQ(heard, announcements);
    }
    EXPECT_EQ(Make<ModelList<Ref<Purse>>>()->ToString(), "ModelList<Purse>{count=0}");
}

}  // namespace
}  // namespace calverin
