/*
 * Turns the controller's active state and the delivery mode into bonus values, computed on each
 * call so that no stale bonus is kept.
 */
#include "train/tapfever/TapFeverBonusProvider.h"

#include "frame/config/MainConfig.h"
#include "platform/di/Container.h"
#include "train/mode/IDeliveryModeProvider.h"
#include "train/tapfever/TapFeverController.h"

namespace Game::Runtime::Gameplay::GameMode::TapFever {

TapFeverBonusProvider::TapFeverBonusProvider(TapFeverController& controller, const Data::Configs::MainConfig& config,
                                             Engine::Di::Container& container)
    : _controller(controller), _config(config.TapFeverConfig), _container(container) {}

// The configured value is a fraction added to 1: 0.5 gives a factor of 1.5, and an inactive fever
// gives the neutral 1.
float TapFeverBonusProvider::SpeedBonus() const { return _controller.IsActive() ? 1.0f + _config.SpeedBonus : 1.0f; }

bool TapFeverBonusProvider::IsMagnetActive() const {
    // A failed lookup leaves the pointer null, so the next call tries again; a found provider is
    // kept.
    if (!_delivery) _delivery = _container.TryResolve<IDeliveryModeProvider>();
    return _delivery && _delivery->ActiveDeliveryType() == DeliveryType::Suction;
}

float TapFeverBonusProvider::BoardingBonus() const {
    // Suction delivery cancels the boarding bonus but leaves the speed bonus alone.
    return _controller.IsActive() && !IsMagnetActive() ? _config.BoardingBonus : 0.0f;
}

}  // namespace Game::Runtime::Gameplay::GameMode::TapFever
