#pragma once
// Random picks and shuffles over collections. Picks come from the game's one seedable random
// source, so seeded runs pick alike.
#include "platform/core/Random.h"

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace Game::Runtime::Util::Extensions {

class CollectionExtension {
public:
    // An index uniform in [0, count); 0 for an empty collection.
    template <class C>
    static int32_t RandomIndex(const C& items) {
        const auto count = static_cast<int32_t>(std::size(items));
        return count > 0 ? Engine::Random::Range(0, count) : 0;
    }

    // Picking from nothing is a caller's mistake: callers pick only from non-empty collections.
    template <class C>
    static auto& RandomElement(C& items) {
        const auto count = static_cast<int32_t>(std::size(items));
        if (count == 0) throw std::out_of_range("RandomElement of an empty collection");
        return *std::next(std::begin(items), Engine::Random::Range(0, count));
    }

    // Every order equally likely (Fisher-Yates from the back).
    template <class C>
    static void Shuffle(C& items) {
        auto n = static_cast<int32_t>(std::size(items));
        while (n > 1) {
            const int32_t k = Engine::Random::Range(0, n);
            --n;
            using std::swap;
            swap(items[static_cast<size_t>(k)], items[static_cast<size_t>(n)]);
        }
    }
};

}  // namespace Game::Runtime::Util::Extensions
