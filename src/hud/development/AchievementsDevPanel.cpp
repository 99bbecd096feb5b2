/*
 * Builds a one-row section with two cheat buttons and wires them to the player data. Build creates
 * the controls and must come before Init, which dereferences them to subscribe; Init also looks up
 * the two providers, and a press whose provider was not found does nothing.
 */
#include "hud/development/AchievementsDevPanel.h"

#include "frame/providers/LocationDataProvider.h"
#include "frame/providers/PlayerStatsDataProvider.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/di/Container.h"
#include "ui/buttons/UIButton.h"
#include "hud/development/DevPanelLook.h"

namespace Game::Runtime::Gameplay::UI::Development {

AchievementsDevPanel& AchievementsDevPanel::Build(Engine::Ui::RectTransform& parent) {
    auto& section = DevPanelLook::Section(parent, "AchievementsDevPanel", "Achievements", 1);
    auto& panel = section.gameObject().AddComponent<AchievementsDevPanel>();
    panel._addPassengersButton = &DevPanelLook::Button(section, "AddPassengers", "+50000 passengers", 0, 0.0f, 460.0f);
    // 460 wide plus a gap of 30 puts the second button at 490; it ends at 950, inside the
    // section's padded width of 968.
    panel._moveLastLoginButton = &DevPanelLook::Button(section, "MoveLastLogin", "+1 login day", 0, 490.0f, 460.0f);
    return panel;
}

void AchievementsDevPanel::Init(Engine::Di::Container& container) {
    _locations = container.TryResolve<Data::Providers::LocationDataProvider>();
    _gameDataProvider = container.TryResolve<Data::Providers::PlayerStatsDataProvider>();
    // Clearing first keeps a repeated Init from binding a button twice.
    _bindings.Clear();
    _bindings += _addPassengersButton->PressButtonEvent.Subscribe([this] {
        if (_locations) _locations->AddDeliveredPassengersRandomStation(AddedPassengers);
    });
    _bindings += _moveLastLoginButton->PressButtonEvent.Subscribe([this] {
        if (_gameDataProvider) _gameDataProvider->AddLoginDayAndSave();
    });
}

}  // namespace Game::Runtime::Gameplay::UI::Development
