#pragma once
// Stand-in for the welcome of a new location until the real one exists: no window to show.
namespace Game::Runtime::Systems {

class LocationWelcomeService final {
public:
    void TryShowWelcome() { ++_shownCount; }
    int ShownCount() const { return _shownCount; }

private:
    int _shownCount = 0;
};

}  // namespace Game::Runtime::Systems
