#include "platform/iso/depth_sort.h"

#include <algorithm>
#include <numeric>

namespace platform {
namespace {

/// The widest gap by which `a` lies beyond or under `b`; negative when it does so on no axis.
float GapBehind(const IsoBox& a, const IsoBox& b) {
    return std::max({a.position.x - (b.position.x + b.size.x), a.position.y - (b.position.y + b.size.y),
                     b.position.z - (a.position.z + a.size.z)});
}

/// Boxes that each lie behind the other on some axis do not meet on the screen, and neither hides the other.
bool IsHiddenBy(const IsoBox& box, const IsoBox& other) {
    constexpr float kTouching = -1e-4f;
    const float gapInFront = GapBehind(other, box);
    return gapInFront < kTouching && GapBehind(box, other) > gapInFront;
}

float DistanceOfCentre(const IsoBox& box) {
    return box.position.x + box.position.y + (box.size.x + box.size.y) / 2;
}

class DepthSorter {
public:
    explicit DepthSorter(std::span<const IsoBox> boxes)
        : _boxes(boxes), _farthestFirst(boxes.size()), _isVisited(boxes.size()) {
        // Art may reach beyond its box, so boxes that do not meet are still best drawn by distance.
        std::iota(_farthestFirst.begin(), _farthestFirst.end(), size_t{0});
        std::stable_sort(_farthestFirst.begin(), _farthestFirst.end(), [boxes](size_t a, size_t b) {
            return DistanceOfCentre(boxes[a]) > DistanceOfCentre(boxes[b]);
        });
    }

    std::vector<size_t> Sort() && {
        for (const size_t index : _farthestFirst) {
            if (!_isVisited[index]) {
                PlaceAfterWhatItHides(index);
            }
        }
        return std::move(_order);
    }

private:
    void PlaceAfterWhatItHides(size_t index) {
        _isVisited[index] = true;
        for (const size_t other : _farthestFirst) {
            if (!_isVisited[other] && IsHiddenBy(_boxes[other], _boxes[index])) {
                PlaceAfterWhatItHides(other);
            }
        }
        _order.push_back(index);
    }

    std::span<const IsoBox> _boxes;
    std::vector<size_t> _farthestFirst;
    std::vector<bool> _isVisited;
    std::vector<size_t> _order;
};

}  // namespace

std::vector<size_t> SortBackToFront(std::span<const IsoBox> boxes) {
    return DepthSorter(boxes).Sort();
}

}  // namespace platform
