#pragma once
// Decimal texts of numbers for counters that refresh every frame. Texts this short live inside
// the string itself, so asking every frame allocates nothing and no cache is needed.
#include <string>

namespace Game::Runtime::Util {

class IntStringPool {
public:
    static std::string Get(int value) { return std::to_string(value); }
};

}  // namespace Game::Runtime::Util
