/*
 * Decides which of two sortables is drawn first, and turns layer names into numbers that compare
 * in drawing order. IsDrawnBefore describes both sortables by the chain of enabled groups around
 * them, finds where the chains part and compares the two entries standing there. Layers are held
 * as signed steps from "Default", and names are looked up again when a layer is read from fields
 * or shown.
 */
#include "platform/render/sorting.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/exceptions.h"
#include "platform/scene/fields.h"

namespace platform {
namespace {

// An entry's position is its rank, and later entries are drawn on top. Moving or inserting a name
// therefore changes what covers what, and "Default" must stay in the table.
constexpr std::string_view kSortingLayers[] = {
    "Background",
    "Gameplay - GameBg",
    "Gameplay - Field",
    "Gameplay - Structure - Lower - Elements",
    "Gameplay - Structure - Lower - Effect",
    "Gameplay - Substrate - Elements",
    "Gameplay - Substrate - Effect",
    "Gameplay - MainLayer - Elements",
    "Gameplay - MainLayer - Effect",
    "Gameplay - Structure - Upper - Elements",
    "Gameplay - Structure - Upper - Effect",
    "Gameplay - Cover - Elements",
    "Gameplay - Cover - Effect",
    "Gameplay - Animations",
    "Location - Floor",
    "Location - Walls",
    "UI - Elements",
    "Default",
    "Location - Overlay",
    "UI - Elements - Animations",
    "UI - Windows",
    "UI - Overlay",
};

constexpr std::ptrdiff_t SortingLayerIndex(std::string_view name) {
    return std::find(std::begin(kSortingLayers), std::end(kSortingLayers), name) - std::begin(kSortingLayers);
}

// This is 17 here, so "Background" is stored as -17 and "UI - Overlay" as 4. An id that nobody set
// has 0 steps and so means "Default".
constexpr std::ptrdiff_t kDefaultSortingLayer = SortingLayerIndex("Default");

/// The enabled groups around `sortable`, outermost first, and then itself.
std::vector<const Sortable*> SortingPath(const Sortable& sortable) {
    std::vector<const Sortable*> path{&sortable};
    for (const SceneObject* object = &sortable.object(); object; object = object->parent()) {
        const Ref<SortingGroup> group = object->GetComponent<SortingGroup>();
        // A disabled group is passed over, so its members sort as if it were not there. A group
        // that is itself the sortable is in the path already; a second entry would stop its path
        // from being the start of its members' paths.
        if (group && group->enabled() && group.get() != &sortable) {
            path.push_back(group.get());
        }
    }
    std::reverse(path.begin(), path.end());
    return path;
}

// Sibling indices from the root down. Vectors compare element by element, so a parent at {0, 2}
// comes before its child at {0, 2, 0}, and that child before {0, 3}.
std::vector<int> SiblingPath(const Sortable& sortable) {
    std::vector<int> path;
    for (const SceneObject* object = &sortable.object(); object; object = object->parent()) {
        path.push_back(object->siblingIndex());
    }
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

SortingLayerId SortingLayerId::Named(std::string_view name) {
    const std::ptrdiff_t index = SortingLayerIndex(name);
    if (index == std::ssize(kSortingLayers)) {
        throw ArgumentException(fmt::format("Unknown sorting layer \"{}\"", name), "name");
    }
    SortingLayerId layer;
    layer._stepsAboveDefault = static_cast<int>(index - kDefaultSortingLayer);
    return layer;
}

std::string_view SortingLayerId::name() const {
    return kSortingLayers[kDefaultSortingLayer + _stepsAboveDefault];
}

template <>
struct FieldCodec<SortingLayerId> {
    static void Read(const Json& json, SortingLayerId& value, FieldReader&) {
        value = SortingLayerId::Named(json.AsString());
    }
};

void Sortable::DescribeFields(FieldList& fields) {
    fields.Add("sortingLayer", &Sortable::_sortingLayer);
    fields.Add("sortingOrder", &Sortable::_sortingOrder);
}

float Sortable::sortingDepth() const {
    // Column 3 of the matrix holds the translation. NaN is neither less nor greater than any
    // number, which would make the order inconsistent, so it counts as 0.
    const float z = object().localToWorld()[3].z;
    return std::isnan(z) ? 0 : z;
}

bool IsDrawnBefore(const Sortable& first, const Sortable& second) {
    const std::vector<const Sortable*> firstPath = SortingPath(first);
    const std::vector<const Sortable*> secondPath = SortingPath(second);
    const auto [firstBranch, secondBranch] =
        std::mismatch(firstPath.begin(), firstPath.end(), secondPath.begin(), secondPath.end());
    // One path is the start of the other: a group against something inside it, or a sortable
    // against itself. The group comes first; the reverse question and a comparison with itself
    // both give false.
    if (firstBranch == firstPath.end() || secondBranch == secondPath.end()) {
        return secondBranch != secondPath.end();
    }
    // Depth is negated so that greater z sorts first: z 5 becomes -5, ahead of z 2 at -2. The
    // sibling path and then the id settle what is still equal.
    const auto place = [](const Sortable& sortable) {
        return std::tuple(sortable.sortingKey(), -sortable.sortingDepth(), SiblingPath(sortable), sortable.objectId());
    };
    // A member's own layer counts only within its group: one on "UI - Overlay" in a group on
    // "Background" still lies beneath an ungrouped sprite on "Default".
    return place(**firstBranch) < place(**secondBranch);
}

}  // namespace platform
