#include "platform/nav/WalkerGrid.h"

#include <algorithm>

namespace Engine {

void WalkerGrid::Build(const std::vector<glm::vec2>& positions, const std::vector<bool>& present, float cellSize) {
    _cellSize = cellSize;
    _inverse = 1.0f / cellSize;
    _starts.fill(0);
    _unsorted.clear();
    for (size_t i = 0; i < positions.size(); ++i) {
        if (!present[i]) continue;
        const Entry entry{Cell(positions[i].x), Cell(positions[i].y), static_cast<int>(i)};
        _unsorted.push_back(entry);
        ++_starts[Bucket(entry.x, entry.z) + 1];
    }
    for (uint32_t b = 0; b < kBuckets; ++b) _starts[b + 1] += _starts[b];
    // A counting sort keeps walker order within each bucket.
    _entries.resize(_unsorted.size());
    std::array<uint32_t, kBuckets> fill;
    std::copy_n(_starts.begin(), kBuckets, fill.begin());
    for (const Entry& entry : _unsorted) _entries[fill[Bucket(entry.x, entry.z)]++] = entry;
}

}  // namespace Engine
