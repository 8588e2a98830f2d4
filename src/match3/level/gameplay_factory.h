// What a host may choose about its running levels. The level editor binds a factory of its own.
#pragma once

#include "match3/level/pipeline/pipeline.h"
#include "support/random/random_generator.h"

namespace calverin {

class IGameplayFactory : public virtual Object {
public:
    /// All the chance of an attempt derives from this generator.
    virtual Ref<IRandomGenerator> CreateGenerator() = 0;
    virtual PipelineVariant CreatePipelineVariant() = 0;
};

class GameplayFactory : public IGameplayFactory {
public:
    Ref<IRandomGenerator> CreateGenerator() override { return Make<RandomGenerator>(); }
    PipelineVariant CreatePipelineVariant() override { return {}; }
};

}  // namespace calverin
