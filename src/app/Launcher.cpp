#include "app/Launcher.h"
#include "app/SceneServices.h"

#include "flow/tutorial/TutorialService.h"

#include "world/camera/VirtualCameraController.h"

#include "app/EngineDemo.h"
#include "app/FrameTimes.h"
#include "app/GameRunReport.h"
#include "platform/host/DataFolderLock.h"
#include "app/ScriptedFlow.h"
#include "app/ScriptedPlayer.h"
#include "app/ScreenPointTaps.h"
#include "economy/timewarp/TimeWarpService.h"
#include "hud/HudButtonsController.h"
#include "ui/buttons/UIButton.h"
#include "economy/ui/offers/TimeWarpButtonView.h"
#include "economy/ui/shop/DailyGemsView.h"
#include "economy/ui/shop/ShopWindow.h"
#include "platform/ui/RectTransform.h"
#include "app/ScriptedTaps.h"
#include "app/StopSignals.h"
#include "composition/GameStartup.h"
#include "composition/boot/GameEntry.h"
#include "platform/app/Application.h"
#include "platform/async/Async.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiSystem.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/net/WebClient.h"
#include "platform/data/Json.h"
#include "platform/di/Container.h"
#include "platform/host/Host.h"
#include "platform/host/RunReport.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneLoader.h"
#include "platform/text/FontSet.h"
#include "platform/window/Window.h"
#include "customization/CustomizationFlow.h"
#include "flow/gates/EventQuestFlowSystem.h"
#include "quests/events/BaseQuestCutsceneZone.h"
#include "shared/factories/ItemGenerator.h"
#include "shared/connectivity/ConnectivityService.h"
#include "hud/GameplayScreen.h"
#include "hud/HudManager.h"
#include "ui/windows/WindowManager.h"
#include "hud/windows/online/RateUsWindow.h"
#include "shared/localization/Localization.h"
#include "shared/time/TimeExtensions.h"
#include "train/TrainAutoplay.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "economy/boosters/BoosterManager.h"
#include "train/upgrades/UpgradeManager.h"
#include "economy/offers/OfferFeatureSystem.h"
#include "economy/rewards/GemsSpendSystem.h"
#include "economy/shop/ShopGemsSystem.h"
#include "economy/wallet/CurrencyService.h"
#include "platform/sdk/AnalyticsSink.h"
#include "platform/sdk/StoreSdk.h"
#include "platform/audio/AudioMixer.h"
#include "hud/debug/UiDump.h"
#include "flow/start/IdleModeAvailabilitySystem.h"
#include "frame/remote/RemoteConfigService.h"
#include "train/autopilot/IdleAutopilot.h"
#include "train/mode/IGameModeSwitcher.h"
#include "train/nitro/NitroController.h"
#include "train/nitro/NitroService.h"
#include "hud/idle/NitroViewBase.h"
#include "frame/providers/LocationDataProvider.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "hud/HudManager.h"
#include "hud/LocationMapScreen.h"
#include "stations/StationUpgradeProvider.h"
#include "world/map/MapController.h"
#include "quests/navigation/QuestShowInfoProvider.h"
#include "app/ScriptedSideOrder.h"
#include "stations/StationController.h"
#include "world/arrows/ArrowIndicatorService.h"
#include "leaderboard/ILeaderboardUnlockedFlow.h"
#include "ui/windows/WindowManager.h"
#include "leaderboard/ui/ChangeNameWindow.h"
#include "world/audio/AudioManager.h"
#include "app/QuestsCompletedReport.h"
#include "frame/save/data/GameStateData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace App {
namespace {

std::string& LastReport() {
    static std::string report;
    return report;
}

Engine::LogLevel ToLevel(const std::string& name) {
    if (name == "debug") return Engine::LogLevel::Debug;
    if (name == "warning") return Engine::LogLevel::Warning;
    if (name == "error") return Engine::LogLevel::Error;
    return Engine::LogLevel::Info;
}

bool PrepareDataDir(const LaunchOptions& options) {
    std::string dir = options.DataDir.empty() ? Engine::Host::DefaultDataDir() : options.DataDir;
    if (dir.empty()) dir = "railtrip-data";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        Engine::Log::Error("[Launcher] Cannot create the data folder {}: {}", dir, ec.message());
        return false;
    }
    Engine::Resources::SetDataDir(dir);
    return true;
}

// What the launcher does for a player that is not there: the scripted player, a held screen,
// a location change asked from the command line.
class Autopilot {
public:
    const Game::App::GameRunReport& Report() const { return _runReport; }

    Autopilot(const LaunchOptions& options, const Game::App::GameRunReport& runReport)
        : _options(options), _runReport(runReport) {
        Engine::RunReport::Add("passengers_on_board",
                               [this] { return Engine::Json::Value(_train ? _train->PassengersCount() : 0); });
        Engine::RunReport::Add("suction_boardings",
                               [this] { return Engine::Json::Value(_train ? _train->SuctionBoardings() : 0); });
        Engine::RunReport::Add("game_mode", [] {
            auto* switcher = Resolve<Game::Runtime::Gameplay::GameMode::IGameModeSwitcher>();
            const bool idle = switcher && switcher->CurrentMode() == Game::Runtime::Gameplay::GameMode::GameMode::Idle;
            return Engine::Json::Value(idle ? "Idle" : "Manual");
        });
        Engine::RunReport::Add("nitro", [] {
            auto* nitro = Resolve<Game::Runtime::Services::Currency::NitroService>();
            return nitro ? Engine::Json::Value(std::round(nitro->Nitro() * 1000.0) / 1000.0) : Engine::Json::Value();
        });
        AddProgressReport();
        Engine::RunReport::Add("tutorial_done", [] {
            auto* startup = Game::App::LiveStartup();
            auto* scope = startup ? startup->Scope() : nullptr;
            auto* tutorial = scope ? scope->TryResolve<Game::Runtime::Systems::TutorialService>() : nullptr;
            return tutorial ? Engine::Json::Value(tutorial->IsCompletedMainTutorial()) : Engine::Json::Value(nullptr);
        });
    }
    ~Autopilot() {
        Game::Runtime::Gameplay::Train::TrainAutoplay::Release();
        Engine::RunReport::Remove("passengers_on_board");
        Engine::RunReport::Remove("suction_boardings");
        Engine::RunReport::Remove("game_mode");
        Engine::RunReport::Remove("nitro");
        for (const char* key : ProgressReportKeys) Engine::RunReport::Remove(key);
    }

    // Before each frame.
    void BeforeFrame(float dt) {
        if (auto* state = Resolve<Game::Runtime::Data::GameStateData>()) _questsCompleted.Observe(*state);
        using Game::Runtime::Gameplay::Train::TrainWorldInteractor;
        if (!_train) {
            // Every gameplay scene load brings a new train.
            _train = Engine::SceneManager::FindObjectOfType<TrainWorldInteractor>();
            if (_train && _options.Autoplay) _player.Install(*_train.Get(), TouchPoint());
            // The game only drives on a press it saw begin, so the held finger comes down anew
            // on each train, not while the loading screen is up.
            if (_train && _options.AutoplayHold)
                Game::Runtime::Gameplay::Train::TrainAutoplay::HoldScreenForRun(TouchPoint());
        }
        if (_options.Autoplay && _train) _player.Tick(dt);
        // The flow's windows get in the way of whatever the run asked for; answered as a person would.
        if (_options.Autoplay || !_options.OpenWindow.empty() || !_options.Taps.empty()) _flow.Tick(dt);
        if (!_options.Booster.empty()) StartBoosterOnce();
        if (!_options.Buy.empty()) BuyOnce(dt);
        if (_options.LookAt) LookAtOnce();
        // After the first seconds of play, once the start's own windows have been answered.
        if (!_options.QuestPoint.empty() && !_questPointShown && Engine::Time::TimeSinceStart() > QuestPointAfter)
            _questPointShown = ShowQuestPointOnce();
        if (!_options.ArrowOver.empty() && !_arrowShown) _arrowShown = ShowArrowOnce();
        if (!_options.Incident.empty() && !_incidentPlaced) _incidentPlaced = PlaceIncidentOnce();
        if (!_options.SideOrder.empty()) _sideOrder.Tick(dt, _runReport.HasStartedOnce());
        if (IsShopWindow(_options.OpenWindow))
            PressShopButtonsOnce();
        else if (!_options.OpenWindow.empty())
            OpenWindowOnce();
        if (!_options.Idle.empty()) StartIdleOnce();
        if (!_options.Taps.empty() && _runReport.HasStartedOnce()) {
            if (!_tapsStarted) _taps.Start(_options.Taps);
            _tapsStarted = true;
            _taps.Tick(dt);
        }
        if (_options.DebugLeave >= 0 && !_leaveAsked && _runReport.HasStartedOnce()) {
            auto* startup = Game::App::LiveStartup();
            _leaveAsked = startup && startup->TryLeaveLocation(_options.DebugLeave);
        }
    }

private:
    // The map camera over the point asked for on the command line (screenshots of the world).
    void LookAtOnce() {
        auto* startup = Game::App::LiveStartup();
        if (_lookedAt || !startup || !startup->IsInitialized() || !startup->Scope()) return;
        auto* camera = startup->Scope()->TryResolve<Game::Runtime::Gameplay::World::VirtualCameraController>();
        if (!camera) return;
        _lookedAt = true;
        auto& target = Engine::GameObject::Create("LookAt");
        target.transform().SetPosition({_options.LookAt->x, 0.0f, _options.LookAt->y});
        camera->ActiveOverviewMapCamera(target.transform());
        camera->SetOverviewMapCameraFOV(-1.0f);  // as close as the map camera comes
    }

    // A station of the playing location by its name, once the world stands.
    static Game::Runtime::Gameplay::Stations::StationController* PlayingStation(const std::string& name) {
        auto* startup = Game::App::LiveStartup();
        if (!startup || !startup->IsInitialized() || !startup->Scope()) return nullptr;
        auto* map = startup->Scope()->TryResolve<Game::Runtime::Gameplay::World::MapController>();
        if (!map) return nullptr;
        for (auto* station : map->GetAllStations())
            if (station && station->Name() == name) return station;
        Engine::Log::Warning("[Launcher] No station named '{}' in this location", name);
        return nullptr;
    }
    // The flight of a quest card's info button to a station, with the guidance after it.
    bool ShowQuestPointOnce() {
        auto* station = PlayingStation(_options.QuestPoint);
        if (!station) return _runReport.HasStartedOnce();
        auto* info = Game::App::LiveStartup()->Scope()->TryResolve<Game::Runtime::Gameplay::Quests::QuestShowInfoProvider>();
        if (info) info->ShowMapPoint(station->transform());
        return true;
    }
    bool ShowArrowOnce() {
        auto* station = PlayingStation(_options.ArrowOver);
        if (!station) return _runReport.HasStartedOnce();
        namespace Arrows = Game::Runtime::Gameplay::ArrowIndicator;
        if (auto* arrows = Game::App::LiveStartup()->Scope()->TryResolve<Arrows::ArrowIndicatorService>())
            arrows->ShowArrow(station->transform(), Arrows::Size::Big, Arrows::Height::Default);
        return true;
    }

    // An event quest's incident at a station, placed as the event quest's worker places it.
    bool PlaceIncidentOnce() {
        const auto at = _options.Incident.find('@');
        auto* station = PlayingStation(_options.Incident.substr(at + 1));
        if (!station) return _runReport.HasStartedOnce();
        const auto kind = Engine::ParseEnum<Game::Runtime::Data::QuestCutsceneType>(_options.Incident.substr(0, at));
        auto* items = Game::App::LiveStartup()->Scope()->TryResolve<Game::Runtime::Services::Items::ItemGenerator>();
        if (!kind || !items) return true;
        namespace Quests = Game::Runtime::Gameplay::Quests;
        if (auto* zone = items->GetQuestCutScene<Quests::BaseQuestCutsceneZone>(*kind, station->transform())) {
            zone->SetPlatformSide(station->PlatformSpawnPosition ? station->PlatformSpawnPosition->LocalPosition().x : 1.0f);
            zone->Active();
            const glm::vec3 at = station->transform().Position();
            Engine::Log::Info("[Launcher] Incident {} at {} ({:.0f}, {:.0f})", Engine::EnumName(*kind), station->Name(), at.x, at.z);
        }
        return true;
    }

    static constexpr const char* ProgressReportKeys[] = {"speed_level", "income_level", "capacity_level",
                                                         "wagons", "stations_opened", "builds_completed"};

    // The train's levels and wagons, the bought stations of the location and the builds finished
    // in this run, read from the playing scene.
    static void AddProgressReport() {
        using Game::Runtime::Data::Providers::TrainStatsDataProvider;
        const auto train = [](auto read) {
            return [read] {
                auto* startup = Game::App::LiveStartup();
                auto* scope = startup ? startup->Scope() : nullptr;
                auto* stats = scope ? scope->TryResolve<TrainStatsDataProvider>() : nullptr;
                return stats ? Engine::Json::Value(read(*stats)) : Engine::Json::Value(nullptr);
            };
        };
        Engine::RunReport::Add("speed_level", train([](TrainStatsDataProvider& s) { return s.SpeedLvl(); }));
        Engine::RunReport::Add("income_level", train([](TrainStatsDataProvider& s) { return s.IncomeLvl(); }));
        Engine::RunReport::Add("capacity_level", train([](TrainStatsDataProvider& s) { return s.CapacityLvl(); }));
        Engine::RunReport::Add("wagons", train([](TrainStatsDataProvider& s) { return static_cast<int64_t>(s.Wagons().size()); }));
        Engine::RunReport::Add("stations_opened", [] {
            auto* startup = Game::App::LiveStartup();
            auto* scope = startup ? startup->Scope() : nullptr;
            auto* map = scope ? scope->TryResolve<Game::Runtime::Gameplay::World::MapController>() : nullptr;
            return map ? Engine::Json::Value(map->OpenedStationCount()) : Engine::Json::Value(nullptr);
        });
        Engine::RunReport::Add("builds_completed", [] {
            return Engine::Json::Value(Game::Runtime::Gameplay::Stations::StationUpgradeProvider::CompletedBuilds() -
                                       s_buildsAtStart);
        });
        s_buildsAtStart = Game::Runtime::Gameplay::Stations::StationUpgradeProvider::CompletedBuilds();
    }
    static inline int32_t s_buildsAtStart = 0;

    // The booster asked for on the command line, once in every gameplay scene that plays.
    void StartBoosterOnce() {
        auto* startup = Game::App::LiveStartup();
        if (!startup || !startup->IsInitialized() || startup == _boostedStartup.Get()) return;
        auto* scope = startup->Scope();
        auto* boosters = scope ? scope->TryResolve<Game::Runtime::Services::Economy::BoosterManager>() : nullptr;
        const auto type = Engine::ParseEnum<Game::Runtime::Data::BoosterType>(_options.Booster);
        if (!boosters || !type) return;
        _boostedStartup = startup;
        Game::Runtime::Services::Economy::Booster* booster = nullptr;
        if (!boosters->TryActiveOrAppendBooster(*type, booster, static_cast<int32_t>(std::max(60.0, _options.Seconds + 60.0)), true))
            Engine::Log::Warning("[Launcher] The booster {} has no row in the booster table; not started", _options.Booster);
    }

    // The upgrade asked for on the command line, a second into play (the fade-in over), paid as a
    // press on the row's buy button pays.
    void BuyOnce(float dt) {
        auto* startup = Game::App::LiveStartup();
        if (!startup || !startup->IsInitialized() || startup == _boughtStartup.Get()) return;
        _buyWait += dt;
        if (_buyWait < 1.0f) return;
        auto* scope = startup->Scope();
        auto* manager = scope ? scope->TryResolve<Game::Runtime::Gameplay::UpgradeSystem::UpgradeManager>() : nullptr;
        const auto type = Engine::ParseEnum<Game::Runtime::Data::UpgradeStatsType>(_options.Buy);
        if (!manager || !type) return;
        _boughtStartup = startup;
        _buyWait = 0.0f;
        manager->UpgradeClicked(*type, false);
    }

    // The economy window asked for on the command line, opened the way the game opens it: the
    // skins' no-ads pass offer, a gem payment that falls short, a purchase the store refuses.
    void OpenWindowOnce() {
        namespace Economy = Game::Runtime::Services::Economy;
        auto* startup = Game::App::LiveStartup();
        if (_windowOpened || !startup || !startup->IsInitialized()) return;
        auto* scope = startup->Scope();
        if (!scope) return;
        _windowOpened = true;
        if (_options.OpenWindow == "no_ads") {
            if (auto* offers = scope->TryResolve<Economy::OfferFeatureSystem>()) offers->ShowNoAdsPopup();
        } else if (_options.OpenWindow == "depot") {
            // What the HUD depot button's press does.
            if (auto* flow = scope->TryResolve<Game::Runtime::Gameplay::Customization::CustomizationFlow>()) flow->OnOpen();
        } else if (_options.OpenWindow == "settings") {
            if (auto* screen = scope->TryResolve<Game::Runtime::UI::GameplayScreen>()) screen->OpenSettings();
        } else if (_options.OpenWindow == "rate_us") {
            if (auto* windows = scope->TryResolve<Game::Runtime::UI::WindowManager>())
                windows->OpenWindowAsync<Game::Runtime::UI::RateUsWindow>(false).Forget();
        } else if (_options.OpenWindow == "leaderboard" || _options.OpenWindow == "change_name") {
            OpenLeaderboardWindow(*scope);
        } else if (_options.OpenWindow == "level_up") {
            // The next line opens as its quest opens it, and its reward window follows the show.
            if (auto* locations = scope->TryResolve<Game::Runtime::Data::Providers::LocationDataProvider>()) locations->LevelUp();
        } else if (_options.OpenWindow == "locations_map" || _options.OpenWindow == "location_card") {
            OpenLocationsMap(*scope, _options.OpenWindow == "location_card");
        } else if (_options.OpenWindow == "event_start") {
            // Green's incident quest as its timed start offers it: the fire at Police, two minutes.
            if (auto* flow = scope->TryResolve<Game::Runtime::Systems::EventQuestFlowSystem>()) {
                Game::Runtime::Data::Configs::EventPlace place;
                place.StationID = Game::Runtime::Data::StationID::Police;
                flow->RunNewQuest(120, Localization::Get("quest_event_fire_police"), false, place).Forget();
            }
        } else if (_options.OpenWindow == "not_enough_gems") {
            auto* spend = scope->TryResolve<Economy::GemsSpendSystem>();
            auto* gems = scope->TryResolve<Economy::CurrencyService>();
            if (spend && gems) spend->TrySpendGems(gems->Gems() + 10, "nitro", "nitro");
        } else if (auto* shop = scope->TryResolve<Economy::ShopGemsSystem>()) {
            Engine::StoreSdk::Configure().FailNextPurchase = "PaymentDeclined";
            shop->BuyGemsPack(0, {}, "shop").Forget();
        }
    }

    // The locations map as its HUD button opens it, and for "location_card" the card of the next
    // location as a tap on its entry opens it.
    static void OpenLocationsMap(Engine::Di::Container& scope, bool card) {
        auto* screen = scope.TryResolve<Game::Runtime::UI::GameplayScreen>();
        auto* buttons = screen ? screen->HudButtons() : nullptr;
        auto* hud = scope.TryResolve<Game::Runtime::UI::HudManager>();
        if (!buttons || !hud || !hud->LocationMap()) return;
        buttons->PressSelectLocationButtonEvent.Invoke();
        if (!card) return;
        auto* locations = scope.TryResolve<Game::Runtime::Data::Providers::LocationDataProvider>();
        const int32_t next = locations ? locations->NextLocationAbsoluteIndex() : -1;
        hud->LocationMap()->OnMapItemClick(next >= 0 ? next : 0);
    }

    template <class T>
    static T* Resolve() {
        return Game::App::SceneService<T>();
    }

    // Idle driving asked for on the command line, once in every gameplay scene that plays: idle
    // mode opens as its unlock would open it, and the toggle is pressed.
    void StartIdleOnce() {
        namespace GameMode = Game::Runtime::Gameplay::GameMode;
        auto* startup = Game::App::LiveStartup();
        if (!startup || !startup->IsInitialized() || startup == _idleStartup.Get()) return;
        auto* autopilot = Resolve<GameMode::IdleAutopilot>();
        auto* nitro = Resolve<GameMode::Nitro::NitroController>();
        auto* availability = Resolve<Game::Runtime::Systems::IdleModeAvailabilitySystem>();
        auto* interactor = Resolve<Game::Runtime::Gameplay::Train::TrainWorldInteractor>();
        if (!autopilot || !nitro || !availability || !interactor) return;
        _idleStartup = startup;
        if (_options.TapFever) Game::Runtime::Services::RemoteConfig::RemoteConfigService::TapFever = true;
        autopilot->SetVariant(_options.Idle == "B" ? Game::Runtime::Data::AutoModeVariant::B
                                                   : Game::Runtime::Data::AutoModeVariant::A);
        availability->SetAvailable(true);
        nitro->Show();
        nitro->Start(*interactor);
        if (auto* toggle = nitro->View())
            toggle->PressButton();
        else
            Engine::Log::Warning("[Launcher] The idle toggle could not be made; idle driving stays off");
    }

    static bool IsShopWindow(const std::string& name) { return name.rfind("shop", 0) == 0 || name.rfind("time_warp", 0) == 0; }

    // The shop and the time warp asked for on the command line, opened as a player opens them: a
    // tap on the HUD's shop or time-warp button where it is drawn (a warp in stock for
    // "time_warp", so the press uses it), then the shop scrolled to the section asked for.
    void PressShopButtonsOnce() {
        namespace UI = Game::Runtime::UI;
        auto* startup = Game::App::LiveStartup();
        if (_shopStep >= 3 || !startup || !startup->IsInitialized() || !startup->Scope()) return;
        auto* screen = startup->Scope()->TryResolve<UI::GameplayScreen>();
        if (!screen || !screen->gameObject().ActiveInHierarchy()) return;
        // Past the scene's fade-in.
        if ((_shopWait += Engine::Time::UnscaledDeltaTime()) < 1.5f) return;
        if (!_pointTaps) _pointTaps = std::make_unique<Game::App::ScreenPointTaps>();
        const bool warp = _options.OpenWindow.rfind("time_warp", 0) == 0;
        if (_shopStep == 0) {
            Engine::Component* button = nullptr;
            if (warp) {
                if (_options.OpenWindow == "time_warp")
                    if (auto* stock = startup->Scope()->TryResolve<Game::Runtime::Services::Economy::TimeWarpService>())
                        stock->Add(3, 1);
                if (auto* bar = screen->HudButtons(); bar && bar->TimeWarpButton) button = bar->TimeWarpButton->_pressButton;
            } else {
                button = screen->ShopButton();
            }
            if (!button) {
                Engine::Log::Warning("[Launcher] No HUD button for --open-window {}", _options.OpenWindow);
                _shopStep = 3;
                return;
            }
            const glm::vec4 r = button->gameObject().GetComponent<Engine::Ui::RectTransform>()->ScreenRect();
            _pointTaps->Tap({r.x + r.z * 0.5f, r.y + r.w * 0.5f});
            _shopStep = warp || _options.OpenWindow == "shop" ? 3 : 1;
            _shopWait = 0.0f;
            return;
        }
        auto* shop = screen->Shop();
        if (!shop || !shop->IsOpen() || _shopWait < 0.6f) return;
        const std::string& name = _options.OpenWindow;
        if (name == "shop_daily") {
            // The daily free gems stand at the top of the open shop: a finger on their button.
            if (auto* daily = shop->gameObject().GetComponentInChildren<UI::DailyGemsView>(false); daily && daily->_button) {
                const glm::vec4 r = daily->_button->gameObject().GetComponent<Engine::Ui::RectTransform>()->ScreenRect();
                _pointTaps->Tap({r.x + r.z * 0.5f, r.y + r.w * 0.5f});
            }
        } else if (name == "shop_gems" || name == "shop_coins") {
            shop->ScrollToSection(name == "shop_gems" ? UI::ShopWindow::ShopSection::Gems : UI::ShopWindow::ShopSection::Coins);
        } else if (shop->_content) {
            const char* section = name == "shop_warps" ? "TimeWarpsSection" : "ProfitBoostsSection";
            if (auto* target = shop->_content->transform().Find(section))
                shop->ScrollToTopWithOffset(*target->gameObject().GetComponent<Engine::Ui::RectTransform>(),
                                            UI::ShopWindow::ScrollOffset, UI::ShopWindow::ScrollDuration)
                    .Forget();
        }
        _shopStep = 3;
    }

    // The event window as its HUD button opens it (once the player is ranked), and the name
    // window as the player's row opens it.
    void OpenLeaderboardWindow(Engine::Di::Container& scope) {
        namespace Leaderboard = Game::Runtime::Gameplay::Leaderboard;
        if (_options.OpenWindow == "leaderboard") {
            if (auto* flow = scope.TryResolve<Leaderboard::ILeaderboardUnlockedFlow>()) flow->ShowAsync().Forget();
        } else if (auto* windows = scope.TryResolve<Game::Runtime::UI::WindowManager>()) {
            OpenChangeName(*windows).Forget();
        }
    }
    static Engine::Task<void> OpenChangeName(Game::Runtime::UI::WindowManager& windows) {
        auto* window = co_await windows.OpenWindowAsync<Game::Runtime::UI::ChangeNameWindow>(false);
        window->PostInit();
    }

    static glm::vec2 TouchPoint() { return {Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f}; }

    const LaunchOptions& _options;
    const Game::App::GameRunReport& _runReport;
    Game::App::ScriptedPlayer _player;
    Game::App::QuestsCompletedReport _questsCompleted;
    Game::App::ScriptedFlow _flow{_options.Autoplay, _options.OpenWindow};
    Game::App::ScriptedTaps _taps;
    bool _tapsStarted = false;
    Engine::Handle<Game::Runtime::Boot::GameStartup> _boughtStartup;
    float _buyWait = 0.0f;
    Engine::Handle<Game::Runtime::Gameplay::Train::TrainWorldInteractor> _train;
    bool _leaveAsked = false;
    Engine::Handle<Game::Runtime::Boot::GameStartup> _boostedStartup;
    bool _windowOpened = false;
    Engine::Handle<Game::Runtime::Boot::GameStartup> _idleStartup;
    bool _lookedAt = false;
    bool _questPointShown = false;
    static constexpr double QuestPointAfter = 8.0;
    bool _arrowShown = false;
    bool _incidentPlaced = false;
    Game::App::ScriptedSideOrder _sideOrder{_options.SideOrder};
    std::unique_ptr<Game::App::ScreenPointTaps> _pointTaps;
    int _shopStep = 0;
    float _shopWait = 0.0f;
};

// Processor time of this thread: what a frame cost, whatever else the machine was doing.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void RunFrames(const LaunchOptions& options, Autopilot& autopilot) {
    const auto frames = static_cast<int64_t>(std::llround(options.Seconds / options.FixedDt));
    Game::App::FrameTimes costs(options.FrameTimes ? static_cast<size_t>(std::min<int64_t>(frames, 4'000'000)) : 0);
    for (int64_t i = 0; i < frames && !Engine::Application::QuitRequested() && !StopSignals::Requested(); ++i) {
        // The scripted player's own turn before the frame (finding the buttons it taps, its first
        // look round the HUD) is the launcher's, not the game's: a phone's frame has none of it.
        autopilot.BeforeFrame(options.FixedDt);
        const double start = options.FrameTimes ? ThreadSeconds() : 0.0;
        const double wallStart = options.SlowFrames ? Engine::Host::MonotonicSeconds() : 0.0;
        Engine::FrameLoop::RunFrame(options.FixedDt);
        if (options.FrameTimes) {
            const double us = (ThreadSeconds() - start) * 1e6;
            const bool play = costs.Add(us, Engine::Time::UnscaledTimeSinceStart(), Engine::SceneLoader::SingleLoadCount(),
                                        autopilot.Report().Builds());
            // The frame's span on the monotonic clock, which `perf record -k CLOCK_MONOTONIC` stamps
            // its samples with: a profile cut to these spans shows what the slow frames did.
            if (options.SlowFrames && play && us > options.SlowFrameUs) {
                Engine::Log::Info("[FrameTimes] slow frame {:.1f} us at {:.2f} s, monotonic {:.6f} to {:.6f}", us,
                                  Engine::Time::UnscaledTimeSinceStart(), wallStart, Engine::Host::MonotonicSeconds());
            }
        }
        if (Engine::Time::FrameCount() % 3600 == 0)
            Engine::Log::Info("[Launcher] {:.0f} s of game time", Engine::Time::UnscaledTimeSinceStart());
    }
    if (options.FrameTimes) Engine::RunReport::Set("frame_times", costs.ToJson());
}

// Quitting is going to the background for good: the game saves as it does on pause, and the
// launcher lets that save finish so nothing earned since the last periodic save is lost. The
// frames that wait for it carry no game time, as a paused app plays nothing: otherwise the train
// would go on earning after the save took its copy, and those coins would be lost.
// Frames the final save waited through. They carry no game time and their number depends on how
// fast the worker is, so the report leaves them out: two runs of one seed report the same frames.
int64_t g_saveWaitFrames = 0;

void SaveBeforeQuit() {
    if (StopSignals::Requested())
        Engine::Log::Info("[Launcher] Stop signal {}: saving and quitting", StopSignals::Signal());
    Engine::Application::SimulatePause(true);
    // The document is built on a worker: give it real time (a busy machine may need a while),
    // not only frames, which a headless run turns over in microseconds.
    const double giveUp = Engine::Host::MonotonicSeconds() + 20.0;
    while (Game::Runtime::Boot::GameEntry::IsSaving() && Engine::Host::MonotonicSeconds() < giveUp) {
        Engine::FrameLoop::RunFrame(0.0f);
        ++g_saveWaitFrames;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Headless: fixed steps as fast as the machine allows. Screenshot: the same, offscreen, then one
// rendered frame. Window: real time until the window closes (or --seconds of game time).
void RunLoop(const LaunchOptions& options, Autopilot& autopilot) {
    const bool screenshot = !options.Screenshot.empty();
    std::unique_ptr<Engine::Window> window;
    if (!options.Headless || screenshot) {
        Engine::WindowOptions w;
        w.Width = options.Width;
        w.Height = options.Height;
        w.Offscreen = screenshot;
        w.Hidden = screenshot;
        // A picture of a scripted run: the script's touches drive, not the hidden window's.
        w.ReadsTouches = !(screenshot && (options.Autoplay || options.AutoplayHold));
        window = Engine::Window::Open(w);
        if (!window && !screenshot) Engine::Log::Warning("[Launcher] No window could be opened: running headless");
    }
    if (screenshot || options.Headless || !window) {
        // Nothing draws the canvases until the screenshot's one frame.
        Engine::Ui::UiSystem::SetBuildsMeshes(screenshot);
        // Without a picture nothing shows the UI: it is laid out when something reads it.
        Engine::Ui::UiSystem::SetLayoutOnDemand(!screenshot && !options.EagerLayout);
        RunFrames(options, autopilot);
        if (screenshot) {
            if (!window) throw std::runtime_error("no offscreen context for the screenshot");
            Engine::Renderer renderer(window.get());
            renderer.SetUiProvider(&Engine::Ui::UiSystem::DrawLists);
            renderer.RenderFrame();
            if (!renderer.SaveScreenshot(options.Screenshot))
                throw std::runtime_error("the screenshot could not be written to " + options.Screenshot);
            Engine::Log::Info("[Launcher] Screenshot written to {}", options.Screenshot);
        }
        if (!options.Demo) SaveBeforeQuit();
        Engine::Ui::UiSystem::SetBuildsMeshes(true);
        return;
    }

    Engine::Ui::UiSystem::SetBuildsMeshes(true);
    Engine::Renderer renderer(window.get());
    renderer.SetUiProvider(&Engine::Ui::UiSystem::DrawLists);
    // The game steps at its own rate; each displayed frame blends what moves between two steps.
    Engine::FrameLoop::SetSimulationStep(1.0f / options.SimulationRate);
    // The scripted player decides each step's touches, in the step that reads them.
    const int scriptHook = Engine::FrameLoop::AddHook(
        Engine::FramePhase::Input, [&autopilot] { autopilot.BeforeFrame(Engine::Time::UnscaledDeltaTime()); },
        std::numeric_limits<int>::min());
    double last = Engine::Host::MonotonicSeconds();
    while (!Engine::Application::QuitRequested() && !StopSignals::Requested()) {
        const double now = Engine::Host::MonotonicSeconds();
        const auto dt = static_cast<float>(now - last);
        last = now;
        Engine::FrameLoop::RunFrame(dt);
        if (options.Seconds > 0 && Engine::Time::UnscaledTimeSinceStart() >= options.Seconds) break;
        // Keep to the target rate when the display does not pace us.
        const double budget = 1.0 / std::max(30, Engine::Time::TargetFrameRate());
        const double spent = Engine::Host::MonotonicSeconds() - now;
        if (spent < budget) std::this_thread::sleep_for(std::chrono::duration<double>(budget - spent));
    }
    Engine::FrameLoop::RemoveHook(scriptHook);
    Engine::FrameLoop::SetSimulationStep(0.0f);
    if (!options.WindowShot.empty()) {
        renderer.RenderFrame();
        if (renderer.SaveScreenshot(options.WindowShot))
            Engine::Log::Info("[Launcher] Window frame written to {}", options.WindowShot);
        else
            Engine::Log::Error("[Launcher] The window frame could not be written to {}", options.WindowShot);
    }
    if (!options.Demo) SaveBeforeQuit();
}

}  // namespace

std::string LastRunReport() { return LastReport(); }

int Run(const LaunchOptions& options) {
    Engine::Log::SetConsoleLevel(ToLevel(options.LogLevel));
    Engine::Host::MapCodeNow();
    Engine::Time::Reset();  // a second run in one process (tests) starts its game time afresh
    g_saveWaitFrames = 0;
    Engine::RunReport::Remove("frame_times");
    // ... and in the foreground: the last run's quit left the app paused, so this run's quit
    // would raise no pause and its final save would never run.
    Engine::Application::Reset();
    if (!PrepareDataDir(options)) return 1;
    // One game per data folder: a second one would write the same save, and one of the two
    // sessions would be lost. It refuses to start instead, before it writes anything.
    const Engine::DataFolderLock folderLock(Engine::Resources::DataDir());
    if (!folderLock.Held()) {
        Engine::Log::Error("[Launcher] The data folder {} is in use ({}); this game does not start",
                           Engine::Resources::DataDir(), folderLock.Error());
        return 2;
    }
    if (!options.AssetsDir.empty()) Engine::Resources::SetAssetsRoot(options.AssetsDir);
    Engine::Log::SetFile(Engine::Resources::DataDir() + "/railtrip.log");

    const uint64_t seed =
        options.HasSeed ? options.Seed : static_cast<uint64_t>(Engine::Clock::SystemUnixSeconds() * 1000.0);
    Engine::Random::Seed(seed);
    // Headless runs fast-forward: the wall clock starts now and moves with simulated time. It starts
    // on a whole second, so that the game clock's seconds turn at the same frames in every run of
    // a seed (started within one second a millisecond apart, two runs would otherwise see a
    // booster end or an offer turn one frame apart and play on differently from there).
    if (options.Headless) Engine::Clock::UseSimulated(std::floor(Engine::Clock::SystemUnixSeconds()));
    // A fast-forwarded run (headless, or a screenshot's) plays as a device without a network. An
    // answer from the internet comes back after real milliseconds, which such a run turns into
    // game seconds of their own, so one seed would play differently on another machine, under
    // load or at another speed.
    const bool offline = (options.Headless || !options.Screenshot.empty()) && !options.Network;
    if (offline) Engine::Net::WebClient::SetReachabilityOverride(false);
    // A headless run shows no frame: what it builds goes without meshes.
    Engine::Renderer::SetFramesShown(!options.Headless || !options.Screenshot.empty());
    // A run that starts the clock at a given time (hours or days after the last one on the same
    // data folder) runs on that simulated clock, with or without a window.
    if (options.StartTime) Engine::Clock::UseSimulated(static_cast<double>(*options.StartTime));
    Game::Runtime::UI::HudManager::KeepDevelopmentPanel = options.DevPanel;
    Engine::FrameLoop::SetFixedDeltaTime(0.02f);

    Engine::PlayerPrefs::Open(Engine::Resources::DataDir());
    Localization::SetSystemLanguageSource([] { return Engine::Application::SystemLanguage(); });

    // A fast-forwarded run lets no worker's job take frames: how many a job would take depends on
    // the machine and its load, so the pool's work (the save's document) and a save's commit are
    // both waited for where they are handed over, and every run of a seed plays the same frames.
    const bool fastForward = options.Headless || !options.Screenshot.empty();
    Engine::PlayerPrefs::SetFlushWaits(fastForward);
    // Measuring the frames, the work runs on a worker as on a device, so that a frame's cost stays
    // the main thread's; otherwise it runs at once where it is given, which plays the same frames
    // without waking a thread for every save.
    if (fastForward)
        Engine::Async::Scheduler::Install(options.FrameTimes ? 1 : 0, Engine::Async::Scheduler::PoolHandOver::Wait);
    else Engine::Async::Install();
    Engine::Physics::Install();
    Engine::Tween::Install();
    Engine::Ui::UiSystem::Install();
    // The fonts are read here, behind the loading screen, not by the first frame of play that
    // lays out a text.
    Engine::FontSet::Default();
    // Sound is heard only in a window; headless and screenshot runs count their effects silently.
    Game::Runtime::Gameplay::Audio::AudioManager::ResetSoundsPlayed();
    const bool audible = !options.Headless && options.Screenshot.empty();
    if (audible) Engine::AudioMixer::Open();
    Engine::RunReport::Add("sounds_played", [] {
        return Engine::Json::Value(Game::Runtime::Gameplay::Audio::AudioManager::SoundsPlayed());
    });
    // The internet watcher's last state (null before its first check) and the server-time offset
    // the game clock runs with.
    Engine::RunReport::Add("online", [] {
        const auto state = Game::Runtime::Services::Connectivity::ConnectivityService::LastCheckedState();
        if (!state) return Engine::Json::Value(nullptr);
        return Engine::Json::Value(*state == Game::Runtime::Services::Connectivity::InternetState::Online);
    });
    Engine::RunReport::Add("server_time_offset_s", [] {
        return Engine::Json::Value(Game::Runtime::Util::Extensions::TimeExtensions::OffsetSec());
    });
    const double wallStart = Engine::Host::MonotonicSeconds();
    int exitCode = 0;
    StopSignals::Guard stopSignals;
    {
        // Before the app scope, which holds it as the game's start observer.
        Game::App::GameRunReport runReport;
        auto appScope = std::make_unique<Engine::Di::Container>(nullptr, "app");
        Autopilot autopilot(options, runReport);
        try {
            if (options.Demo) {
                EngineDemo::Register();
                appScope->Build();
                Engine::SceneLoader::SetAppContainer(appScope.get());
                Engine::SceneLoader::Load(EngineDemo::SCENE);
            } else {
                Game::Runtime::Boot::GameEntry::Install(*appScope);
                runReport.Install(*appScope);
                appScope->Build();
                Engine::SceneLoader::SetAppContainer(appScope.get());
                Engine::SceneLoader::Load(Game::Runtime::Boot::GameEntry::BOOT_SCENE);
            }

            RunLoop(options, autopilot);
            if (!options.UiDump.empty() && !Game::Runtime::UI::UiDump::Write(options.UiDump)) exitCode = 1;
        } catch (const std::exception& e) {
            Engine::Log::Error("[Launcher] The game stopped: {}", e.what());
            exitCode = 1;
        }
        Engine::Json::Value report = Engine::Json::Value::object();
        report["frames"] = Engine::Time::FrameCount() - g_saveWaitFrames;
        report["game_seconds"] = std::round(Engine::Time::UnscaledTimeSinceStart() * 1000.0) / 1000.0;
        report["wall_seconds"] = std::round((Engine::Host::MonotonicSeconds() - wallStart) * 1000.0) / 1000.0;
        const Engine::Json::Value fields = Engine::RunReport::Collect();
        for (auto& [key, value] : fields.items()) report[key] = value;

        Engine::RunReport::Remove("sounds_played");
        Engine::SceneLoader::UnloadAll();
        Engine::Async::Uninstall();
        Engine::Ui::UiSystem::Uninstall();
        Engine::Ui::UiSystem::SetLayoutOnDemand(false);
        Engine::Tween::Uninstall();
        Engine::Physics::Uninstall();
        appScope->Dispose();
        Engine::SceneManager::UnloadAll();
        Engine::FrameLoop::ClearHooks();
        LastReport() = Engine::Json::Dump(report);
        // The run's log lines come before its report, also where both go to one terminal.
        Engine::Log::Flush();
        if (options.Headless) std::printf("%s\n", LastReport().c_str());
    }
    if (audible) Engine::AudioMixer::Close();
    Engine::PlayerPrefs::Close();
    Engine::AnalyticsSink::Close();
    if (offline) Engine::Net::WebClient::SetReachabilityOverride(std::nullopt);
    Engine::Renderer::SetFramesShown(true);
    Engine::Log::FlushRepeats();
    Engine::Log::SetFile({});
    return exitCode;
}

}  // namespace App
