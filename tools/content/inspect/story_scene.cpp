/*
 * Walks a scene's object tree once, parent before children, and pools what it finds into a map
 * keyed by object name. The recursion hands its owners down by value, so a subtree sees the
 * nearest animated view and customizable object above it, while siblings are untouched by what a
 * branch sets. Skeletons found further down are written into the owners' entries through pointers,
 * which hold because a std::map does not move its elements when others are added. The predicates
 * at the end read only finished entries.
 */
#include "content/inspect/story_scene.h"

#include <algorithm>
#include <cstdlib>

namespace calverin::content {

namespace {

/// The animated view and the customizable object that an object's skeletons serve, if any, and the customizable
/// object's default look, whose clips no story call plays.
struct Owners {
    SceneEntry* animated = nullptr;
    SceneEntry* customizable = nullptr;
    const platform::Json* defaultLook = nullptr;
};

/// The object below `object` at a path of names, such as "Body/Look"; "." is the object itself.
const platform::Json* Descendant(const platform::Json& object, std::string_view path) {
    // Takes one name per turn: for "Body/Look" it finds the first child called "Body", then "Look"
    // among that one's children. A name that is not found ends the loop with null, and an empty
    // path gives the object itself, as "." does.
    const platform::Json* found = &object;
    for (std::string_view rest = path; found && !rest.empty() && rest != ".";) {
        const std::size_t slash = rest.find('/');
        const std::string_view name = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        const auto& children = (*found)["children"].items();
        const auto child = std::find_if(children.begin(), children.end(),
                                        [&](const platform::Json& item) { return item["name"].StringOr("") == name; });
        found = child == children.end() ? nullptr : &*child;
    }
    return found;
}

// Null gives an empty list, so a provider path that leads nowhere adds nothing. A skeleton
// behaviour without data still adds an empty string.
std::vector<std::string> SkeletonsOn(const platform::Json* object) {
    std::vector<std::string> skeletons;
    for (const platform::Json& behaviour : object ? (*object)["behaviours"].items() : platform::Json::Items()) {
        const std::string kind = behaviour["behaviour"].StringOr("");
        if (kind == "SkeletonAnimation" || kind == "SkeletonGraphic") {
            skeletons.push_back(behaviour["skeletonData"].StringOr(""));
        }
    }
    return skeletons;
}

// Shared by the test on a single object and the test on a pooled entry. A kind added here also
// stops that object's skeletons from going to the animated view above it.
constexpr std::string_view kAnimatedViews[] = {"AnimatedView", "EngineAnimatedView", "GhostAnimatedView",
                                               "IsoCharacter2DView", "IsoCharacter3DView"};

bool HasAnimatedView(const platform::Json& object) {
    const auto& behaviours = object["behaviours"].items();
    return std::any_of(behaviours.begin(), behaviours.end(), [](const platform::Json& behaviour) {
        const std::string kind = behaviour["behaviour"].StringOr("");
        return std::find(std::begin(kAnimatedViews), std::end(kAnimatedViews), kind) != std::end(kAnimatedViews);
    });
}

// The object is first credited to the owners above it and only then becomes an owner itself, for
// its children.
void IndexObject(const platform::Json& object, SceneIndex& scene, Owners owners) {
    SceneEntry& entry = scene[object["name"].StringOr("")];
    const std::vector<std::string> skeletons = SkeletonsOn(&object);
    bool isLook = false;
    for (const platform::Json& behaviour : object["behaviours"].items()) {
        const std::string kind = behaviour["behaviour"].StringOr("");
        if (kind == "Animator") {
            entry.machines.push_back(behaviour["stateMachine"].StringOr(""));
        } else if (kind == "AnimatedView") {
            // It plays the skeleton of the provider that it names, which may have an animated view of its own.
            const std::vector<std::string> provided =
                SkeletonsOn(Descendant(object, behaviour["skeletonProvider"].StringOr(".")));
            // A provider that is not named means the object itself, whose skeletons are added
            // again after the loop, so the list may hold a path twice.
            entry.skeletons.insert(entry.skeletons.end(), provided.begin(), provided.end());
        } else if (kind == "CustomizableObjectVariant") {
            isLook = true;
        } else if (kind == "CustomizableObject") {
            // Set before the children are visited, as they are compared with it by address.
            owners.defaultLook = Descendant(object, behaviour["defaultView"].StringOr(""));
        }
        if (kind == "StateObject") {
            for (const platform::Json& state : behaviour["states"].items()) {
                entry.states.push_back(state.StringOr(""));
            }
        }
        if (kind == "LocationCameraBehaviour") {
            // Corners are appended in the order of the border, which the turn test in HoldsTheView
            // relies on. A coordinate that is missing counts as 0.
            for (const platform::Json& corner : behaviour["moveBorders"].items()) {
                entry.border.emplace_back(corner[0].FloatOr(0), corner[1].FloatOr(0));
            }
            entry.viewSize = behaviour["defaultSize"].FloatOr(0);
        }
        entry.behaviours.insert(kind);
    }
    entry.skeletons.insert(entry.skeletons.end(), skeletons.begin(), skeletons.end());
    // A skeleton below an animated view is one that the view plays, unless it belongs to an animated view of its own.
    const bool isAnimated = HasAnimatedView(object);
    // An object with the same name as the view above it shares the view's entry, and its skeletons
    // went in just now; the second test keeps them from being added twice.
    if (owners.animated && owners.animated != &entry && !isAnimated) {
        owners.animated->skeletons.insert(owners.animated->skeletons.end(), skeletons.begin(), skeletons.end());
    }
    // The default look is told apart by its address and not by its name, so a variant elsewhere
    // with the same name still counts. Each variant adds one list, even an empty one.
    if (isLook && owners.customizable && &object != owners.defaultLook) {
        owners.customizable->looks.push_back(skeletons);
    }
    // Moving this above the two checks would make the object its own owner and hide the one above
    // it.
    if (isAnimated) {
        owners.animated = &entry;
    }
    if (entry.Has("CustomizableObject")) {
        owners.customizable = &entry;
    }
    for (const platform::Json& child : object["children"].items()) {
        IndexObject(child, scene, owners);
    }
}

}  // namespace

void IndexObjects(const platform::Json& object, SceneIndex& scene) {
    IndexObject(object, scene, {});
}

bool HoldsTheView(const SceneEntry& camera) {
    constexpr double kWidestScreen = 16.0 / 9.0;
    const auto& corners = camera.border;
    // Also keeps corners[0] from being read on an entry without a border, such as that of an
    // object that is no camera.
    if (corners.size() < 3) {
        return false;
    }
    int turns = 0;
    double left = corners[0].first, right = left, bottom = corners[0].second, top = bottom;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const auto& [ax, ay] = corners[index];
        const auto& [bx, by] = corners[(index + 1) % corners.size()];
        const auto& [cx, cy] = corners[(index + 2) % corners.size()];
        // The cross product of two successive edges: its sign tells left from right, and it is 0
        // where the corners lie on one line or coincide. Such a corner adds no turn, so the border
        // fails the count below.
        const double turn = (bx - ax) * (cy - by) - (by - ay) * (cx - bx);
        turns += turn > 0 ? 1 : turn < 0 ? -1 : 0;
        left = std::min(left, ax);
        right = std::max(right, ax);
        bottom = std::min(bottom, ay);
        top = std::max(top, ay);
    }
    // The absolute value lets the border run either way round. With a view size of 5, the box must
    // be wider than 2 * 5 * 16 / 9, about 17.8, and higher than 10: a rectangle of 18 by 11 has
    // four turns of one sign and passes, while 18 by 10 fails, as equal is not enough.
    const bool isConvex = std::abs(turns) == static_cast<int>(corners.size());
    return isConvex && right - left > 2 * camera.viewSize * kWidestScreen && top - bottom > 2 * camera.viewSize;
}

bool IsAnimated(const SceneEntry& object) {
    // Asks the pooled entry, so one object of the name with such a view is enough.
    return std::any_of(std::begin(kAnimatedViews), std::end(kAnimatedViews),
                       [&](std::string_view kind) { return object.Has(kind); });
}

bool IsTutorialTarget(const SceneEntry& object) {
    return std::any_of(object.behaviours.begin(), object.behaviours.end(),
                       [](const std::string& kind) { return kind.starts_with("TutorialTarget"); });
}

}  // namespace calverin::content
