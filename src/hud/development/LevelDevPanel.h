#pragma once
// Location, balance and wallet cheats: travel to any location (in any loop of the chain), to the
// next one, reload under another balance group, and add coins, resources or gems.
#include "hud/development/DevPanelBase.h"

#include <optional>
#include <string>

namespace Engine::Ui {
class Dropdown;
class InputField;
class RectTransform;
class Toggle;
}  // namespace Engine::Ui
namespace Engine::Di {
class Container;
}
namespace Game::Runtime::UI {
class UIButton;
}
namespace Game::Runtime::Data::Providers {
class LocationDataProvider;
class TrainStatsDataProvider;
}  // namespace Game::Runtime::Data::Providers
namespace Game::Runtime::Services::Economy {
class CurrencyService;
}
namespace Game::Runtime::Gameplay::World {
class MapController;
}

namespace Game::Runtime::Gameplay::UI::Development {

class LevelDevPanel final : public DevPanelBase {
public:
    static LevelDevPanel& Build(Engine::Ui::RectTransform& parent);
    void Init(Engine::Di::Container& container) override;
    void OnOpen() override;

    // The absolute index the level button travels to: the chosen location in the typed loop.
    static int32_t TargetIndex(int32_t chosen, const std::string& loopText, int32_t mapsCount);
    // A whole number typed in a field, if the whole text is one.
    static std::optional<int32_t> ParseAmount(const std::string& text);

    Runtime::UI::UIButton* _nextLvlButton = nullptr;
    Engine::Ui::Dropdown* _lvlDropdown = nullptr;
    Engine::Ui::InputField* _loopInputField = nullptr;
    Runtime::UI::UIButton* _goNextLocationButton = nullptr;
    Engine::Ui::Toggle* _balanceToggle = nullptr;
    Runtime::UI::UIButton* _balanceButton = nullptr;
    Engine::Ui::Dropdown* _balanceDropdown = nullptr;
    Runtime::UI::UIButton* _addMoneyButton = nullptr;
    Engine::Ui::InputField* _moneyInputField = nullptr;
    Runtime::UI::UIButton* _addResourcesButton = nullptr;
    Engine::Ui::InputField* _addResourcesInputField = nullptr;
    Runtime::UI::UIButton* _addGemsButton = nullptr;
    Engine::Ui::InputField* _addGemsInputField = nullptr;

private:
    void Leave(int32_t absoluteIndex);
    void AddMoney();
    void AddResources();
    void AddGems();

    Engine::Di::Container* _diContainer = nullptr;
    World::MapController* _mapController = nullptr;
    Data::Providers::LocationDataProvider* _locations = nullptr;
    Data::Providers::TrainStatsDataProvider* _trainStats = nullptr;
    Services::Economy::CurrencyService* _currency = nullptr;
    int32_t _nextLevelIndex = 0;
    int32_t _balanceIndex = 0;
    int32_t _mapsCount = 1;
};

}  // namespace Game::Runtime::Gameplay::UI::Development
