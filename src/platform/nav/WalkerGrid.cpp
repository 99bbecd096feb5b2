/*
 * Rebuilds the grid by a counting sort: cells are worked out first, then counted per bucket,
 * summed into start offsets and copied out in walker order.
 */
#include "platform/nav/WalkerGrid.h"

#include <algorithm>

namespace Engine {

void WalkerGrid::Build(const std::vector<glm::vec2>& positions, const std::vector<bool>& present, float cellSize) {
    _cellSize = cellSize;
    _inverse = 1.0f / cellSize;
    _unsorted.clear();
    for (size_t i = 0; i < positions.size(); ++i)
        if (present[i]) _unsorted.push_back({Cell(positions[i].x), Cell(positions[i].y), static_cast<int>(i)});
    // Doubling keeps the count a power of two, which the mask in Bucket needs; 10 walkers get 32
    // buckets, 300 get the full 512.
    _buckets = kFewestBuckets;
    while (_buckets < kMostBuckets && _buckets < 2 * _unsorted.size()) _buckets *= 2;
    std::fill_n(_starts.begin(), _buckets + 1, 0u);
    for (const Entry& entry : _unsorted) ++_starts[Bucket(entry.x, entry.z) + 1];
    for (uint32_t b = 0; b < _buckets; ++b) _starts[b + 1] += _starts[b];
    // A counting sort keeps walker order within each bucket.
    _entries.resize(_unsorted.size());
    std::array<uint32_t, kMostBuckets> fill;
    std::copy_n(_starts.begin(), _buckets, fill.begin());
    for (const Entry& entry : _unsorted) _entries[fill[Bucket(entry.x, entry.z)]++] = entry;
}

}  // namespace Engine
