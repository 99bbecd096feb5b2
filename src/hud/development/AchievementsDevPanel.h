/*
 * Declares a panel whose buttons are set by Build and whose data providers are set by Init, so the
 * object is ready for use after both have run.
 */
#pragma once
// Player statistics cheats: fifty thousand delivered passengers, one more login day.
#include "hud/development/DevPanelBase.h"

namespace Engine::Ui {
class RectTransform;
}
namespace Game::Runtime::Data::Providers {
class LocationDataProvider;
class PlayerStatsDataProvider;
}  // namespace Game::Runtime::Data::Providers
namespace Game::Runtime::UI {
class UIButton;
}

namespace Game::Runtime::Gameplay::UI::Development {

class AchievementsDevPanel final : public DevPanelBase {
public:
    static constexpr int AddedPassengers = 50000;
    static AchievementsDevPanel& Build(Engine::Ui::RectTransform& parent);
    void Init(Engine::Di::Container& container) override;

    // Null until Build; Init subscribes to both buttons without a check.
    Runtime::UI::UIButton* _addPassengersButton = nullptr;
    Runtime::UI::UIButton* _moveLastLoginButton = nullptr;

private:
    // Plain pointers that may stay null after Init, so the press handlers test them.
    Data::Providers::LocationDataProvider* _locations = nullptr;
    Data::Providers::PlayerStatsDataProvider* _gameDataProvider = nullptr;
};

}  // namespace Game::Runtime::Gameplay::UI::Development
