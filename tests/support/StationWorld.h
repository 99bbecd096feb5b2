/*
 * Runs real station code against a fake train and ledger, frame by frame. The constructor sets up
 * process-wide engine state (random, clock, time, scene, async, tweens), then builds factories,
 * navigation mesh, train and stations, later ones taking earlier ones. Each Frame turns touches
 * into train movement, tells stations of arrivals and departures, then runs the engine frame,
 * whose hooks tick the update service and advance the simulated clock. Boarded passengers are kept
 * as travel cards in the ledger. Because the engine state is shared, two worlds must not be alive
 * at once.
 */
#pragma once
// A small location built directly: two stations on a straight track along +X, a navigation mesh
// over their platforms, a train body with one wagon (a door on each side) and a ledger that prices
// tickets by the game's formula. The train moves along +X only while the screen is held.
#include "frame/config/MainConfig.h"
#include "platform/async/Async.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/input/Input.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/tween/Tween.h"
#include "shared/factories/Factory.h"
#include "shared/ticks/UpdateEntityService.h"
#include "stations/StationController.h"
#include "stations/platform/UnitPlatform.h"
#include "stations/ballistic/PassengerBallisticDispatcher.h"
#include "stations/ballistic/PassengerBallisticLauncher.h"
#include "stations/units/CharacterFactory.h"
#include "ItemGeneratorKit.h"
#include "train/interactor/ITrainBody.h"
#include "train/interactor/ITrainLedger.h"
#include "train/interactor/TrainBoardingSlot.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/mode/DeliveryModeProvider.h"
#include "TapFeverParts.h"
#include "train/mode/GameModeSwitcher.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/features/PlayerFeatures.h"
#include "frame/save/data/GameStateData.h"
#include "shared/time/PlayerTimeService.h"
#include "train/stats/GameStatsCalculator.h"
#include "train/wagons/TrainSeatRegistry.h"
#include "train/wagons/WagonController.h"
#include "stations/progression/ProgressionManager.h"
#include "world/plots/Building.h"
#include "world/plots/BuildingPlotController.h"
#include "world/plots/BuildingView.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace RailtripTest {

using namespace Game::Runtime;
using Gameplay::Stations::StationController;

// Keeps riders as travel cards grouped by destination. Counts are summed from the lists on each
// call, so a test may edit Lists directly and still read right counts, but such an edit does not
// raise Changed.
class FakeLedger final : public Gameplay::Train::ITrainLedger {
public:
    // One limit for all destinations together. With suction, the world's constructor sizes the
    // wagon's seats from it, so a later change here adds no seats.
    int32_t Capacity = 8;
    int64_t Coins = 0;
    // AddUit makes one entry per destination, in order of first boarding. An entry stays after its
    // cards are gone, so an ID may be present with no riders.
    std::vector<std::pair<int32_t, std::vector<Gameplay::Train::Stats::UnitTravelCard>>> Lists;
    // Engine time of each successful boarding, in order. Unloading does not remove entries.
    std::vector<double> BoardTimes;
    Engine::Event<> Changed;

    int32_t PassengersCount() const override {
        int32_t n = 0;
        for (auto& [id, cards] : Lists) n += static_cast<int32_t>(cards.size());
        return n;
    }
    // Held at zero because a test may lower Capacity under the riders aboard: 8 riders with a
    // capacity of 5 give 0, not -3.
    int32_t FreeSeats() const override { return std::max(0, Capacity - PassengersCount()); }
    bool IsMaxCount() const override { return PassengersCount() >= Capacity; }
    int32_t MaxTrainUnitCapacity() const override { return Capacity; }
    int32_t GetUnitsForStation(int32_t id) const override {
        for (auto& [sid, cards] : Lists)
            if (sid == id) return static_cast<int32_t>(cards.size());
        return 0;
    }
    std::vector<Gameplay::Train::Stats::UnitTravelCard> GetUnitsByStationID(int32_t id) override {
        for (auto& [sid, cards] : Lists)
            if (sid == id) {
                // The list is emptied before Changed is raised, so a listener that counts
                // passengers sees them gone. A known station with no cards still raises Changed;
                // an unknown one does not.
                auto out = std::move(cards);
                cards.clear();
                Changed();
                return out;
            }
        return {};
    }
    // Takes the card that boarded last for the station. On false, the caller's card is left as it
    // was and Changed is not raised.
    bool TryUploadOneUnit(int32_t id, Gameplay::Train::Stats::UnitTravelCard& card) override {
        for (auto& [sid, cards] : Lists)
            if (sid == id && !cards.empty()) {
                card = cards.back();
                cards.pop_back();
                Changed();
                return true;
            }
        return false;
    }
    // A full train refuses the unit before anything changes. Fares are earned at boarding, not on
    // arrival: a ticket of 10 with a multiplier of 1.25 makes 12.5 and adds 12 coins, while a
    // multiplier of 0.5 is raised to 1 and adds 10.
    bool AddUit(const Gameplay::Train::Stats::IUnit& unit, const glm::vec3&, const Gameplay::Train::Stats::IStationInfo& station) override {
        if (IsMaxCount()) return false;
        const int32_t id = unit.TravelCard().DestinationStationId;
        auto it = std::find_if(Lists.begin(), Lists.end(), [&](auto& e) { return e.first == id; });
        // The iterator is taken anew from insert, since growing the vector can invalidate the old
        // one.
        if (it == Lists.end()) it = Lists.insert(Lists.end(), {id, {}});
        it->second.push_back(unit.TravelCard());
        // Income level 1: ticket times the waiting multiplier (at least 1), halves to even.
        Coins += Services::Calculations::GameStatsCalculator::RoundHalfEven(
            static_cast<float>(station.TicketPriceOnStation()) * std::max(1.0f, station.IncomeTimeMultiplier()));
        BoardTimes.push_back(Engine::Time::TimeSinceStart());
        // Raised last, so listeners find the card, the coins and the boarding time already
        // recorded.
        Changed();
        return true;
    }
    void SyncPosition() override {}
    Engine::Event<>& OnAllChangeTrainStateEvent() override { return Changed; }
};

// Root and Wagon are borrowed from the scene and must be set before use, as the position methods
// follow Root unchecked.
class FakeTrainBody final : public Gameplay::Train::ITrainBody {
public:
    Engine::GameObject* Root = nullptr;
    Engine::GameObject* Wagon = nullptr;
    std::vector<Engine::Handle<Engine::GameObject>> Extra;  // wagons coupled behind, while they exist
    bool Moving = false;
    bool IsMoving() const override { return Moving; }
    // The nose is a fixed 6 units ahead on X, whatever the root's rotation: a root at -40 puts it
    // at -34.
    glm::vec3 FrontPosition() const override { return Root->transform().Position() + glm::vec3(6, 0, 0); }
    glm::vec3 FrontForward() const override { return {1, 0, 0}; }
    glm::vec3 LocomotivePosition() const override { return Root->transform().Position(); }
    std::vector<Engine::GameObject*> PassengerWagons() const override {
        std::vector<Engine::GameObject*> out{Wagon};
        for (auto& wagon : Extra)
            if (auto* object = wagon.Get()) out.push_back(object);
        return out;
    }
};

// What suction delivery needs besides the stations: the boosters that decide the delivery, the
// jump launcher and the seat registry.
struct SuctionParts {
    // Declaration order matters from here on: Boosters takes the config, time and features,
    // Delivery takes Modes, Variant and Boosters, and Dispatcher takes Launcher, so each must
    // follow what it is built from.
    Data::Configs::MainConfig Config;
    Data::GameStateData State;
    Services::PlayerTime::PlayerTimeService PlayerTime;
    Services::Economy::PlayerFeatures Features{State};
    Services::Economy::BoosterManager Boosters{Config, PlayerTime, Features};
    Gameplay::GameMode::GameModeSwitcher Modes;
    TestSupport::FixedAutoModeVariant Variant{Data::AutoModeVariant::A};
    Gameplay::GameMode::DeliveryModeProvider Delivery{Modes, Variant, Boosters};
    Gameplay::Stations::PassengerBallisticLauncher Launcher{60.0f};
    Gameplay::Stations::PassengerBallisticDispatcher Dispatcher{Launcher};
    Gameplay::Train::TrainSeatRegistry Seats;

    // The passenger magnet runs, as a bought or watched booster would start it.
    void RunMagnet(int32_t seconds = 600) {
        // The config entry is added only if there is none. A second call with another duration
        // leaves the entry alone and passes its own seconds to the activation below.
        if (!Config.Booster.Find(Data::BoosterType::PassengerMagnet))
            Config.Booster.Items.push_back({Data::BoosterType::PassengerMagnet, seconds, 1.0f});
        // Needed only as the call's output argument. Neither it nor the call's result is looked
        // at, so a test that depends on the magnet should check that it runs.
        Services::Economy::Booster* booster = nullptr;
        Boosters.TryActiveBooster(Data::BoosterType::PassengerMagnet, booster, seconds);
    }
};

// The hooks capture this object's address, so it has to stay in place. The unique_ptr members rule
// out copying, and the declared destructor keeps the compiler from adding a move.
class StationWorld {
public:
    static constexpr float StationSpacing = 100.0f;
    // Units per second: a 0.02 s frame moves the train 0.2, so the 100 units between stations take
    // about 10 s of holding.
    static constexpr float Speed = 10.0f;

    // With `suction`, the wagon gets a seat for every place of the ledger and the stations can
    // fly passengers into them once the passenger magnet runs.
    // `firstWagonSeats` below 0: as many as the ledger's capacity.
    // With `withPlot`, the second station has a plot of three buildings behind its platform and
    // levels up through its build tasks.
    explicit StationWorld(int32_t ticket = 10, int32_t maxWaiting = 6, bool suction = false, int32_t firstWagonSeats = -1,
                          bool withPlot = false)
        : _withPlot(withPlot) {
        // The parameter hides the member of the same name, hence this->. MakeStation tests the
        // member, so it must be filled before the stations are made.
        if (suction) this->suction = std::make_unique<SuctionParts>();
        // A fixed seed and a fixed clock start let a test see the same run each time.
        Engine::Random::Seed(7);
        Engine::Clock::UseSimulated(1'700'000'000.0);
        Engine::Time::Reset();
        Engine::Time::SetTimeScale(1.0f);
        scene = &Engine::SceneManager::CreateScene("StationWorld");
        Engine::SceneManager::SetActiveScene(scene);
        Engine::Async::Install();
        Engine::Tween::Install();
        // The launcher ticks after the update service within the same frame. Worlds without
        // suction have no launcher, so the member is checked on each tick.
        _tickHook = Engine::FrameLoop::AddHook(Engine::FramePhase::Update, [this] {
            updateService.Tick();
            if (this->suction) this->suction->Launcher.Tick();
        });
        // The clock moves at the end of the frame, so this hook does not change it between the
        // earlier phases. Unscaled time keeps it independent of the time scale.
        _clockHook = Engine::FrameLoop::AddHook(Engine::FramePhase::EndOfFrame,
                                                [] { Engine::Clock::Advance(Engine::Time::UnscaledDeltaTime()); });
        factory = std::make_unique<Services::Factories::Factory>(container);
        passengers = std::make_unique<Gameplay::Units::CharacterFactory>(updateService, *factory);
        // Comes after the other two because it takes both, and binds the character factory into
        // the container.
        items = std::make_unique<TestSupport::ItemGeneratorKit>(*factory, updateService, *passengers);

        // Read as centre and size, the box spans X -15 to 115 and Z 1 to 6. That takes in the
        // spawn points (Z 5), the exits (X 8 and 108) and the plot doors (Z 4.5); anything moved
        // outside it is off the mesh.
        Engine::NavMeshBuilder nav;
        // Two platforms joined by a walk behind them.
        nav.AddWalkableBox({StationSpacing / 2, -0.1f, 3.5f}, {StationSpacing + 30, 0.2f, 5.0f});
        nav.Build();

        auto& trainObject = Engine::GameObject::Create("Train");
        body.Root = &trainObject;
        auto& wagon = Engine::GameObject::Create("Wagon", &trainObject.transform());
        body.Wagon = &wagon;
        AddDoor(wagon, {0, 0, 1.5f}, 0.0f);     // platform side, facing +Z
        AddDoor(wagon, {0, 0, -1.5f}, 180.0f);  // far side
        if (suction) {
            wagonSeats = &wagon.AddComponent<Gameplay::Train::WagonController>();
            // A negative count takes the ledger's capacity, still its default of 8 here. Zero is
            // passed on as it is, for a wagon with no seats.
            wagonSeats->RebuildSeats(firstWagonSeats < 0 ? ledger.Capacity : firstWagonSeats,
                                     Data::Configs::TrainConfig::InteractorConfig{}.SeatLayout);
        }
        interactor = &trainObject.AddComponent<Gameplay::Train::TrainWorldInteractor>();
        interactor->Init(body, Data::Configs::TrainConfig::InteractorConfig{}, ledger);
        // Outside the 12 unit range of the first station, so a test starts with no train present.
        // It takes about 2.8 s of holding to come into range.
        SetTrainX(-40.0f);

        stations.push_back(&MakeStation(Data::StationID::Airport, 0.0f, ticket, maxWaiting));
        stations.push_back(&MakeStation(Data::StationID::Police, StationSpacing, ticket, maxWaiting));
        // A second pass, because Init is given the full station list and so both must exist first.
        // The numbers passed are 1 and 2, in track order.
        for (size_t i = 0; i < stations.size(); ++i) {
            stations[i]->Init(Data::BranchType::A, stations, static_cast<int32_t>(i + 1));
            stations[i]->Activate();
        }
    }

    ~StationWorld() {
        // Clears the touches, so a screen held at the end of one test does not drive the train in
        // the next.
        Engine::Input::SetFrame({});
        // The hooks go early, as they use members of this world.
        Engine::FrameLoop::RemoveHook(_tickHook);
        Engine::FrameLoop::RemoveHook(_clockHook);
        // Must come before the scenes are unloaded: the pointers in stations belong to scene
        // objects and dangle after that.
        for (auto* s : stations) s->StopAllProcess();
        if (suction) suction->Launcher.Dispose();
        passengers->Dispose();
        // Tweens end before the objects they may be moving are freed.
        Engine::Tween::KillAll();
        Engine::SceneManager::UnloadAll();
        Engine::NavMesh::Clear();
        Engine::Async::Uninstall();
        Engine::FrameLoop::ClearHooks();
        Engine::Time::SetTimeScale(1.0f);
        Engine::Clock::UseSystem();
    }

    // Also puts Y and Z back to 0. The wagon and its doors are children of the root and move with
    // it.
    void SetTrainX(float x) { body.Root->transform().SetPosition({x, 0, 0}); }
    float TrainX() const { return body.Root->transform().Position().x; }

    // One frame: the held screen drives the train, the stations see it come and go.
    void Frame(float dt = 0.02f) {
        // One touch in any phase but Ended or Canceled counts as holding, so a finger need not
        // move.
        bool held = false;
        for (auto& t : Engine::Input::Touches())
            if (t.Phase != Engine::TouchPhase::Ended && t.Phase != Engine::TouchPhase::Canceled) held = true;
        // Set, like the position, before the stations are told anything, so they see this frame's
        // state.
        body.Moving = held;
        if (held) SetTrainX(TrainX() + Speed * dt);
        for (auto* s : stations) {
            // Measured along X from the root, not the nose. The ranges, -12 to 12 and 88 to 112,
            // do not overlap, and asking IsTrainExists sends enter and exit on a change instead of
            // every frame.
            const bool inside = std::abs(TrainX() - s->transform().Position().x) < 12.0f;
            if (inside && !s->IsTrainExists()) s->OnTrainEnter();
            if (!inside && s->IsTrainExists()) s->OnTrainExit();
        }
        Engine::FrameLoop::RunFrame(dt);
    }

    void RunSeconds(float seconds, float dt = 0.02f) {
        // Runs whole frames, about 50 for one second at the default step; float rounding can shift
        // that by one. The step must be above zero or the loop does not end.
        for (float t = 0; t < seconds; t += dt) Frame(dt);
    }

    // Declared ahead of the factories built on it, so it is destroyed after them; items likewise
    // goes before passengers and factory.
    Engine::Di::Container container;
    Engine::Scene* scene = nullptr;
    Services::Entities::UpdateEntityService updateService;
    std::unique_ptr<Services::Factories::Factory> factory;
    std::unique_ptr<Gameplay::Units::CharacterFactory> passengers;
    std::unique_ptr<TestSupport::ItemGeneratorKit> items;
    FakeLedger ledger;
    FakeTrainBody body;
    Gameplay::Train::TrainWorldInteractor* interactor = nullptr;
    std::vector<StationController*> stations;
    std::unique_ptr<SuctionParts> suction;
    // Null unless the world was made with suction.
    Gameplay::Train::WagonController* wagonSeats = nullptr;

private:
    static void AddDoor(Engine::GameObject& wagon, glm::vec3 at, float yaw) {
        auto& door = Engine::GameObject::Create("Door", &wagon.transform());
        door.transform().SetLocalPosition(at);
        door.transform().SetLocalEulerAngles({0, yaw, 0});
        door.AddComponent<Gameplay::Train::TrainBoardingSlot>().Setup(nullptr, &wagon);
    }

    // Lays out a station's points relative to its place on the track, fills its settings and hands
    // it its services. For the station at X 100 the spawn point lands at X 100, Z 5 and the exit
    // at X 108, Z 5. Init and Activate are left to the constructor.
    StationController& MakeStation(Data::StationID id, float x, int32_t ticket, int32_t maxWaiting) {
        auto& object = Engine::GameObject::Create(std::string(Engine::EnumName(id)));
        object.transform().SetPosition({x, 0, 0});
        auto& spawn = Engine::GameObject::Create("Spawn", &object.transform());
        spawn.transform().SetLocalPosition({0, 0, 5.0f});
        auto& exit = Engine::GameObject::Create("Exit", &object.transform());
        exit.transform().SetLocalPosition({8.0f, 0, 5.0f});
        auto& platformAt = Engine::GameObject::Create("PlatformAt", &object.transform());
        platformAt.transform().SetLocalPosition({0, 0, 3.0f});
        platformAt.transform().SetLocalEulerAngles({0, 180.0f, 0});  // faces the track

        auto& station = object.AddComponent<StationController>();
        station._stationID = id;
        station.IsActiveByDefault = true;
        station._config.SpawnDelay = 5.0f;
        // A single upgrade entry carries the ticket price and waiting limit the test asked for.
        station._upgrades.Upgrades = {Data::Configs::StationUpgrade{}};
        station._upgrades.Upgrades[0].TicketCost = ticket;
        station._upgrades.Upgrades[0].PassangerCount = maxWaiting;
        // The platform is built in code when the template is used, so no asset is needed.
        station.PlatformPrefabs = {Engine::ObjectTemplate(
            "Platform", [](Engine::GameObject& root) { Gameplay::Stations::UnitPlatform::BuildPlatform(root, {20.0f, 4.0f}); })};
        station.PlatformSpawnPosition = &platformAt.transform();
        station._spawnPoint = &spawn.transform();
        station._exitPoint = &exit.transform();
        StationController::Dependencies services;
        services.UpdateService = &updateService;
        services.ItemGenerator = &items->Items;
        services.TrainInteractor = interactor;
        // Without suction these three services keep their defaults.
        if (suction) {
            services.DeliveryMode = &suction->Delivery;
            services.BallisticDispatcher = &suction->Dispatcher;
            services.SeatRegistry = &suction->Seats;
        }
        // Police is the second station. The plot is attached before Construct, and the progression
        // manager is owned by the world because the station gets only a raw pointer.
        if (_withPlot && id == Data::StationID::Police) {
            AddPlot(object, station);
            if (!_progression) _progression = std::make_unique<Gameplay::Stations::ProgressionManager>(nullptr);
            services.Progression = _progression.get();
        }
        station.Construct(std::move(services));
        return station;
    }

    // Three buildings 7 m behind the platform, their doors on the walkable strip.
    static void AddPlot(Engine::GameObject& station, StationController& controller) {
        auto& plot = Engine::GameObject::Create("Plot", &station.transform());
        plot.transform().SetLocalPosition({0, 0, 9.0f});
        for (int i = 0; i < 3; ++i) {
            auto& slot = Engine::GameObject::Create("Building_" + std::to_string(i), &plot.transform());
            // Centres the row on the station: offsets -6, 0 and 6, so X 94, 100 and 106 for the
            // station at 100.
            slot.transform().SetLocalPosition({(static_cast<float>(i) - 1.0f) * 6.0f, 0, 0});
            auto& door = Engine::GameObject::Create("Door", &slot.transform());
            // Plot depth 9 less 4.5 puts the door at Z 4.5 from the station, where passengers can
            // walk to it.
            door.transform().SetLocalPosition({0, 0, -4.5f});
            auto& building = slot.AddComponent<Gameplay::World::Building>();
            building.UnitPointDestination = &door.transform();
            slot.AddComponent<Gameplay::World::BuildingView>()._model = &Engine::GameObject::Create("Model", &slot.transform());
        }
        // Added once all three buildings are in place under the plot.
        controller._buildingPlot = &plot.AddComponent<Gameplay::World::BuildingPlotController>();
    }

    bool _withPlot = false;
    // Outlives the stations that point to it: they go with the scene in the destructor's body,
    // before members are destroyed.
    std::unique_ptr<Gameplay::Stations::ProgressionManager> _progression;
    int _tickHook = 0;
    int _clockHook = 0;
};

}  // namespace RailtripTest
