#pragma once
// The HUD parts of the location's progress, laid under the gameplay screen: the upgrade row of
// the depots with the depot label, the station upgrade menu, and per station its build widget
// (while it is not bought) and its menu button.
#include "platform/core/Component.h"

#include <vector>

namespace Engine {
class Camera;
}
namespace Game::Runtime::Gameplay::Stations {
class StationController;
class StationSignView;
}
namespace Game::Runtime::Gameplay::UpgradeSystem {
class UpgradeManager;
}

namespace Game::Runtime::UI {

class GameplayScreen;
class IObjectOriginInfo;
class ProgressionWidget;
class StationMenuPopup;
class StationMenuWidget;
class TrainUpgradeStationWidget;
class UpgradeStatsView;

class ProgressHud final : public Engine::Component {
public:
    static ProgressHud& Build(GameplayScreen& screen);

    void InjectDependencies(Engine::Di::Container& container) override;
    void BindStations(const std::vector<Gameplay::Stations::StationController*>& stations);
    // The depot label joins the placed widgets once the world has its depots.
    void BindUpgradeStation();
    void InitUpgrades(Gameplay::UpgradeSystem::UpgradeManager& manager);

    UpgradeStatsView& Upgrades() const { return *_upgrades; }
    TrainUpgradeStationWidget& DepotLabel() const { return *_depotLabel; }
    StationMenuPopup& Menu() const { return *_menu; }
    const std::vector<StationMenuWidget*>& MenuWidgets() const { return _menuWidgets; }
    const std::vector<ProgressionWidget*>& BuildWidgets() const { return _buildWidgets; }
    const std::vector<Gameplay::Stations::StationSignView*>& SignWidgets() const { return _signWidgets; }

protected:
    void OnDestroy() override;

private:
    Engine::Handle<GameplayScreen> _screen;
    Engine::Camera* _camera = nullptr;
    IObjectOriginInfo* _infoProvider = nullptr;
    Engine::Di::Container* _container = nullptr;
    UpgradeStatsView* _upgrades = nullptr;
    TrainUpgradeStationWidget* _depotLabel = nullptr;
    bool _isDepotLabelBound = false;
    StationMenuPopup* _menu = nullptr;
    std::vector<StationMenuWidget*> _menuWidgets;
    std::vector<ProgressionWidget*> _buildWidgets;
    std::vector<Gameplay::Stations::StationSignView*> _signWidgets;
};

}  // namespace Game::Runtime::UI
