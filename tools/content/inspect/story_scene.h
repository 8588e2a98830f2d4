// What a location's scene holds, as the story's calls look it up: by name, so that objects of one name pool their
// kinds of behaviour.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/json.h"

namespace calverin::content {

struct SceneEntry {
    std::set<std::string, std::less<>> behaviours;
    std::vector<std::string> states;
    /// The skeletons and state machines that its animated view plays, by the paths of their assets.
    std::vector<std::string> skeletons;
    std::vector<std::string> machines;
    /// Of a customizable object: the skeletons of each of its variants, not of its default look.
    std::vector<std::vector<std::string>> looks;
    /// Of a location camera: the corners of the border that it moves within, and half the height of its view.
    std::vector<std::pair<double, double>> border;
    double viewSize = 0;

    bool Has(std::string_view behaviour) const { return behaviours.contains(behaviour); }
};

using SceneIndex = std::map<std::string, SceneEntry, std::less<>>;

/// Adds the object and everything below it.
void IndexObjects(const platform::Json& object, SceneIndex& scene);

/// The border turns one way at every corner, and leaves room for the view at its usual size on the widest usual screen.
bool HoldsTheView(const SceneEntry& camera);
bool IsAnimated(const SceneEntry& object);
bool IsTutorialTarget(const SceneEntry& object);

}  // namespace calverin::content
