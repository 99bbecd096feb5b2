#pragma once
// Walkers sorted into square cells of the ground, so that each finds the few near it without
// looking at all the others. Filled afresh every step in walker order: whoever asks gets its
// neighbours in the same order on every run.
#include <glm/glm.hpp>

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
    static constexpr uint32_t kBuckets = 512;
    struct Entry {
        int x, z, index;
    };
    int Cell(float v) const { return static_cast<int>(std::floor(v * _inverse)); }
    static uint32_t Bucket(int x, int z) {
        return (static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(z) * 19349663u) & (kBuckets - 1);
    }

    float _cellSize = 1.0f;
    float _inverse = 1.0f;
    std::array<uint32_t, kBuckets + 1> _starts{};
    std::vector<Entry> _entries;
    std::vector<Entry> _unsorted;
};

}  // namespace Engine
