#pragma once
// The economy's places on the HUD, read from the gameplay screen the HUD builder made.
#include "economy/ui/IEconomyHudPlaces.h"

namespace Game::Runtime::UI {

class GameplayScreen;

class EconomyHudPlaces final : public Services::Economy::IEconomyHudPlaces {
public:
    explicit EconomyHudPlaces(GameplayScreen& screen) : _screen(screen) {}

    AdsButtonHolder* AdsButtons() const override;
    Engine::Ui::RectTransform* ScreenRect() const override;
    TimeWarpButtonView* TimeWarpButton() const override;

private:
    GameplayScreen& _screen;
};

}  // namespace Game::Runtime::UI
