#pragma once
// Stand-in for the offline earnings until the real flow exists: nothing is paid for absence.
namespace Game::Runtime::Systems {

class OfflineEarningsSystem final {
public:
    void ShowOfflineEarnings() { ++_shownCount; }
    int ShownCount() const { return _shownCount; }

private:
    int _shownCount = 0;
};

}  // namespace Game::Runtime::Systems
