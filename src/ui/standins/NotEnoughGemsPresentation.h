#pragma once
// Stand-in for the not-enough-gems window until the window framework exists: remembers how often
// the window was asked for.
#include <cstdint>

namespace Game::Runtime::UI {

class NotEnoughGemsPresentation final {
public:
    // Opens the window as a priority request without waiting.
    void Show() { ++_shownCount; }
    int32_t ShownCount() const { return _shownCount; }

private:
    int32_t _shownCount = 0;
};

}  // namespace Game::Runtime::UI
