// Where characters can walk on a location. Positions and rectangles are in iso tiles; nodes are cells of the grid.
#pragma once

#include <span>

#include "app/engine/entity_behaviour.h"
#include "base/math.h"

namespace calverin {

class IIsoView;
class ISceneView;

struct PathNodeData {
    Vec2 position() const { return {x, y}; }
    std::string ToString() const;
    bool operator==(const PathNodeData&) const = default;

    int x = 0;
    int y = 0;
    bool walkable = true;
};

/// It lies on the object named `SceneViewName::SCENE_VIEW`. An obstacle also blocks the cells along its far edges, and
/// counts for one query only.
class IIsoNavigationComponent : public virtual IDisposableEntityBehaviour {
public:
    /// Cells a tile, along each axis.
    virtual int divider() const = 0;
    /// From the start's cell to the goal's, both included; empty when there is no way.
    virtual std::vector<PathNodeData> GetPath(Vec2 from, Vec2 to, std::span<const Rect> tempObstacles = {}) = 0;
    /// The walkable cells up to one cell around the area or, failing that, those of the ring two cells away.
    virtual std::vector<PathNodeData> GetFreeNodesInAndNearRect(const Rect& area,
                                                                std::span<const Rect> tempObstacles = {}) = 0;
};

namespace NavigationUtil {

/// The iso position at which the view's centre lies on the centre of the node's cell.
Vec2 GetPositionByNode(const IIsoNavigationComponent& navigation, const PathNodeData& node, const IIsoView& view);

/// The view's centre, if it stood at the position, or as it stands.
Vec2 GetViewPosition(const IIsoView& view, const Vec3& position);
Vec2 GetViewPosition(const IIsoView& view);

Rect GetObstacle(const IIsoView& view);

/// Of the characters that are active and stand still; none without a scene view.
std::vector<Rect> GetCharacterObstacles(const Ref<ISceneView>& sceneView,
                                        const std::vector<Ref<IIsoView>>& ignoreCharacters = {});

}  // namespace NavigationUtil

}  // namespace calverin
