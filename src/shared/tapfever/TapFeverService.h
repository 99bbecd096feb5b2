#pragma once
// The tap-fever energy: a plain store that never goes below 0. The tap-fever system owns the
// rules (full at start, drain and refill rates, the upper limit) and writes here every frame.
namespace Game::App::Scripts::Runtime::Services::TapFever {

class TapFeverService final {
public:
    float Energy() const { return _energy; }
    void SetEnergy(float value);
    // Values of 0 or less are ignored: a negative amount never works the other way round.
    void AddEnergy(float value);
    void RemoveEnergy(float value);

private:
    float _energy = 0.0f;
};

}  // namespace Game::App::Scripts::Runtime::Services::TapFever
