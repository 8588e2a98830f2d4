/*
 * Checks how objects are disposed of: DisposeFields on single references and arrays, and the hooks
 * that an entity behaviour runs. The helper types count or record their disposals, so that the
 * tests can compare exact numbers and order.
 */
#include "app/engine/entity_behaviour.h"
#include "app/engine/object_manager.h"
#include "app/engine/reference_fields.h"
#include "game_harness/managers_fixture.h"

namespace calverin {
namespace {

// An object that is not disposable, to show that an array may hold one.
struct KeptOnly final : virtual Object {};

struct CountedDisposal final : Disposable {
    int disposals = 0;
    void DoManagedDispose() override { ++disposals; }
};

class CountedBehaviour final : public DisposableEntityBehaviour {
public:
    std::vector<std::string> hooks;

private:
    void WillDispose() override { hooks.emplace_back("will"); }
    void DoDispose() override { hooks.emplace_back("do"); }
    void DoManagedDispose() override { hooks.emplace_back("managed"); }
};

TEST(ReferenceFields, DisposingAFieldDisposesEachTargetOnceAndEmptiesIt) {
    const auto shared = Make<CountedDisposal>();
    const auto other = Make<CountedDisposal>();
    Ref<IDisposable> single = shared;
    // Holds a null, a duplicate and an object that cannot be disposed of, all in one array.
    std::vector<Ref<Object>> array = {shared, nullptr, other, shared, Make<KeptOnly>()};

    DisposeFields(single, array);

    EXPECT_FALSE(single);
    EXPECT_TRUE(array.empty());
    // Once through the single field and once through the array, where its second entry is passed
    // over. Duplicates are thus skipped within a field, not across fields.
    EXPECT_EQ(shared->disposals, 2);
    EXPECT_EQ(other->disposals, 1);
}

using Behaviours = ManagersFixture;

TEST_F(Behaviours, EveryDisposeRunsEveryHookAgainAndADestructionRunsNone) {
    const auto behaviour = scene().Create("Board")->AddComponent<CountedBehaviour>();
    behaviour->Dispose();
    behaviour->Dispose();
    EXPECT_EQ(behaviour->hooks, (std::vector<std::string>{"will", "do", "managed", "will", "do", "managed"}));
    EXPECT_EQ(behaviour->ToString(), "CountedBehaviour{name=Board}");

    Get<IObjectManager>().Destroy(behaviour->gameObject());
    Step();
    // Still the six hooks of the two Dispose calls, three each; the destruction has added none.
    EXPECT_EQ(behaviour->hooks.size(), 6U);
}

}  // namespace
}  // namespace calverin
