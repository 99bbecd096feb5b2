/*
 * Places the location's progress widgets on the gameplay screen and takes them off again. Build
 * creates the component with its upgrade row, menu popup and depot label; InjectDependencies then
 * supplies the camera, info provider and container that BindStations hands to the widgets, so it
 * has to run before BindStations. Each registered widget is also kept in a member list, or behind
 * a flag for the depot label, and OnDestroy walks these to unregister them from the screen.
 */
#include "hud/windows/progress/ProgressHud.h"

#include "ui/elements/IObjectOriginInfo.h"
#include "stations/ui/ProgressionView.h"

#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/ui/RectTransform.h"
#include "stations/StationController.h"
#include "stations/StationUpgradeProvider.h"
#include "stations/progression/ProgressionTask.h"
#include "ui/elements/IObjectOriginInfo.h"
#include "stations/view/StationSignView.h"
#include "stations/view/StationView.h"
#include "hud/GameplayScreen.h"
#include "ui/look/UiLook.h"
#include "stations/ui/ProgressionView.h"
#include "stations/ui/ProgressionWidget.h"
#include "hud/windows/progress/StationMenuPopup.h"
#include "hud/windows/progress/StationMenuWidget.h"
#include "hud/windows/progress/TrainUpgradeStationWidget.h"
#include "hud/windows/progress/UpgradeStatsView.h"
#include "world/camera/MainCameraHolder.h"

namespace Game::Runtime::UI {

ProgressHud& ProgressHud::Build(GameplayScreen& screen) {
    auto* screenRect = screen.gameObject().GetComponent<Engine::Ui::RectTransform>();
    auto& root = UiLook::Fill("ProgressHud", *screenRect);
    // The upgrade row and the station menus belong to the HUD: the shop, the reward flights and the
    // windows stand over them, so they go in under the first of those.
    if (auto* fullscreen = screenRect->transform().Find("FullscreenWindows"))
        root.transform().SetSiblingIndex(fullscreen->GetSiblingIndex());
    auto& hud = root.gameObject().AddComponent<ProgressHud>();
    hud._screen = &screen;
    // The depot label is built into the screen's widget layer 1, not under the HUD root, and stays
    // unregistered until BindUpgradeStation.
    auto* layer = screen.WidgetLayer(1).gameObject().GetComponent<Engine::Ui::RectTransform>();
    hud._depotLabel = &TrainUpgradeStationWidget::Build(*layer);
    hud._upgrades = &UpgradeStatsView::Build(root);
    hud._menu = &StationMenuPopup::Build(root);
    return hud;
}

// The camera and the info provider are optional and stay null when the container has none. The
// container itself is borrowed, so it must still be alive when BindStations passes it on.
void ProgressHud::InjectDependencies(Engine::Di::Container& container) {
    if (auto* holder = container.TryResolve<Gameplay::World::MainCameraHolder>()) _camera = &holder->Camera();
    _infoProvider = container.TryResolve<IObjectOriginInfo>();
    _container = &container;
}

// Every call builds new widgets and appends them to the lists without looking for earlier ones, so
// a station should be passed once.
void ProgressHud::BindStations(const std::vector<Gameplay::Stations::StationController*>& stations) {
    auto* screen = _screen.Get();
    if (!screen) return;
    auto* layer = screen->WidgetLayer(1).gameObject().GetComponent<Engine::Ui::RectTransform>();
    // The name boards stay under every widget a player presses.
    auto* signLayer = screen->WidgetLayer(0).gameObject().GetComponent<Engine::Ui::RectTransform>();
    for (auto* station : stations) {
        if (!station) continue;
        // A station without a view gets no name boards, but its menu button is still built below.
        if (auto* view = station->View(); view && signLayer) {
            auto& sign = Gameplay::Stations::StationSignView::Build(*signLayer, "StationSign_" + station->Name());
            auto& site = Gameplay::Stations::StationSignView::Build(*signLayer, "StationSiteSign_" + station->Name(), true);
            for (auto* board : {&sign, &site}) {
                board->SetCamera(_camera);
                screen->RegisterWidget(*board);
                _signWidgets.push_back(board);
            }
            view->BindSigns(&sign, &site);
        }
        auto& menu = StationMenuWidget::Build(*layer, "StationMenuWidget_" + station->Name());
        menu.SetCamera(_camera);
        menu.Init(*station);
        screen->RegisterWidget(menu);
        _menuWidgets.push_back(&menu);
        auto* provider = station->UpgradeViewModel();
        // The build widget is for a station not bought yet: at level 0 with a current task it is
        // built, at level 1 or without a task the loop moves on. This must stay the last part of
        // the loop body, as anything after it would be skipped too.
        if (!provider || station->Level() > 0 || !provider->CurrentTask()) continue;
        auto& build = ProgressionWidget::Build(*layer, "BuildWidget_" + station->Name());
        build.SetCamera(_camera);
        // Its cost lines come from the item generator; a tap on one asks the info provider.
        if (build.View() && _container)
            build.View()->Construct(*_container);
        else if (build.View())
            build.View()->SetInfoProvider(_infoProvider);
        build.Init(station->BuyWidgetPosition());
        build.Bind(*provider->CurrentTask(), *station);
        screen->RegisterWidget(build);
        _buildWidgets.push_back(&build);
    }
}

// Repeated calls do nothing after the first. The flag also tells OnDestroy whether the label was
// ever registered.
void ProgressHud::BindUpgradeStation() {
    auto* screen = _screen.Get();
    if (!screen || _isDepotLabelBound) return;
    screen->RegisterWidget(*_depotLabel);
    _depotLabel->Init();
    _isDepotLabelBound = true;
}

void ProgressHud::InitUpgrades(Gameplay::UpgradeSystem::UpgradeManager& manager) {
    _upgrades->Init(manager, _depotLabel);
}

// When the screen handle is empty there is nothing to unregister from, so the lists are left
// alone.
void ProgressHud::OnDestroy() {
    auto* screen = _screen.Get();
    if (!screen) return;
    for (auto* widget : _menuWidgets) screen->RemoveWidget(*widget);
    for (auto* widget : _buildWidgets) screen->RemoveWidget(*widget);
    if (_depotLabel && _isDepotLabelBound) screen->RemoveWidget(*_depotLabel);
    for (auto* widget : _signWidgets) screen->RemoveWidget(*widget);
}

}  // namespace Game::Runtime::UI
