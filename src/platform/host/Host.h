#pragma once
// Facts about the machine the game runs on that the launcher needs.
#include <string>

namespace Engine {

class Host {
public:
    // The per-user data folder of the platform (created if missing); empty when there is none.
    static std::string DefaultDataDir();
    static double MonotonicSeconds();
};

}  // namespace Engine
