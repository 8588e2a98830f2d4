// A weighted choice among numbered events, such as the colours of a level's crystals.
#pragma once

#include <vector>

#include "base/object.h"

namespace calverin {

class IRandomGenerator;

class IProbabilitySet : public virtual Object {
public:
    /// Makes one draw. The result is -1 when the draw falls beyond the sum of the probabilities.
    virtual int GetEventIndex(IRandomGenerator& randomGenerator) const = 0;
};

class ProbabilitySet final : public IProbabilitySet {
public:
    /// A weight is a percentage, of which more than 100 count as 100. Events with a negative weight share equally what
    /// the others leave. At least one weight must differ from 0.
    explicit ProbabilitySet(const std::vector<int>& weights);

    int GetEventIndex(IRandomGenerator& randomGenerator) const override;

private:
    std::vector<float> _probabilities;
};

}  // namespace calverin
