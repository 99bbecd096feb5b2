/*
 * Opening, answering and closing all meet in two members here: _window and _choice. Both Show
 * methods go through Open, which waits for the window, stores it and sets _choice to watch it,
 * then they fill the window and bind its two buttons to ClickMultiply and ClickNoThanks. Those
 * clicks answer _choice, which is what WaitForAction hands to the flow. HideNewLevel drops both
 * before it closes the window.
 */
#include "hud/presenters/LevelUpPresentation.h"

#include "stations/StationController.h"
#include "ui/windows/WindowManager.h"
#include "hud/windows/flow/LevelUpWindow.h"

namespace Game::Runtime::UI {

Engine::Task<LevelUpWindow*> LevelUpPresentation::Open() {
    auto* window = co_await _windowManager.OpenWindowAsync<LevelUpWindow>(/*isPriority=*/true, _scope.Token());
    _window = window;
    _choice.Watch(*window);
    co_return window;
}

Engine::Task<void> LevelUpPresentation::ShowNewLevelStations(int32_t level, Rewards rewards,
                                                             std::vector<Gameplay::Stations::StationController*> nextStations,
                                                             int32_t multiplier, int32_t gemsPrice) {
    std::vector<LevelUpWindow::StationData> stations;
    // Names and resource types are read before the first wait, so the station pointers are not
    // used once the opening suspends. Null stations are skipped: three pointers with one null give
    // two rows.
    for (auto* station : nextStations)
        if (station) stations.push_back({station->ResourcesProduce().Type, station->Name()});
    auto* window = co_await Open();
    window->PostInit(LevelUpWindow::StationsData(level, std::move(rewards), std::move(stations), multiplier, gemsPrice),
                     [this] { ClickMultiply(); }, [this] { ClickNoThanks(); });
}

Engine::Task<void> LevelUpPresentation::ShowNewLevelNextLocation(int32_t level, Rewards rewards,
                                                                 Data::Configs::SpriteRef preview, Data::LocationID id,
                                                                 int32_t multiplier, int32_t gemsPrice) {
    auto* window = co_await Open();
    window->PostInit(LevelUpWindow::LocationData(level, std::move(rewards), std::move(preview), id, multiplier, gemsPrice),
                     [this] { ClickMultiply(); }, [this] { ClickNoThanks(); });
}

void LevelUpPresentation::HideNewLevel() {
    // The choice and the pointer are let go before the close is asked for, so From already gives
    // the zero vector while the window goes away.
    _choice.Forget();
    _window = nullptr;
    _windowManager.TryCloseWindow<LevelUpWindow>();
}

glm::vec3 LevelUpPresentation::From() const { return _window ? _window->RewardPosition() : glm::vec3(0.0f); }

}  // namespace Game::Runtime::UI
