#pragma once
// Walkers sorted into square cells of the ground, so that each finds the few near it without
// looking at all the others. Filled afresh every step in walker order: whoever asks gets its
// neighbours in the same order on every run.
#include <glm/glm.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Engine {

class WalkerGrid {
public:
    // The positions of the walkers to sort in (x and z of the ground); a walker not `present`
    // is left out.
    void Build(const std::vector<glm::vec2>& positions, const std::vector<bool>& present, float cellSize);
    float CellSize() const { return _cellSize; }

    // Calls visit(index) for every walker in the cells that the box from `low` to `high` touches,
    // each once (callers measure the distance themselves).
    template <typename Visit>
    void ForEachIn(const glm::vec2& low, const glm::vec2& high, Visit&& visit) const {
        const int x0 = Cell(low.x), x1 = Cell(high.x), z0 = Cell(low.y), z1 = Cell(high.y);
        const int64_t cells = (int64_t{x1} - x0 + 1) * (int64_t{z1} - z0 + 1);
        if (cells > static_cast<int64_t>(_entries.size())) {
            // Fewer walkers than cells in the box (a station's few): looking at each walker is
            // cheaper than at each cell, and sorting the few found by cell row, cell and walker
            // gives them in the very order the cells would.
            _found.clear();
            for (const Entry& entry : _entries)
                if (entry.x >= x0 && entry.x <= x1 && entry.z >= z0 && entry.z <= z1) _found.push_back(entry);
            std::sort(_found.begin(), _found.end(), [](const Entry& a, const Entry& b) {
                return a.z != b.z ? a.z < b.z : a.x != b.x ? a.x < b.x : a.index < b.index;
            });
            for (const Entry& entry : _found) visit(entry.index);
            return;
        }
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) {
                const uint32_t bucket = Bucket(x, z);
                for (uint32_t e = _starts[bucket], end = _starts[bucket + 1]; e < end; ++e) {
                    const Entry& entry = _entries[e];
                    if (entry.x == x && entry.z == z) visit(entry.index);
                }
            }
    }

private:
    // Cells far apart may share a bucket; each entry keeps its cell so a lookup takes only its own.
    // About two buckets a walker: a handful of walkers (the usual station) does not pay for
    // sorting into hundreds of empty buckets every step. Entries of one cell stay in walker order
    // however many buckets there are, so neighbours come in the same order either way.
    static constexpr uint32_t kMostBuckets = 512;
    static constexpr uint32_t kFewestBuckets = 16;
    struct Entry {
        int x, z, index;
    };
    int Cell(float v) const { return static_cast<int>(std::floor(v * _inverse)); }
    uint32_t Bucket(int x, int z) const {
        return (static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(z) * 19349663u) & (_buckets - 1);
    }

    float _cellSize = 1.0f;
    float _inverse = 1.0f;
    uint32_t _buckets = kFewestBuckets;
    std::array<uint32_t, kMostBuckets + 1> _starts{};
    std::vector<Entry> _entries;
    std::vector<Entry> _unsorted;
    mutable std::vector<Entry> _found;  // of one ForEachIn over a few walkers
};

}  // namespace Engine
