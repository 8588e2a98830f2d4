// Builds a chapter's models from its script's records, and its origin comics from their file. Text keys are resolved at
// once, and values that a model refuses throw `ArgumentException`.
#pragma once

#include <string_view>

#include "core/feature/factory.h"

namespace calverin {

class IChapter;
class IComics;
struct ChapterData;
struct OriginComicsData;

class ChapterFactory final : public FactoryByDependencyInjection {
public:
    using FactoryByDependencyInjection::FactoryByDependencyInjection;

    Ref<IChapter> CreateChapter(const ChapterData& data) const;
    /// `mouseName` is empty until the player has named the assistant.
    Ref<IComics> CreateOriginComics(std::string_view mouseName, const OriginComicsData& data) const;
};

}  // namespace calverin
