#pragma once
// The pairs of boxes that overlap (touching counts), found by sorting the boxes along x and
// sweeping: a box is only compared with those whose x range reaches into its own, so the cost
// follows the boxes near each other rather than the square of all boxes. The order is kept from
// one sort to the next, when most boxes have stood still or moved a little, and sorted again by
// insertion: nearly the cost of a walk over the list.
//
// Pairs come out in sweep order: by the first box's place in the sorted list (low x, ties by
// number), then by the second's. That order is the same on every run. The boxes are read as the
// sweep reaches them, so a box the caller moves during the sweep is seen where it now is by the
// pairs still to come.
#include "platform/physics/ColliderShape.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class BroadPhase {
public:
    // Boxes are anything with glm::vec3 Min and Max, numbered by their place in the list.
    template <class Box>
    void Sort(std::span<const Box> boxes) {
        Resize(boxes.size());
        auto before = [&boxes](uint32_t a, uint32_t b) {
            const float ma = boxes[a].Min.x, mb = boxes[b].Min.x;
            return ma != mb ? ma < mb : a < b;
        };
        uint32_t* const order = _order.data();
        for (size_t i = 1; i < _order.size(); ++i) {
            const uint32_t item = order[i];
            size_t j = i;
            for (; j > 0 && before(item, order[j - 1]); --j) order[j] = order[j - 1];
            order[j] = item;
        }
    }

    // Box numbers by low x, as of the last Sort.
    std::span<const uint32_t> Order() const { return _order; }

    // For every overlapping pair of the boxes last sorted, in sweep order: skip(a, b) first (a
    // cheap test of the caller's that passes the pair over), then the box test, then found(a, b).
    template <class Box, class Skip, class Found>
    void Sweep(std::span<Box> boxes, Skip&& skip, Found&& found) const {
        const uint32_t* const order = _order.data();
        const size_t count = _order.size();
        for (size_t i = 0; i < count; ++i) {
            const uint32_t a = order[i];
            for (size_t j = i + 1; j < count; ++j) {
                const uint32_t b = order[j];
                if (boxes[b].Min.x > boxes[a].Max.x) break;
                if (skip(a, b)) continue;
                if (!BoxesOverlap(boxes[a].Min, boxes[a].Max, boxes[b].Min, boxes[b].Max)) continue;
                found(a, b);
            }
        }
    }

private:
    // A list of another length starts over in number order.
    void Resize(size_t count);
    std::vector<uint32_t> _order;
};

}  // namespace Engine
