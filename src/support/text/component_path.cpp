/*
 * Builds slash-separated paths from numbered nodes and takes them apart again. The way back is not
 * exact: GetPathNode writes number 0 as the plain name, which ParsePathNode reads as number 1.
 */
#include "support/text/component_path.h"

#include "base/format.h"
#include "base/text.h"
#include "support/text/parsing.h"

namespace calverin {

std::string ComponentPathUtil::GetPathNode(std::string_view elementName, int elementNum) {
    RequireNotEmpty(elementName, "elementName");
    if (elementNum < 0) {
        throw ArgumentOutOfRangeException("elementNum");
    }
    return elementNum == 0 ? std::string(elementName) : Concat(elementName, "[", elementNum, "]");
}

std::string ComponentPathUtil::GetPath(const std::vector<std::string>& nodes) {
    return Join(nodes, "/");
}

std::vector<std::string_view> ComponentPathUtil::SplitPath(std::string_view path) {
    return Split(RequireNotEmpty(path, "elmentPath"), '/');
}

PathNode ComponentPathUtil::ParsePathNode(std::string_view pathNode) {
    // Starting at 1 leaves at least one character for the name, so "[2]" is a name without a
    // number.
    const auto brackets = FindBracketed(RequireNotEmpty(pathNode, "pathNode"), 1);
    if (!brackets) {
        return {std::string(pathNode), 1};
    }
    // "Button[2]" gives "Button" and 2, and text after the bracket is dropped. "Button[x]" keeps
    // its whole text and gets 0.
    if (const auto number = ParseNumber<int>(brackets->inside)) {
        return {std::string(brackets->before), *number};
    }
    return {std::string(pathNode), 0};
}

}  // namespace calverin
