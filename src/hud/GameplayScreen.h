#pragma once
// The main HUD screen and the hub through which the game reaches the HUD: its panels, the registry
// of world widgets (placed once per frame after all movement, in three layers), the windows root,
// the settings button and the button bar, and the element groups of the screen's modes.
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "ui/windows/BaseHudScreen.h"
#include "ui/windows/IWindowsHost.h"
#include "ui/widgets/IWorldWidgetRegistry.h"
#include "shared/pools/UniversalPoolGO.h"
#include "stations/units/IActorView.h"
#include "stations/units/views/UnitSmileWidget.h"
#include "stations/ui/ProgressionWidgetPool.h"
#include "hud/ShowHideElementsProvider.h"
#include "train/ITrainHud.h"
#include "customization/IDepotWindowHost.h"

#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <vector>

namespace Engine {
class Transform;
namespace Ui {
class Button;
}
namespace Di {
class Container;
}
}  // namespace Engine
namespace Game::Runtime::Services::Items {
class ItemGenerator;
}

namespace Game::Runtime::Gameplay::Player::View {
class PlayerStatsViewPanel;
}
namespace Game::Runtime::Gameplay::Train::View {
class TrainStatsViewPanel;
}
namespace Game::Runtime::Gameplay::Quests {
class BaseCutsceneProgressView;
class MainQuestRunner;
class QuestZoneWidget;
}
namespace Game::Runtime::Gameplay::Train {
class TrainNavigator;
class TrainNavigationViewPanel;
}
namespace Game::Runtime::Gameplay::Stations {
class ProgressionTask;
class StationController;
}  // namespace Game::Runtime::Gameplay::Stations


namespace Game::Runtime::UI {

class AdsButtonHolder;
class ProgressHud;
class RailwayDeadEndWidget;
class LocationExitWidget;

class HudButtonsController;
class NoConnectionOverlay;
class IUpdatableWidget;
class LocationProgressView;
class ResourcesStatsViewPanel;
class RewardAnimationProvider;
class StationLevelUpPanelNew;
class GameQuestPanel;
class ProgressionWidget;
class QuestAreaWidget;
class ShopWindow;
class CustomizationWindow;
class CustomizationOpenButton;
class StationInfoTextWidget;
class UIButton;

class GameplayScreen final : public BaseHudScreen, public IWorldWidgetRegistry, public IWindowsHost,
                             public Gameplay::Train::ITrainHud, public Gameplay::Customization::IDepotWindowHost {
public:
    // The scene's parts, set when the HUD is built.
    struct Parts {
        Engine::Transform* WidgetsLayer0 = nullptr;
        Engine::Transform* WidgetsLayer1 = nullptr;
        Engine::Transform* WidgetsLayer2 = nullptr;
        Engine::Transform* WindowsRoot = nullptr;
        Engine::Transform* NitroRoot = nullptr;
        UIButton* SettingsButton = nullptr;
        UIButton* ShopButton = nullptr;
        ShopWindow* Shop = nullptr;
        CustomizationWindow* Customization = nullptr;
        CustomizationOpenButton* CustomizationButton = nullptr;
        HudButtonsController* HudButtons = nullptr;
        QuestAreaWidget* QuestArea = nullptr;
        GameQuestPanel* QuestPanel = nullptr;
        StationInfoTextWidget* StationInfoText = nullptr;
        Gameplay::Player::View::PlayerStatsViewPanel* PlayerStats = nullptr;
        Gameplay::Train::View::TrainStatsViewPanel* TrainStats = nullptr;
        Gameplay::Train::TrainNavigationViewPanel* NavigationPanel = nullptr;
        ResourcesStatsViewPanel* Resources = nullptr;
        RewardAnimationProvider* RewardProvider = nullptr;
        LocationProgressView* LocationProgress = nullptr;
        StationLevelUpPanelNew* StationLevelUp = nullptr;
        UI::NoConnectionOverlay* NoConnectionOverlay = nullptr;
        AdsButtonHolder* AdsButtons = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    ShowHideElementsProvider& ElementGroups() { return _showHideElementsProvider; }

    void Construct(Services::Items::ItemGenerator* itemGenerator, Engine::Di::Container& diContainer);
    void InjectDependencies(Engine::Di::Container& container) override;

    void Init() override;
    void Clear() override;

    void ShowMainUI() override { _showHideElementsProvider.ShowMainUI(); }
    void ShowOverviewMapUI() override { _showHideElementsProvider.ShowOverviewMapUI(); }
    void ShowQuestOverviewMapUI() { _showHideElementsProvider.ShowQuestOverviewMapUI(); }
    void ShowEventQuestUI() { _showHideElementsProvider.ShowEventQuestUI(); }

    // An incident's progress view goes under the quest panel's place for it; once it is there the
    // screen switches to its event-quest elements until the view is reclaimed.
    Engine::Transform* CutsceneProgressViewRoot() const;
    void HoldCutsceneProgressView(Gameplay::Quests::BaseCutsceneProgressView& view);

    // The widget registry. Widgets stay until they are removed (quest zones, actors) or the scene ends.
    void RegisterWidget(IUpdatableWidget& widget) override;
    void RemoveWidget(IUpdatableWidget& widget) override;
    size_t WidgetCount() const { return _widgets.size(); }
    void BindQuestWidget();
    // An order's zone icon and a quest actor's status widget: adopted into their widget layers
    // (1 and 2) and placed until they are reclaimed.
    void BindQuestZoneWidget(Gameplay::Quests::QuestZoneWidget& widget);
    void BindActorUnitView(Gameplay::Units::IActorView& view);
    // A build task's widget hovering at `position` (a line's dead end), shown at once and kept
    // registered for the scene.
    ProgressionWidget& BindProgressionWidget(Gameplay::Stations::ProgressionTask& task, const glm::vec3& position);
    // Its quest is cleared: the widget waits for the next branch's unlock.
    void ReleaseProgressionWidget(ProgressionWidget& widget);
    // The distance to the next station over the world, in the station widgets' layer.
    void BindNavigationDistanceWidget(Gameplay::Train::TrainNavigator& navigator) override;
    // One level label over each buffer stop of a line not open yet.
    void BindRailwayDeadEndWidgets();
    const std::vector<RailwayDeadEndWidget*>& DeadEndWidgets() const { return _deadEndWidgets; }
    const std::vector<LocationExitWidget*>& ExitWidgets() const { return _exitWidgets; }
    // The upgrade-station quest's hand: on the station's menu widget once bought, on its buy widget
    // before; hiding also takes it off the station menu's run button. A station without widgets is skipped.
    void ShowStationWidgetHand(Gameplay::Stations::StationController& station);
    void HideStationWidgetHand(Gameplay::Stations::StationController& station);
    // The station toast follows every station's purchase and upgrades.
    void BindStationLevelUpToasts(const std::vector<Gameplay::Stations::StationController*>& stations);
    // Emotion icons over units: at most three at a time, a fourth request is dropped.
    static constexpr size_t MaxEmotionIcons = 3;
    void ShowUnitEmotion(Gameplay::Units::UnitEmotionType type, Engine::Transform& target, const glm::vec3& offset);
    // The icon already over the target changes its face; without one nothing happens.
    void TryReplaceEmotion(Gameplay::Units::UnitEmotionType type, Engine::Transform& target);
    const std::vector<Gameplay::Units::UnitSmileWidget*>& ShownEmotions() const { return _smiles; }
    // Places every registered widget over its world point (once per frame, after movement).
    void PlaceWidgets();
    // A dead end's level pill steps back while a HUD button stands over it.
    void KeepDeadEndsClearOfButtons();

    void OpenSettings();
    // The HUD shop button: the shop opened from the game screen.
    void OpenShop();
    ShopWindow* Shop() const { return _parts.Shop; }
    UIButton* ShopButton() const { return _parts.ShopButton; }
    // The depot window and its HUD button.
    CustomizationWindow* Customization() const override { return _parts.Customization; }
    CustomizationOpenButton* CustomizationButton() const { return _parts.CustomizationButton; }

    // The first active component of type T in the screen's hierarchy.
    template <class T>
    T* GetChildUIElement() const {
        return gameObject().GetComponentInChildren<T>(false);
    }

    Engine::Transform& WidgetLayer_0() const;
    Engine::Transform& WidgetLayer(int layer) const override;
    Engine::Transform& WindowsRoot() const override;
    bool IsHostShown() const override { return IsActive(); }
    Engine::Transform& NitroRoot() const;
    HudButtonsController* HudButtons() const { return _parts.HudButtons; }
    QuestAreaWidget* QuestArea() const { return _parts.QuestArea; }
    GameQuestPanel* QuestPanel() const { return _parts.QuestPanel; }
    // The main quest runner hands itself to the quest panel's cards here.
    void BindMainQuestDataWithView(Gameplay::Quests::MainQuestRunner& runner);
    StationInfoTextWidget* StationInfoText() const { return _parts.StationInfoText; }
    UIButton* SettingsButton() const { return _parts.SettingsButton; }
    UI::NoConnectionOverlay* NoConnectionOverlay() const { return _parts.NoConnectionOverlay; }
    // The column of ad buttons under the resource counters.
    AdsButtonHolder* AdsButtons() const { return _parts.AdsButtons; }
    Gameplay::Player::View::PlayerStatsViewPanel* PlayerStats() const { return _parts.PlayerStats; }
    Gameplay::Train::View::TrainStatsViewPanel* TrainStats() const { return _parts.TrainStats; }
    Gameplay::Train::TrainNavigationViewPanel* NavigationPanel() const { return _parts.NavigationPanel; }
    UI::ResourcesStatsViewPanel* ResourcesStatsViewPanel() const { return _parts.Resources; }
    RewardAnimationProvider* RewardProvider() const { return _parts.RewardProvider; }
    UI::LocationProgressView* LocationProgressView() const { return _parts.LocationProgress; }
    StationLevelUpPanelNew* StationLevelUpPanel() const { return _parts.StationLevelUp; }

    // What the train asks of the screen.
    Gameplay::Train::IDirectionControl* DirectionSwitch() const override;
    Gameplay::Train::ISelectPathPanel* JunctionPanel() const override;
    void ShowScreen() override { Show(); }
    void HideScreen() override { Hide(); }
    Gameplay::Train::IGameModeButtons* ModeButtons() const override;
    bool IsShopOpen() const override;
    bool IsDepotOpen() const override;
    Gameplay::GameMode::TapFever::ITapFeverEnergyIndicator* TapFeverEnergyIndicator() const override;

    ~GameplayScreen() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Called from the view's own reclaim event; the subscription goes with the next view.
    void OnReclaimQuestCutsceneProgressView();
    Parts _parts;
    Services::Items::ItemGenerator* _itemGenerator = nullptr;
    Engine::Di::Container* _diContainer = nullptr;
    std::vector<IUpdatableWidget*> _widgets;
    void RemoveQuestZoneWidget(Gameplay::Quests::QuestZoneWidget& widget);
    void RemoveActorWidget(Gameplay::Units::IActorView& view);
    std::map<const void*, Engine::Subscription> _reclaimSubscriptions;
    std::vector<RailwayDeadEndWidget*> _deadEndWidgets;
    std::vector<Engine::Handle<Engine::Ui::Button>> _hudButtons;  // gathered again now and then
    std::vector<glm::vec4> _hudButtonRects;                       // their screen rects, as gathered
    int64_t _hudButtonsFrame = -1;
    std::vector<LocationExitWidget*> _exitWidgets;
    // The dead ends' build widgets, made behind the loading screen: as many as the branch with the
    // most dead ends needs, with the cost lines of the costliest unlock.
    ProgressionWidget& MakeBranchBuildWidget();
    void PrepareBranchBuildWidgets();
    std::unique_ptr<ProgressionWidgetPool> _branchBuildWidgets;
    // The station widgets' panel, looked up once: a quest's start asks for it, and a search of
    // the whole screen in that frame stalls it.
    ProgressHud* StationWidgetsHud();
    Engine::Handle<ProgressHud> _progressHud;
    void OnSmileHide(Gameplay::Units::UnitSmileWidget& widget);
    std::vector<Gameplay::Units::UnitSmileWidget*> _smiles;
    std::vector<Engine::Subscription> _smileSubscriptions;
    std::unique_ptr<Services::ObjectPool::UniversalPoolGO<Gameplay::Units::UnitSmileWidget>> _smilePool;
    bool _smilePoolFailed = false;
    ShowHideElementsProvider _showHideElementsProvider;
    Engine::Subscription _settingsSubscription;
    Engine::Subscription _cutsceneProgressReclaim;
    Engine::Subscription _shopSubscription;
    Engine::Subscription _resourcesEndSubscription;
    std::vector<Engine::Subscription> _stationSubscriptions;
    int _placementHook = 0;
    int _followHook = 0;
    void PlaceWidgets(bool followsOverFrames);
};

}  // namespace Game::Runtime::UI
