#pragma once
// Facts about the machine the game runs on that the launcher needs.
#include <string>

namespace Engine {

class Host {
public:
    // The per-user data folder of the platform (created if missing); empty when there is none.
    static std::string DefaultDataDir();
    static double MonotonicSeconds();
    // Maps the game's own code into memory now, while it loads, instead of page by page at each
    // function's first call (a frame of play that first runs a window's or a quest's code would
    // stop on those faults). A no-op where the system cannot.
    static void MapCodeNow();
};

}  // namespace Engine
