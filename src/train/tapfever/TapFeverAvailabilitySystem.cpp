/*
 * Counts idle time until tap fever unlocks, stores the unlock in the player prefs, and tells the
 * controller whether tap fever is available. Initialize, mode changes and the unlock itself all go
 * through Apply, so the availability rule lives in one place.
 */
#include "train/tapfever/TapFeverAvailabilitySystem.h"

#include "frame/remote/RemoteConfigService.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "train/mode/IGameModeSwitcher.h"
#include "train/tapfever/TapFeverController.h"

namespace Game::Runtime::Systems::TapFever {

using Gameplay::GameMode::GameMode;

TapFeverAvailabilitySystem::TapFeverAvailabilitySystem(Gameplay::GameMode::TapFever::TapFeverController& controller,
                                                       Gameplay::GameMode::IGameModeSwitcher& switcher)
    : _controller(controller), _switcher(switcher) {}

void TapFeverAvailabilitySystem::Initialize() {
    _unlocked = Engine::PlayerPrefs::GetInt(UnlockedKey, 0) == 1;
    _modeSubscription = _switcher.OnModeChanged.Subscribe([this](GameMode mode) { Apply(mode); });
    // The subscription reports only later changes, so the current mode is applied by hand.
    Apply(_switcher.CurrentMode());
}

void TapFeverAvailabilitySystem::Tick() { Step(Engine::Time::DeltaTime()); }

void TapFeverAvailabilitySystem::Step(float dt) {
    // Time outside idle mode or during a pause is not counted, but the sum so far is kept: 20 s
    // idle, a break, then 10 s idle unlocks.
    if (_unlocked || _switcher.CurrentMode() != GameMode::Idle || _controller.IsPaused()) return;
    _elapsed += dt;
    if (_elapsed >= UnlockDurationSeconds) Unlock();
}

void TapFeverAvailabilitySystem::Unlock() {
    _unlocked = true;
    _elapsed = UnlockDurationSeconds;
    Engine::PlayerPrefs::SetInt(UnlockedKey, 1);
    Engine::PlayerPrefs::Save();
    // Unlocking changes no mode, so without this call availability would wait for the next mode
    // change.
    Apply(_switcher.CurrentMode());
}

void TapFeverAvailabilitySystem::Apply(GameMode mode) {
    _controller.SetAvailable(Services::RemoteConfig::RemoteConfigService::TapFever && mode == GameMode::Idle && _unlocked);
}

}  // namespace Game::Runtime::Systems::TapFever
