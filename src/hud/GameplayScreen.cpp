/*
 * Connects the HUD's panels to the game and keeps world-anchored widgets over their targets.
 * Injection and the scene's parts come first, then Init subscribes the buttons, builds the
 * dead-end and gate widgets and ends on the main element group. From then on two frame hooks call
 * OnUpdate on what the shared widget list holds, one pass for widgets that follow over frames and
 * one for the rest. Quest zones, actors, build tasks and the navigator join that list through the
 * Bind methods, while emotion icons live in a list of their own. Missing parts or services are
 * mostly skipped, so a partly built HUD still starts.
 */
#include "hud/GameplayScreen.h"

#include "hud/windows/progress/ProgressHud.h"
#include "hud/windows/progress/StationMenuPopup.h"
#include "hud/windows/progress/StationMenuWidget.h"

#include "economy/ui/ads/AdsButtonHolder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "flow/ui/LocationExitWidget.h"
#include "world/exit/LocationExitManager.h"
#include "hud/path/RailwayDeadEndWidget.h"
#include "world/map/MapController.h"
#include "world/rail/PathManager.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "shared/factories/ItemGenerator.h"
#include "ui/buttons/UIButton.h"
#include "ui/widgets/IUpdatableWidget.h"
#include "hud/QuestAreaWidget.h"
#include "hud/StationInfoTextWidget.h"
#include "hud/windows/SettingsPanel.h"
#include "economy/ui/shop/ShopWindow.h"
#include "ui/windows/WindowManager.h"
#include "hud/windows/online/NoConnectionOverlay.h"
#include "stations/ui/ProgressionView.h"
#include "stations/ui/ProgressionWidget.h"
#include "stations/ui/ProgressionWidgetPool.h"
#include "frame/providers/GameDataProvider.h"
#include "quests/ui/GameQuestPanel.h"
#include "quests/ui/MainQuestScreenViewContainer.h"
#include "world/camera/MainCameraHolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "train/player/PlayerStatsViewPanel.h"
#include "hud/TrainStatsViewPanel.h"
#include "train/navigation/TrainNavigationDistanceWidget.h"
#include "train/navigation/TrainNavigationViewPanel.h"
#include "hud/UnitsCounter.h"
#include "hud/ResourcesStatsViewPanel.h"
#include "hud/StationLevelUpPanelNew.h"
#include "stations/StationController.h"
#include "ui/rewardfly/RewardAnimationProvider.h"
#include "ui/rewardfly/UIRewardTarget.h"
#include "shared/factories/Factory.h"
#include "shared/pools/UniversalPoolGO.h"
#include "stations/units/views/ActorInfoWidget.h"
#include "stations/units/views/UnitSmileWidget.h"
#include "quests/ui/QuestZoneWidget.h"
#include "frame/config/MainConfig.h"
#include "customization/ui/CustomizationWindow.h"
#include "hud/HudButtonsController.h"
#include "hud/direction/DirectionControl.h"
#include "hud/idle/TapFeverEnergyIndicatorView.h"
#include "hud/path/SelectPathViewPanel.h"
// Last: it opens a UI namespace inside the gameplay one, which would shadow the framework's for the headers above.
#include "quests/events/BaseCutsceneProgressView.h"

#include <algorithm>

namespace Game::Runtime::UI {

void GameplayScreen::Construct(Services::Items::ItemGenerator* itemGenerator, Engine::Di::Container& diContainer) {
    _itemGenerator = itemGenerator;
    _diContainer = &diContainer;
}

// The item generator may resolve to null; the dead-end binding then makes no level labels. The
// container is kept as a pointer because pools, cameras and windows are resolved later, when they
// are first needed.
void GameplayScreen::InjectDependencies(Engine::Di::Container& container) {
    Construct(container.TryResolve<Services::Items::ItemGenerator>(), container);
}

void GameplayScreen::Awake() {
    // Before the UI's own layout, so widgets drawn this frame stand where their targets are now.
    Engine::Handle<GameplayScreen> self(this);
    // The hooks hold a handle rather than a bare this, so a call that comes after the screen is
    // gone finds null and does nothing. An inactive screen skips its placement too.
    _placementHook = Engine::Ui::UiSystem::AddPlacement(
        [self] {
            if (auto* screen = self.Get(); screen && screen->gameObject().ActiveInHierarchy()) screen->PlaceWidgets(false);
        },
        -10);
    // The second hook serves the widgets whose FollowsOverFrames() is true. Each widget answers to
    // one of the two passes, so it is not updated twice in a frame.
    _followHook = Engine::FrameLoop::AddHook(
        Engine::FramePhase::UiLayout,
        [self] {
            if (auto* screen = self.Get(); screen && screen->gameObject().ActiveInHierarchy()) screen->PlaceWidgets(true);
        },
        -10);
}

void GameplayScreen::OnDestroy() {
    // Zero stands for a hook that was not added, so a screen destroyed before Awake removes
    // nothing.
    if (_placementHook) Engine::Ui::UiSystem::RemovePlacement(_placementHook);
    if (_followHook) Engine::FrameLoop::RemoveHook(_followHook);
    _placementHook = _followHook = 0;
    _showHideElementsProvider.Dispose();
}

// Expects the parts and the container to be set already. Meant to run once: a repeat would
// register the station info text and the units counter a second time, and they would then be
// updated twice per pass.
void GameplayScreen::Init() {
    if (auto* stats = _parts.PlayerStats) stats->Init(_parts.Shop);
    if (auto* provider = _parts.RewardProvider) {
        auto* factory = _diContainer ? _diContainer->TryResolve<Services::Factories::Factory>() : nullptr;
        // The true argument takes in inactive reward targets as well, so a counter hidden at start
        // can still receive flying rewards later.
        provider->Init(factory, gameObject().GetComponentsInChildren<UIRewardTarget>(true), _parts.Resources);
    }
    // The subscription is kept in a member because the handler captures this; it must not outlive
    // the screen.
    if (_parts.SettingsButton)
        _settingsSubscription = _parts.SettingsButton->PressButtonEvent.Subscribe([this] { OpenSettings(); });
    if (auto* info = _parts.StationInfoText) {
        RegisterWidget(*info);
        info->HideImmediate();
    }
    if (auto* overlay = _parts.NoConnectionOverlay) overlay->Init();
    if (auto* train = _parts.TrainStats; train && train->UnitsCounter()) RegisterWidget(*train->UnitsCounter());
    if (_parts.ShopButton) _shopSubscription = _parts.ShopButton->PressButtonEvent.Subscribe([this] { OpenShop(); });
    // The ad-button column keeps its distance below the resource counters.
    if (auto* holder = _parts.AdsButtons; holder && _parts.Resources)
        _resourcesEndSubscription = _parts.Resources->OnListEndPositionChanged.Subscribe(
            [holder](glm::vec3 position) { holder->OnUpElementMoved(position); });
    BindRailwayDeadEndWidgets();
    PrepareBranchBuildWidgets();
    // Found behind the loading screen, not by the first quest that points at a station.
    StationWidgetsHud();
    // Comes last, once the widgets and subscriptions above are in place, and sets the element
    // group the screen starts with.
    ShowMainUI();
}

void GameplayScreen::BindRailwayDeadEndWidgets() {
    auto* map = _diContainer ? _diContainer->TryResolve<Gameplay::World::MapController>() : nullptr;
    auto* layer = map ? WidgetLayer(1).gameObject().GetComponent<Engine::Ui::RectTransform>() : nullptr;
    // Once dead-end labels exist, a repeat call leaves here, before the gate signs too, so neither
    // kind is built twice.
    if (!layer || !_deadEndWidgets.empty()) return;
    for (const auto& branch : map->GetPathManager().Branches())
        for (const auto& view : branch.Decorations())
            for (auto* deadEnd : view.CloseBranchDecorations) {
                if (!deadEnd || !_itemGenerator) continue;
                // The label is made straight in layer 1, then initialised with its dead end before
                // it enters the update list. The separate _deadEndWidgets list is what
                // KeepDeadEndsClearOfButtons walks.
                auto* widget = _itemGenerator->GetRailwayDeadEndWidget<RailwayDeadEndWidget>(WidgetLayer(1));
                if (!widget) continue;
                widget->Init(*deadEnd);
                RegisterWidget(*widget);
                _deadEndWidgets.push_back(widget);
            }
    // The signs over the location's gates, with their leave buttons.
    for (auto* gate : {map->_exitManager, map->_enterManager}) {
        if (!gate) continue;
        auto& widget = LocationExitWidget::Build(*layer);
        if (_diContainer) widget.InjectDependencies(*_diContainer);
        widget.Init(*gate);
        RegisterWidget(widget);
        _exitWidgets.push_back(&widget);
    }
}

// Resets three panels only. The registered widgets, their subscriptions and the pools stay as they
// are.
void GameplayScreen::Clear() {
    if (auto* stats = _parts.PlayerStats) stats->Clear();
    if (auto* train = _parts.TrainStats) train->Clear();
    if (auto* navigation = _parts.NavigationPanel) navigation->Clear();
}

// Builds a new widget on each call, so it should be called once per navigator. The container goes
// in before Init, as with the exit widgets.
void GameplayScreen::BindNavigationDistanceWidget(Gameplay::Train::TrainNavigator& navigator) {
    auto* layer = WidgetLayer(1).gameObject().GetComponent<Engine::Ui::RectTransform>();
    if (!layer) return;
    auto& widget = Gameplay::Train::TrainNavigationDistanceWidget::Build(*layer);
    if (_diContainer) widget.InjectDependencies(*_diContainer);
    widget.Init(navigator);
    RegisterWidget(widget);
}

// Stores a bare pointer without owning it or checking for duplicates. The widget has to be removed
// before it is destroyed, or the next placement pass would call a dead object.
void GameplayScreen::RegisterWidget(IUpdatableWidget& widget) { _widgets.push_back(&widget); }

void GameplayScreen::RemoveWidget(IUpdatableWidget& widget) {
    // Drops all entries for this widget, and does nothing if it was not registered. Must not be
    // reached from a widget's OnUpdate, since PlaceWidgets is then iterating over this same
    // vector.
    _widgets.erase(std::remove(_widgets.begin(), _widgets.end(), &widget), _widgets.end());
}

// The pool's factory function: it runs whenever the pool needs a further widget. The camera and
// the view's services are set here once, so a reused widget already has them.
ProgressionWidget& GameplayScreen::MakeBranchBuildWidget() {
    auto* layer = WidgetLayer(1).gameObject().GetComponent<Engine::Ui::RectTransform>();
    auto& widget = ProgressionWidget::Build(*layer, "BranchBuildWidget");
    if (_diContainer)
        if (auto* holder = _diContainer->TryResolve<Gameplay::World::MainCameraHolder>()) widget.SetCamera(&holder->Camera());
    if (_diContainer && widget.View()) widget.View()->Construct(*_diContainer);
    return widget;
}

void GameplayScreen::PrepareBranchBuildWidgets() {
    // The pool is made before the early return below, so BindProgressionWidget can rely on it
    // after this call even when there is no map.
    if (!_branchBuildWidgets)
        _branchBuildWidgets = std::make_unique<ProgressionWidgetPool>([this]() -> ProgressionWidget& { return MakeBranchBuildWidget(); },
                                                                      WidgetLayer(1));
    auto* map = _diContainer ? _diContainer->TryResolve<Gameplay::World::MapController>() : nullptr;
    if (!map) return;
    // The pool is sized for the largest single group, not for the sum of all. With 2 exit dead
    // ends and branches of 3 and 5 buffer stops, deadEnds goes 2, 3, 5 and five widgets are
    // prepared.
    size_t deadEnds = map->GetExitRailwayDeadEnds().size();
    for (const auto& branch : map->GetPathManager().Branches()) {
        size_t count = 0;
        // One branch can have several decoration views, and their buffer stops are added up: views
        // with 2 and 1 count as 3.
        for (const auto& view : branch.Decorations()) count += view.CloseBranchDecorations.size();
        deadEnds = std::max(deadEnds, count);
    }
    size_t costLines = 0;
    // Without a loaded balance the costs are unknown and costLines stays 0.
    if (auto* game = _diContainer->TryResolve<Data::Providers::GameDataProvider>(); game && game->HasBalance())
        for (const auto& require : game->LineRequire()) costLines = std::max(costLines, require.Cost.size());
    _branchBuildWidgets->Prepare(deadEnds, costLines);
}

ProgressionWidget& GameplayScreen::BindProgressionWidget(Gameplay::Stations::ProgressionTask& task,
                                                         const glm::vec3& position) {
    // Covers a task bound before Init has prepared the pool.
    if (!_branchBuildWidgets) PrepareBranchBuildWidgets();
    auto& widget = _branchBuildWidgets->Take();
    // Placed from its first use on, as every widget is for the rest of the scene.
    if (std::find(_widgets.begin(), _widgets.end(), &widget) == _widgets.end()) RegisterWidget(widget);
    // Position first, then the task, so the widget already has its place when BindAndShow runs.
    widget.Init(position);
    widget.BindAndShow(task);
    // A new widget counts as shown while its object is still off: reset, then pop it in.
    widget.HideImmediate();
    widget.Show();
    return widget;
}

// The widget goes back to the pool but stays in the update list. That is why binding looks for it
// there before registering.
void GameplayScreen::ReleaseProgressionWidget(ProgressionWidget& widget) {
    if (_branchBuildWidgets) _branchBuildWidgets->Return(widget);
}

Engine::Transform* GameplayScreen::CutsceneProgressViewRoot() const {
    return _parts.QuestPanel ? _parts.QuestPanel->CutsceneProgressViewRoot() : nullptr;
}

// The view must already hang under CutsceneProgressViewRoot, since zeroing its local position is
// what puts it in place. Assigning the subscription replaces the one to the previous view.
void GameplayScreen::HoldCutsceneProgressView(Gameplay::Quests::BaseCutsceneProgressView& view) {
    view.transform().SetLocalPosition(glm::vec3(0.0f));
    _cutsceneProgressReclaim = view.OnReclaimEvent.Subscribe([this](auto*) { OnReclaimQuestCutsceneProgressView(); });
    ShowEventQuestUI();
}

void GameplayScreen::OnReclaimQuestCutsceneProgressView() { ShowMainUI(); }

void GameplayScreen::BindMainQuestDataWithView(Gameplay::Quests::MainQuestRunner& runner) {
    auto* panel = _parts.QuestPanel;
    if (!panel) return;
    if (auto* cards = panel->MainQuestViewPanel(); cards && _diContainer) {
        auto* config = _diContainer->TryResolve<Data::Configs::MainConfig>();
        // The cards get their factory and prefab name before the runner is bound below, so they
        // are equipped when the quest data arrives.
        cards->Construct(_diContainer->TryResolve<Services::Factories::Factory>(),
                         config ? config->Factory.Quests.CentralMainQuestViewPrefab : std::string());
    }
    panel->BindMainQuestData(runner);
}

void GameplayScreen::BindQuestWidget() {
    if (auto* quest = _parts.QuestArea) {
        RegisterWidget(*quest);
        quest->Init();
    }
}

void GameplayScreen::BindQuestZoneWidget(Gameplay::Quests::QuestZoneWidget& widget) {
    // Keyed by the widget's address, so binding the same widget again replaces its subscription.
    // The same map also holds actor views, hence the untyped key.
    _reclaimSubscriptions[&widget] =
        widget.OnReclaimEvent.Subscribe([this](Gameplay::Quests::QuestZoneWidget& w) { RemoveQuestZoneWidget(w); });
    widget.transform().SetParent(&WidgetLayer(1), false);
    widget.transform().SetLocalScale(glm::vec3(1.0f));
    RegisterWidget(widget);
    // Places the widget at once; otherwise it would stand at its old spot until the next placement
    // pass.
    widget.OnUpdate();
}

void GameplayScreen::RemoveQuestZoneWidget(Gameplay::Quests::QuestZoneWidget& widget) {
    RemoveWidget(widget);
    _reclaimSubscriptions.erase(&widget);
}

void GameplayScreen::BindActorUnitView(Gameplay::Units::IActorView& view) {
    // A view without a widget gets no subscription either, as there would be nothing to remove on
    // reclaim.
    auto* widget = view.Widget();
    if (!widget) return;
    // The key is the view, not its widget, because the view is what the reclaim event hands back.
    _reclaimSubscriptions[&view] =
        view.OnViewReclaimEvent.Subscribe([this](Gameplay::Units::IActorView& v) { RemoveActorWidget(v); });
    widget->transform().SetParent(&WidgetLayer(2), false);
    widget->transform().SetLocalScale(glm::vec3(1.0f));
    RegisterWidget(*widget);
    widget->OnUpdate();
}

void GameplayScreen::RemoveActorWidget(Gameplay::Units::IActorView& view) {
    // The view must still hold its widget when it raises the reclaim event, because the registered
    // pointer is found through it.
    if (auto* widget = view.Widget()) RemoveWidget(*widget);
    _reclaimSubscriptions.erase(&view);
}

// Adds two subscriptions per station and does not look for earlier ones, so each station should be
// passed in once. The toast is read from the parts when an event fires, not when it is bound.
void GameplayScreen::BindStationLevelUpToasts(const std::vector<Gameplay::Stations::StationController*>& stations) {
    for (auto* station : stations) {
        if (!station) continue;
        // A purchase reads as the station opening, whatever level it starts at.
        _stationSubscriptions.push_back(station->BuyStationEvent.Subscribe([this](Gameplay::Stations::StationController* s) {
            if (auto* toast = _parts.StationLevelUp; toast && s) {
                toast->PostInit(*s, 0);
                toast->Show();
            }
        }));
        // This event passes no station, so the handler captures it.
        _stationSubscriptions.push_back(station->OnLevelChanged.Subscribe([this, station] {
            if (auto* toast = _parts.StationLevelUp) {
                toast->PostInit(*station);
                toast->Show();
            }
        }));
    }
}

GameplayScreen::~GameplayScreen() = default;

// The pool is built on the first request. A missing template is remembered in _smilePoolFailed, so
// the warning is logged once and later requests leave early; a missing container is not remembered
// and is tried again.
void GameplayScreen::ShowUnitEmotion(Gameplay::Units::UnitEmotionType type, Engine::Transform& target, const glm::vec3& offset) {
    if (_smiles.size() >= MaxEmotionIcons) return;
    if (!_smilePool) {
        if (_smilePoolFailed || !_diContainer) return;
        auto* factory = _diContainer->TryResolve<Services::Factories::Factory>();
        auto* config = _diContainer->TryResolve<Data::Configs::MainConfig>();
        std::optional<Engine::ObjectTemplate> prefab;
        // The template is looked up only when both services exist, so a found prefab also proves
        // that factory can be dereferenced below.
        if (factory && config) prefab = factory->FindTemplate(config->Factory.UIItems.UnitSmileWidgetPrefab);
        if (!prefab) {
            _smilePoolFailed = true;
            Engine::Log::Warning("[GameplayScreen] No emotion icon template: passengers show no emotions");
            return;
        }
        _smilePool = std::make_unique<Services::ObjectPool::UniversalPoolGO<Gameplay::Units::UnitSmileWidget>>(
            *prefab, "Smile_POOL", *factory);
    }
    auto* smile = _smilePool->Get();
    if (!smile) return;
    // A pooled icon may carry the transform of its last use, so parent, position and rotation are
    // set again. The quaternion's first argument is w, which makes this the identity rotation.
    smile->transform().SetParent(&WidgetLayer(0), false);
    smile->transform().SetLocalPosition(glm::vec3(0.0f));
    smile->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    smile->Init(type);
    smile->Show(target, offset);
    // The subscription and the icon are pushed together: entry i of one vector belongs to entry i
    // of the other, and OnSmileHide relies on it.
    _smileSubscriptions.push_back(smile->HideEvent.Subscribe([this](Gameplay::Units::UnitSmileWidget& w) { OnSmileHide(w); }));
    _smiles.push_back(smile);
}

// Removes the same index from both vectors and so frees a slot under MaxEmotionIcons. If the
// second of three icons hides, the third moves from index 2 to 1 in both. An icon that is not
// listed is ignored.
void GameplayScreen::OnSmileHide(Gameplay::Units::UnitSmileWidget& widget) {
    for (size_t i = 0; i < _smiles.size(); ++i) {
        if (_smiles[i] != &widget) continue;
        _smiles.erase(_smiles.begin() + static_cast<std::ptrdiff_t>(i));
        _smileSubscriptions.erase(_smileSubscriptions.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

// Changes the first icon found over the target and adds none, so it works even when the limit is
// reached.
void GameplayScreen::TryReplaceEmotion(Gameplay::Units::UnitEmotionType type, Engine::Transform& target) {
    for (auto* smile : _smiles)
        if (smile->IsTarget(target)) {
            smile->Replace(type);
            return;
        }
}

// Runs both passes in one call, in the order the flags are given, for callers outside the frame
// hooks.
void GameplayScreen::PlaceWidgets() {
    PlaceWidgets(false);
    PlaceWidgets(true);
}

void GameplayScreen::PlaceWidgets(bool followsOverFrames) {
    for (auto* widget : _widgets)
        if (widget->FollowsOverFrames() == followsOverFrames) widget->OnUpdate();
    // Emotion icons are not in _widgets and are updated here, in one of the two passes, so they
    // move once per frame. The button check follows the loop so that it reads pill rects after
    // this pass's updates.
    if (!followsOverFrames) {
        for (auto* smile : _smiles) smile->OnUpdate();
        KeepDeadEndsClearOfButtons();
    }
}

void GameplayScreen::KeepDeadEndsClearOfButtons() {
    if (_deadEndWidgets.empty()) return;
    // Offer and ad buttons come and go, so the HUD's buttons and their places are gathered again
    // twice a second (a HUD button stands still; working out every button's screen rect each
    // frame for every pill was a quarter of a headless frame).
    const int64_t frame = Engine::Time::FrameCount();
    // The start value -1 forces a gathering on the first call. After one at frame 100, frames 101
    // to 129 reuse the lists and frame 130 gathers again.
    if (_hudButtonsFrame < 0 || frame - _hudButtonsFrame >= 30) {
        _hudButtonsFrame = frame;
        _hudButtons.clear();
        _hudButtonRects.clear();
        // Looks under the SafeArea child alone. Without it both lists stay empty and no pill
        // counts as covered.
        if (auto* safe = transform().Find("SafeArea"))
            for (auto* button : safe->gameObject().GetComponentsInChildren<Engine::Ui::Button>())
                if (const auto* rect = button->gameObject().GetComponent<Engine::Ui::RectTransform>()) {
                    // Both lists grow together, so index i names a button and its rect. Buttons
                    // are held by handle because one may be destroyed before the next gathering.
                    _hudButtons.emplace_back(button);
                    _hudButtonRects.push_back(rect->ScreenRect());
                }
    }
    for (auto* widget : _deadEndWidgets) {
        if (!widget || !widget->gameObject().ActiveInHierarchy()) continue;
        const glm::vec4 pill = widget->PillScreenRect();
        bool covered = false;
        for (size_t i = 0; i < _hudButtons.size(); ++i) {
            const auto* button = _hudButtons[i].Get();
            // Checked on each call, not just when gathering, so a button that is hidden gives the
            // pill back right away.
            if (!button || !button->gameObject().ActiveInHierarchy()) continue;
            const glm::vec4& box = _hudButtonRects[i];
            // Rects are x, y, width, height, and they overlap when the nearer end lies past the
            // farther start on both axes. A button at x 100 with width 50 and a pill at x 140 with
            // width 40 give 150 > 140, an overlap; a pill starting at 150 gives 150 > 150, so
            // touching edges do not count.
            if (std::min(box.x + box.z, pill.x + pill.z) > std::max(box.x, pill.x) &&
                std::min(box.y + box.w, pill.y + pill.w) > std::max(box.y, pill.y)) {
                covered = true;
                break;
            }
        }
        // Set on each call with true or false, so the pill comes back once nothing covers it.
        widget->SetUnderHudButton(covered);
    }
}

void GameplayScreen::OpenSettings() {
    auto* windows = _diContainer ? _diContainer->TryResolve<WindowManager>() : nullptr;
    if (!windows) {
        Engine::Log::Warning("[GameplayScreen] No window manager: the settings stay closed");
        return;
    }
    // The opening is asynchronous and its result is not awaited.
    windows->OpenWindowAsync<SettingsPanel>(false).Forget();
}

void GameplayScreen::OpenShop() {
    if (_parts.Shop) _parts.Shop->Show(std::string(ShopWindow::GameScreen)).Forget();
}

Engine::Transform& GameplayScreen::WidgetLayer_0() const { return WidgetLayer(0); }

Engine::Transform& GameplayScreen::WidgetLayer(int layer) const {
    // Layers 0 and 2 are matched by number and any other value gives layer 1. A layer that was not
    // set falls back to the screen's own transform, so callers always get a valid reference.
    Engine::Transform* t = layer == 0 ? _parts.WidgetsLayer0 : layer == 2 ? _parts.WidgetsLayer2 : _parts.WidgetsLayer1;
    return t ? *t : transform();
}

Engine::Transform& GameplayScreen::WindowsRoot() const { return _parts.WindowsRoot ? *_parts.WindowsRoot : transform(); }
Engine::Transform& GameplayScreen::NitroRoot() const { return _parts.NitroRoot ? *_parts.NitroRoot : transform(); }

namespace {
// Matches by the station's address and returns null if no widget shows it, which callers treat as
// nothing to do.
StationMenuWidget* MenuWidgetOf(const ProgressHud& hud, const Gameplay::Stations::StationController& station) {
    for (auto* widget : hud.MenuWidgets())
        if (widget && widget->Station() == &station) return widget;
    return nullptr;
}
ProgressionWidget* BuyWidgetOf(const ProgressHud& hud, const Gameplay::Stations::StationController& station) {
    for (auto* widget : hud.BuildWidgets())
        if (widget && widget->Station() == &station) return widget;
    return nullptr;
}
}  // namespace

ProgressHud* GameplayScreen::StationWidgetsHud() {
    // Inactive objects are searched too, as the panel may be hidden when it is first asked for.
    // The search repeats while the handle is empty, so a panel that appears later is still found.
    if (!_progressHud) _progressHud = gameObject().GetComponentInChildren<ProgressHud>(/*includeInactive=*/true);
    return _progressHud.Get();
}

void GameplayScreen::ShowStationWidgetHand(Gameplay::Stations::StationController& station) {
    auto* hud = StationWidgetsHud();
    if (!hud) return;
    // The station's state picks the kind of widget. An active station without a menu widget gets
    // no hand at all; it does not fall through to the buy widget.
    if (station.IsActive()) {
        if (auto* widget = MenuWidgetOf(*hud, station)) widget->ShowHint();
    } else if (auto* widget = BuyWidgetOf(*hud, station)) {
        widget->ShowHint();
    }
}

void GameplayScreen::HideStationWidgetHand(Gameplay::Stations::StationController& station) {
    auto* hud = StationWidgetsHud();
    if (!hud) return;
    if (station.IsActive()) {
        if (auto* widget = MenuWidgetOf(*hud, station)) widget->HideHint();
        // The menu's own hint is hidden even if the station has no menu widget.
        hud->Menu().HideHint();
    } else if (auto* widget = BuyWidgetOf(*hud, station)) {
        widget->HideHint();
    }
}

// ---- What the train asks of the screen ----

Gameplay::Train::IDirectionControl* GameplayScreen::DirectionSwitch() const { return GetChildUIElement<UI::DirectionControl>(); }

// Searches active objects only, so the result is null while the panel is inactive. Callers should
// ask again rather than keep it.
Gameplay::Train::ISelectPathPanel* GameplayScreen::JunctionPanel() const { return GetChildUIElement<SelectPathViewPanel>(); }

Gameplay::Train::IGameModeButtons* GameplayScreen::ModeButtons() const { return _parts.HudButtons; }

// A screen without a shop reports it as closed.
bool GameplayScreen::IsShopOpen() const { return _parts.Shop && _parts.Shop->IsOpen(); }

bool GameplayScreen::IsDepotOpen() const { return _parts.Customization && _parts.Customization->IsOpen(); }

Gameplay::GameMode::TapFever::ITapFeverEnergyIndicator* GameplayScreen::TapFeverEnergyIndicator() const {
    // Unlike the direction switch and the junction panel, the indicator is found while inactive
    // too.
    return gameObject().GetComponentInChildren<Gameplay::UI::TapFever::TapFeverEnergyIndicatorView>(true);
}

}  // namespace Game::Runtime::UI
