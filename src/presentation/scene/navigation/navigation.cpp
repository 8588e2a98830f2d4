/*
 * Turns grid nodes into iso positions for views, and views into the centres and ground rectangles
 * that navigation queries take.
 */
#include "presentation/scene/navigation/navigation.h"

#include "presentation/scene/location/scene_view.h"
#include "presentation/views/iso/iso_character_view.h"

namespace calverin {

std::string PathNodeData::ToString() const {
    return Concat("PathNodeData{x=", x, ", y=", y, ",walkable=", walkable, "}");
}

namespace NavigationUtil {

Vec2 GetPositionByNode(const IIsoNavigationComponent& navigation, const PathNodeData& node, const IIsoView& view) {
    // With divider 2, node (3, 5) and a view of size (1, 1), the cell's centre is (3.5, 5.5) / 2 =
    // (1.75, 2.75), and taking off half the size gives (1.25, 2.25).
    return (node.position() + 0.5f) / static_cast<float>(navigation.divider()) - Vec2(view.isoSize()) * 0.5f;
}

Vec2 GetViewPosition(const IIsoView& view, const Vec3& position) {
    return position + view.isoSize() * 0.5f;
}

Vec2 GetViewPosition(const IIsoView& view) {
    return GetViewPosition(view, view.isoPosition());
}

Rect GetObstacle(const IIsoView& view) {
    const Vec3 position = view.isoPosition();
    const Vec3 size = view.isoSize();
    return {position.x, position.y, size.x, size.y};
}

std::vector<Rect> GetCharacterObstacles(const Ref<ISceneView>& sceneView,
                                        const std::vector<Ref<IIsoView>>& ignoreCharacters) {
    if (!sceneView) {
        return {};
    }
    std::vector<Rect> obstacles;
    // The look-up includes inactive objects, hence the test for activity below. A standing
    // character that wants a path for itself belongs in `ignoreCharacters`, or its own rectangle
    // would block the cells under it.
    for (const Ref<IIsoCharacterView>& character : sceneView->GetViews<IIsoCharacterView>()) {
        const bool isIgnored = std::count(ignoreCharacters.begin(), ignoreCharacters.end(), character) > 0;
        if (!isIgnored && !character->isMoving() && character->isSelfActive()) {
            obstacles.push_back(GetObstacle(*character));
        }
    }
    return obstacles;
}

}  // namespace NavigationUtil

}  // namespace calverin
