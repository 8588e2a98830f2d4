// Lists of systems that together make one feature of the board.
#pragma once

#include "match3/rules/base/system_base.h"

namespace calverin {

class Feature : public ecs::Systems, public LogSource {};

/// Repeats the execute steps of its members within one pass, at least once; the other phases run once as usual.
class MultiCycleFeature : public Feature {
public:
    static constexpr int MAX_CYCLES_PER_CALL = 1000;

    void Execute() override;

protected:
    virtual int GetMaxCyclesPerCall() const { return MAX_CYCLES_PER_CALL; }
    virtual bool IsAnotherCycleRequired() = 0;
    /// Follows the cycle that uses up the limit, even if no further one would have been required.
    virtual void OnLoopLimitExceeded();
};

}  // namespace calverin
