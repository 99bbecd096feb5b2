#pragma once
// The tap-fever speed factor until tap fever exists: 1 + bonus while it runs, else 1.
namespace Game::Runtime::Gameplay::Train {

class TapFeverBonusStandIn {
public:
    float SpeedFactor() const { return _active ? 1.0f + _speedBonus : 1.0f; }
    void SetActive(bool active, float speedBonus) {
        _active = active;
        _speedBonus = speedBonus;
    }

private:
    bool _active = false;
    float _speedBonus = 0.0f;
};

}  // namespace Game::Runtime::Gameplay::Train
