/*
 * Mirrors the meter and the controller's state onto the HUD's energy ring. Initialize subscribes
 * to both sources and then pushes the current values, since the events only report later changes.
 * Fill and colour go through UpdateFill, so they stay in step.
 */
#include "train/tapfever/TapFeverEnergyIndicatorPresenter.h"

#include "frame/config/MainConfig.h"
#include "train/tapfever/TapFeverController.h"
#include "train/tapfever/TapFeverSystem.h"
#include "train/tapfever/ITapFeverEnergyIndicator.h"

namespace Game::Runtime::Gameplay::GameMode::TapFever {

TapFeverEnergyIndicatorPresenter::TapFeverEnergyIndicatorPresenter(Train::ITrainHud& gameplayScreen,
                                                                   TapFeverController& controller,
                                                                   Systems::TapFever::TapFeverSystem& system,
                                                                   const Data::Configs::MainConfig& config)
    : _view(gameplayScreen.TapFeverEnergyIndicator()), _controller(controller), _system(system), _config(config.TapFeverConfig) {}

void TapFeverEnergyIndicatorPresenter::Initialize() {
    // Without a ring nothing is subscribed, which is why the handlers and UpdateFill use _view
    // unchecked.
    if (!_view) return;
    _subscriptions += _controller.AvailabilityChanged.Subscribe([this](bool available) { OnAvailabilityChanged(available); });
    _subscriptions += _system.NormalizedEnergyChanged.Subscribe([this](float n) { UpdateFill(n); });
    _subscriptions += _controller.DrainingChanged.Subscribe([this](bool draining) {
        if (draining)
            _view->PlaySuction();
        else
            _view->StopSuction();
    });
    _subscriptions += _system.BecameFull.Subscribe([this] {
        // The meter also refills while tap fever is unavailable, so the punch is held back when
        // the ring is hidden.
        if (_controller.IsAvailable()) _view->PlayFullPunch();
    });
    _subscriptions += _system.BecameEmpty.Subscribe([this] {
        if (_controller.IsAvailable()) _view->PlayEmptyPunch();
    });
    _view->SetVisible(_controller.IsAvailable());
    UpdateFill(_system.Normalized());
}

void TapFeverEnergyIndicatorPresenter::UpdateFill(float normalized) {
    _view->SetFill(normalized);
    _view->SetColor(_config.GetColorBaseOnValue(normalized));
}

void TapFeverEnergyIndicatorPresenter::OnAvailabilityChanged(bool available) {
    _view->SetVisible(available);
    // Showing the ring again refreshes its fill and colour from the meter, so it does not depend
    // on the next energy event.
    if (available) UpdateFill(_system.Normalized());
}

}  // namespace Game::Runtime::Gameplay::GameMode::TapFever
