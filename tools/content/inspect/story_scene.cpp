#include "content/inspect/story_scene.h"

#include <algorithm>
#include <cstdlib>

namespace calverin::content {

void IndexObjects(const platform::Json& object, SceneIndex& scene) {
    SceneEntry& entry = scene[object["name"].StringOr("")];
    for (const platform::Json& behaviour : object["behaviours"].items()) {
        const std::string kind = behaviour["behaviour"].StringOr("");
        if (kind == "StateObject") {
            for (const platform::Json& state : behaviour["states"].items()) {
                entry.states.push_back(state.StringOr(""));
            }
        }
        if (kind == "LocationCameraBehaviour") {
            for (const platform::Json& corner : behaviour["moveBorders"].items()) {
                entry.border.emplace_back(corner[0].FloatOr(0), corner[1].FloatOr(0));
            }
            entry.viewSize = behaviour["defaultSize"].FloatOr(0);
        }
        entry.behaviours.insert(kind);
    }
    for (const platform::Json& child : object["children"].items()) {
        IndexObjects(child, scene);
    }
}

bool HoldsTheView(const SceneEntry& camera) {
    constexpr double kWidestScreen = 16.0 / 9.0;
    const auto& corners = camera.border;
    if (corners.size() < 3) {
        return false;
    }
    int turns = 0;
    double left = corners[0].first, right = left, bottom = corners[0].second, top = bottom;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const auto& [ax, ay] = corners[index];
        const auto& [bx, by] = corners[(index + 1) % corners.size()];
        const auto& [cx, cy] = corners[(index + 2) % corners.size()];
        const double turn = (bx - ax) * (cy - by) - (by - ay) * (cx - bx);
        turns += turn > 0 ? 1 : turn < 0 ? -1 : 0;
        left = std::min(left, ax);
        right = std::max(right, ax);
        bottom = std::min(bottom, ay);
        top = std::max(top, ay);
    }
    const bool isConvex = std::abs(turns) == static_cast<int>(corners.size());
    return isConvex && right - left > 2 * camera.viewSize * kWidestScreen && top - bottom > 2 * camera.viewSize;
}

bool IsAnimated(const SceneEntry& object) {
    return object.Has("AnimatedView") || object.Has("EngineAnimatedView") || object.Has("GhostAnimatedView") ||
           object.Has("IsoCharacter2DView") || object.Has("IsoCharacter3DView");
}

bool IsTutorialTarget(const SceneEntry& object) {
    return std::any_of(object.behaviours.begin(), object.behaviours.end(),
                       [](const std::string& kind) { return kind.starts_with("TutorialTarget"); });
}

}  // namespace calverin::content
