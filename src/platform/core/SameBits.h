#pragma once
// The very same bits: a kept answer is used again only for the very inputs it was worked out from
// (a NaN is never the same as itself, and -0 is not +0).
#include <cstring>
#include <type_traits>

namespace Engine {

template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace Engine
