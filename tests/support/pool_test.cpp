/*
 * Checks the object pool with crates that count how often they are made: filling, reuse, double
 * returns and failures while making.
 */
#include <gmock/gmock.h>

#include "game_harness/log_capture.h"
#include "game_harness/task_fixtures.h"
#include "support/pool/auto_poolable_pool.h"

namespace calverin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Counts the crates made, and can be told which one fails to be made.
class Crate final : public Poolable<Disposable> {
public:
    Crate() {
        // The count goes up before the throw, so a failed crate is counted as well; with failing
        // at 0 none fails.
        if (++made == failing) {
            throw InvalidOperationException("No room for another crate");
        }
    }

    static inline int made = 0;
    static inline int failing = 0;
};

class Pool : public testing::Test {
protected:
    Pool() {
        // The counts are static and would otherwise carry over from the test before.
        Crate::made = 0;
        Crate::failing = 0;
    }

    LogCapture log;
    TestContainer container;
    IAutoPoolablePool& pool = container->Shared<IAutoPoolablePool>();
};

TEST_F(Pool, FillsUpToACountAndGivesOutTheLastReturnedFirst) {
    pool.Fill<Crate>(2);
    pool.Fill<Crate>(5);
    // The numbers are totals, not additions: 2 crates are made, then 3 more, then none.
    pool.Fill<Crate>(1);
    EXPECT_EQ(Crate::made, 5);

    std::vector<Ref<Crate>> taken;
    for (int i = 0; i < 6; ++i) {
        taken.push_back(pool.Get<Crate>());
    }
    EXPECT_EQ(Crate::made, 6);
    taken[4]->Dispose();
    taken[1]->Dispose();
    EXPECT_EQ(pool.Get<Crate>(), taken[1]);
    EXPECT_EQ(pool.Get<Crate>(), taken[4]);
    EXPECT_EQ(Crate::made, 6);
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(Pool, AnObjectReturnedTwiceIsGivenOutOnce) {
    pool.Fill<Crate>(0);
    const Ref<Crate> crate = pool.Get<Crate>();
    pool.Return(crate);
    // The second return only logs an error. Were the crate stored twice, both calls to Get below
    // would hand out the same one.
    pool.Return(crate);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Attempt to add an object to the pool that is already there. ")));
    EXPECT_EQ(pool.Get<Crate>(), crate);
    EXPECT_NE(pool.Get<Crate>(), crate);
}

TEST_F(Pool, WorksUnfilledAndKeepsWhatAFailedFillMade) {
    pool.Get<Crate>();
    pool.Get<Crate>();
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("was not initialized"), HasSubstr("was not initialized")));

    Crate::made = 0;
    Crate::failing = 3;
    pool.Fill<Crate>(5);
    EXPECT_THAT(log.errors, ElementsAre(testing::AllOf(HasSubstr("Crate failed with"), HasSubstr(". Fill aborted"))));
    // Crates 1 and 2 outlived the aborted fill, so these two calls make nothing and the count
    // stays at 3, the failed third included.
    pool.Get<Crate>();
    pool.Get<Crate>();
    EXPECT_EQ(Crate::made, 3);
    Crate::failing = 4;
    try {
        pool.Get<Crate>();
        ADD_FAILURE() << "A crate was made";
    } catch (const InvalidOperationException& failure) {
        EXPECT_THAT(failure.message(), HasSubstr("Failed to resolve an instance of"));
    }
    // A failed Get leaves the pool usable: after the failed fourth crate this call makes the
    // fifth.
    pool.Get<Crate>();
    EXPECT_EQ(Crate::made, 5);
}

}  // namespace
}  // namespace calverin
