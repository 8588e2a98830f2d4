// The paths that name UI and scene elements: in "Panel/Button[2]", the second child of Panel that is called Button.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace calverin {

struct PathNode {
    std::string name;
    /// Counts from 1 among the elements of that name. 0, which names none, stands for brackets without a number.
    int number = 1;

    bool operator==(const PathNode&) const = default;
};

/// Each operation refuses an empty name, node or path.
class ComponentPathUtil {
public:
    ComponentPathUtil() = delete;

    /// The plain name for the number 0.
    static std::string GetPathNode(std::string_view elementName, int elementNum);
    static std::string GetPath(const std::vector<std::string>& nodes);

    /// The nodes, empty ones included, pointing into `path`.
    static std::vector<std::string_view> SplitPath(std::string_view path);
    /// A node without a number in brackets is a name as a whole.
    static PathNode ParsePathNode(std::string_view pathNode);
};

}  // namespace calverin
