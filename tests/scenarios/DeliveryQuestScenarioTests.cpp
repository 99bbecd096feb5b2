// Delivery and event quests in the running game: the workers the quest runner makes, started on
// Green's stations with small records, played through the areas, the boarding of real passengers
// and the roulette tapped on the real screen.
// The train first: the incident headers bring the UI utilities namespace into the game area.
#include "train/TrainController.h"
#include "economy/wallet/CurrencyService.h"
#include "frame/remote/RemoteConfigService.h"
#include "frame/save/data/QuestData.h"
#include "quests/config/MainQuestConfigs.h"
#include "quests/delivery/DeliveryPassengersQuestWorker.h"
#include "quests/delivery/DeliveryWagonMainQuestWorker.h"
#include "quests/events/BaseQuestCutsceneZone.h"
#include "quests/events/EventMainQuestWorker.h"
#include "quests/main/QuestManager.h"
#include "quests/main/QuestWorkerDataProvider.h"
#include "quests/world/QuestWagonPickupArea.h"
#include "quests/world/QuestWagonReceiveArea.h"
#include "stations/StationController.h"
#include "stations/units/IUnit.h"
#include "support/HudSceneFixture.h"
#include "train/TrainController.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/navigation/TrainNavigator.h"
#include "train/stats/TrainStatsService.h"
#include "ui/windows/WindowManager.h"
#include "hud/windows/quests/EventQuestFailWindow.h"
#include "hud/GameplayScreen.h"
#include "quests/ui/GameQuestPanel.h"
#include "hud/windows/quests/EventQuestStartWindow.h"
#include "ui/buttons/UIButton.h"
#include "world/arrows/ArrowIndicatorService.h"
#include "world/camera/VirtualCameraController.h"
#include "world/map/MapController.h"
#include "platform/camera/VirtualCamera.h"

namespace ScenarioTest {

namespace {

using namespace Game::Runtime::Gameplay::Quests;
using namespace Game::Runtime::Data::Configs;
using Game::Runtime::Data::QuestData;
using Game::Runtime::Data::QuestPassengerType;
using Game::Runtime::Data::SpecialWagonType;
using Game::Runtime::Data::StationID;
using Game::Runtime::Gameplay::Stations::StationController;
using Game::Runtime::Gameplay::Train::Stats::TrainStatsService;
using Game::Runtime::Services::RemoteConfig::RemoteConfigService;
using WindowManager = Game::Runtime::UI::WindowManager;

// Runs quest workers inside the real game scene. A test starts the game, fills a config, hands it
// to a worker with a save record through Init, calls Start, and then plays the quest through the
// helpers below, reading progress back from the save and the worker.
class DeliveryQuests : public SceneTest::HudScene {
protected:
    // Looks a station up on the loaded map, so StartGame has to come first. The check is an EXPECT
    // because gtest's ASSERT macros need a function that returns void, and this one returns a
    // reference.
    StationController& Station(StationID id) {
        auto* station = Get<Game::Runtime::Gameplay::World::MapController>().GetStationByID(id);
        EXPECT_NE(station, nullptr);
        return *station;
    }
    // The station's first waiting passenger whose card is (or is not) a quest card.
    Game::Runtime::Gameplay::Units::IUnit* Waiting(StationController& station, bool quest) {
        // Walks the units in the station's own order and returns the first match, or null when
        // nobody of that kind waits. Callers look for null before they use the result, or rely on
        // a quest passenger having been placed by Start.
        for (auto* unit : station.UnitsOnStation())
            if (unit->MyCard().IsQuestPassenger == quest) return unit;
        return nullptr;
    }
    // A passenger boards as the station hands it to the train.
    void Board(Game::Runtime::Gameplay::Units::IUnit& unit, StationController& station) {
        // Hands the unit straight to the train's stats service, so no train has to drive up and no
        // door has to open. The station goes along as the place where the passenger got on.
        Get<TrainStatsService>().AddUit(unit, station.Position(), station);
    }
    // Feeds an area its train detection in steps of 0.1 s without running game frames. The number
    // of steps is truncated: 0.6 s gives 6 calls and 1.2 s gives 12, which is enough for a hold of
    // 1 s.
    template <class Area>
    static void Stand(Area& area, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.1f); ++i) area.DetectTrain(false, 0.1f);
    }
    template <class T>
    T* Open() {
        for (auto* window : Get<WindowManager>().OpenedWindows())
            if (auto* typed = dynamic_cast<T*>(window)) return typed;
        return nullptr;
    }
    // The record a worker reads its earlier progress from and writes new progress to. It belongs
    // to the fixture, so it outlives a worker declared in the test body, and gtest builds a new
    // fixture for each test, so no progress carries over.
    QuestData save;
};

TEST_F(DeliveryQuests, PassengerQuestCountsOnlyItsQuestPassengersAndCompletesWhenTheyGetOff) {
    StartGame();
    auto config = std::make_shared<DeliveryPassengersMainQuestConfig>();
    config->id = "deliver_coaches";
    config->TargetStation = StationID::Police;
    // Quest passengers in the ordinary passengers' own look: only the quest card tells them apart.
    config->Passengers.Stations = {{StationID::Airport, {{2, QuestPassengerType::Coach}}}};
    save.id = config->id;
    // The braces matter: with round brackets this line would declare a function instead of a
    // worker. GameScope is the scope of the running game, hence StartGame before it.
    DeliveryPassengersQuestWorker worker{QuestWorkerDataProvider(GameScope())};
    worker.Init(config, save);
    worker.Start();
    ASSERT_EQ(worker.TrackedCount(), 2);
    auto& airport = Station(StationID::Airport);
    ASSERT_NE(Waiting(airport, true), nullptr) << "the quest passengers wait at the Airport";

    // A spawned unit carries an ordinary card. It boards before the quest passenger, so a worker
    // that counted boardings without looking at the card would show 1 here instead of 0.
    auto* ordinary = airport.SpawnUnit();
    ASSERT_NE(ordinary, nullptr);
    Board(*ordinary, airport);
    EXPECT_EQ(worker.Lines().front().Available, 0) << "an ordinary passenger is no quest passenger";

    auto* quest = Waiting(airport, true);
    Board(*quest, airport);
    EXPECT_EQ(worker.Lines().front().Available, 1);
    EXPECT_EQ(worker.Lines().front().Required.Amount, 2);

    auto& police = Station(StationID::Police);
    police.OnReceivePassengerEvent(ordinary);
    EXPECT_EQ(save.CurrentValue, 0) << "an ordinary passenger getting off delivers nothing";
    // Progress follows the receive events and not the boardings: the same unit is reported twice
    // and the saved value goes from 0 to 2, which is the amount the config asks for.
    police.OnReceivePassengerEvent(quest);
    police.OnReceivePassengerEvent(quest);
    EXPECT_EQ(save.CurrentValue, 2);
    EXPECT_TRUE(worker.IsCompleted());
}

TEST_F(DeliveryQuests, AQuestWithEverythingDeliveredCompletesAtStartWithoutSpawning) {
    StartGame();
    auto config = std::make_shared<DeliveryPassengersMainQuestConfig>();
    config->id = "done_before";
    config->TargetStation = StationID::Police;
    config->Passengers.Stations = {{StationID::Airport, {{5, QuestPassengerType::Doctor}}}};
    // The saved progress of 5 equals the five Doctors in the config, so nothing is left to
    // deliver. It has to be in place before Init and Start, since Start is where the worker
    // decides whether to spawn passengers.
    save = {config->id, 0, 5};
    DeliveryPassengersQuestWorker worker{QuestWorkerDataProvider(GameScope())};
    worker.Init(config, save);
    worker.Start();
    EXPECT_TRUE(worker.IsCompleted());
    EXPECT_EQ(Waiting(Station(StationID::Airport), true), nullptr);
}

// Follows two wagons one after the other through pickup, coupling to the train and handover. The
// wagon count rises by one at the pickup and falls back at the handover, while the saved value
// grows at the handover.
TEST_F(DeliveryQuests, AWagonPickedUpInItsAreaAndHandedOverInTheReceiveAreaCompletesItsQuest) {
    StartGame();
    auto config = std::make_shared<DeliveryWagonMainQuestConfig>();
    config->id = "deliver_telescopes";
    config->TargetStation = StationID::Police;
    // Lets the first wagon be handed over while the second still waits. The receive area expected
    // after one pickup depends on this flag.
    config->AllowPartialDelivery = true;
    PointWagons first;
    first.Point = Game::Runtime::Data::PointType::Station;
    first.StationID = StationID::Airport;
    first.WagonType = SpecialWagonType::Platform;
    first.Item = Game::Runtime::Data::QuestItemType::Telescope;
    // A copy, so the second point keeps the telescope and the Airport id of the first. The kind of
    // point, the zone and the wagon type are what set it apart.
    PointWagons second = first;
    second.Point = Game::Runtime::Data::PointType::QuestZone;
    second.QuestZone = Game::Runtime::Data::QuestZone::Zone2;
    second.WagonType = SpecialWagonType::Crane;
    config->Wagons.Points = {first, second};
    save.id = config->id;
    DeliveryWagonMainQuestWorker worker{QuestWorkerDataProvider(GameScope())};
    worker.Init(config, save);
    worker.Start();
    ASSERT_EQ(worker.PickupAreas().size(), 2u);
    auto& train = Get<Game::Runtime::Gameplay::Train::TrainController>();
    // Taken before the first pickup, so the later counts are compared with the train as the game
    // started it, whatever its length.
    const int32_t wagons = train.AllTypeWagonCount();

    // Kept as a raw pointer because the finished area leaves the worker's list. It is not used
    // again after the second hold below.
    auto* area = worker.PickupAreas().front().Area.Get();
    Stand(*area, 0.6f);
    EXPECT_FALSE(area->IsCompleted()) << "a hold of 1 s is not over after 0.6 s";
    // One step with the flag set comes between two holds of 0.6 s. Neither hold reaches 1 s alone,
    // but together they make 1.2 s, so the pickup expected next shows that this step does not
    // throw away the time already held.
    area->DetectTrain(true, 0.1f);
    Stand(*area, 0.6f);
    EXPECT_EQ(worker.PickupAreas().size(), 1u) << "the wagon was picked up";
    EXPECT_EQ(train.AllTypeWagonCount(), wagons + 1);
    ASSERT_NE(worker.ReceiveArea(), nullptr) << "partial delivery opens the receive area after the first pickup";

    Stand(*worker.ReceiveArea(), 1.2f);
    EXPECT_EQ(save.CurrentValue, 1);
    EXPECT_FALSE(worker.IsCompleted()) << "one of two wagons delivered";
    EXPECT_EQ(train.AllTypeWagonCount(), wagons);

    // The first area is gone from the list, so front() is now the one in the quest zone.
    Stand(*worker.PickupAreas().front().Area, 1.2f);
    ASSERT_NE(worker.ReceiveArea(), nullptr) << "the next pickup opens a new receive area";
    Stand(*worker.ReceiveArea(), 1.2f);
    EXPECT_EQ(save.CurrentValue, 2);
    EXPECT_TRUE(worker.IsCompleted());
}

// Leaving the location stops the running quests: a delivery quest stopped halfway, with arrows
// over what still waits and over its target and the train guided there, takes all of them away.
TEST_F(DeliveryQuests, AStoppedDeliveryQuestTakesItsArrowsAndGuidanceAway) {
    StartGame();
    // Only the workers under test point at anything.
    Get<QuestManager>().Stop();
    auto& arrows = Get<Game::Runtime::Gameplay::ArrowIndicator::ArrowIndicatorService>();
    auto& navigator = Get<Game::Runtime::Gameplay::Train::TrainNavigator>();
    // The game may already show arrows of its own, so the checks compare with this number and not
    // with zero. It serves both halves of the test, because each Stop must bring the count back to
    // it.
    const size_t arrowsBefore = arrows.ActiveCount();

    auto passengers = std::make_shared<DeliveryPassengersMainQuestConfig>();
    passengers->id = "deliver_doctors";
    passengers->TargetStation = StationID::Police;
    passengers->Passengers.Stations = {{StationID::Airport, {{2, QuestPassengerType::Doctor}}}};
    // Each of the two workers gets its own local record instead of the fixture's, so the progress
    // of one quest cannot leak into the other.
    QuestData passengersSave{passengers->id, 0, 0};
    DeliveryPassengersQuestWorker passengerWorker{QuestWorkerDataProvider(GameScope())};
    passengerWorker.Init(passengers, passengersSave);
    passengerWorker.Start();
    auto& airport = Station(StationID::Airport);
    // Boarding one of the two Doctors puts the quest in a mixed state: one arrow for the passenger
    // still at the Airport and one for the target station, plus active navigation. Stop then has
    // all three to clear.
    Board(*Waiting(airport, true), airport);
    ASSERT_EQ(arrows.ActiveCount(), arrowsBefore + 2) << "one passenger still waits, one rides to Police";
    ASSERT_TRUE(navigator.IsActiveNavigation());
    passengerWorker.Stop();
    EXPECT_EQ(arrows.ActiveCount(), arrowsBefore);
    EXPECT_FALSE(navigator.IsActiveNavigation());

    auto wagons = std::make_shared<DeliveryWagonMainQuestConfig>();
    wagons->id = "deliver_cranes";
    wagons->TargetStation = StationID::Police;
    wagons->AllowPartialDelivery = true;
    PointWagons point;
    point.Point = Game::Runtime::Data::PointType::Station;
    point.StationID = StationID::Airport;
    point.WagonType = SpecialWagonType::Crane;
    PointWagons second = point;
    second.Point = Game::Runtime::Data::PointType::QuestZone;
    second.QuestZone = Game::Runtime::Data::QuestZone::Zone2;
    wagons->Wagons.Points = {point, second};
    QuestData wagonsSave{wagons->id, 0, 0};
    DeliveryWagonMainQuestWorker wagonWorker{QuestWorkerDataProvider(GameScope())};
    wagonWorker.Init(wagons, wagonsSave);
    wagonWorker.Start();
    ASSERT_EQ(wagonWorker.PickupAreas().size(), 2u);
    // One pickup out of two leaves an arrow over the waiting wagon and adds one over the receive
    // area, so Stop is tried with both kinds present.
    Stand(*wagonWorker.PickupAreas().front().Area, 1.2f);
    ASSERT_NE(wagonWorker.ReceiveArea(), nullptr);
    ASSERT_EQ(arrows.ActiveCount(), arrowsBefore + 2) << "one wagon still waits, the receive area has its arrow";
    wagonWorker.Stop();
    EXPECT_EQ(arrows.ActiveCount(), arrowsBefore);
}

// An event quest with a fire at Police: the fire wagon waits at the Airport.
std::shared_ptr<EventMainQuestConfig> FireAtPolice() {
    auto config = std::make_shared<EventMainQuestConfig>();
    config->id = "fire_at_police";
    config->Description = "quest_event_fire";
    PointWagons wagon;
    wagon.Point = Game::Runtime::Data::PointType::Station;
    wagon.StationID = StationID::Airport;
    wagon.WagonType = SpecialWagonType::Fire;
    config->Wagons.Points = {wagon};
    // One Coach is needed besides the wagon, so the mini-game depends on two things being
    // collected.
    config->Passengers.Stations = {{StationID::Airport, {{1, QuestPassengerType::Coach}}}};
    config->Places = {{Game::Runtime::Data::QuestCutsceneType::Fire, StationID::Police}};
    config->FinalResource = Game::Runtime::Data::ResourceType::Star;
    config->CompleteTime = 60;
    return config;
}

// Adds the steps of an incident: CollectAndArrive brings the quest to the running roulette, and
// TapRoulette then plays it one tap at a time. An ASSERT that fails inside these helpers leaves
// the helper and not the test, which is why the tests check IsMiniGameActive again themselves.
class EventQuests : public DeliveryQuests {
protected:
    // Collects the quest's passenger and wagon and stops at the incident's station.
    void CollectAndArrive(EventMainQuestWorker& worker) {
        auto& airport = Station(StationID::Airport);
        // One already waiting when the platform is full.
        auto* ordinary = airport.SpawnUnit();
        if (!ordinary) ordinary = Waiting(airport, false);
        ASSERT_NE(ordinary, nullptr);
        Board(*ordinary, airport);
        EXPECT_FALSE(worker.CanPlayMiniGame()) << "an ordinary passenger is not the tracked Coach quest passenger";
        Board(*Waiting(airport, true), airport);
        Stand(*worker.PickupAreas().front().Area, 1.2f);
        ASSERT_TRUE(worker.CanPlayMiniGame());
        EXPECT_TRUE(Station(StationID::Police).IsBoardingLocked()) << "the incident's station boards nobody";
        // Reports the stop directly instead of driving there. It comes after the collecting, since
        // the mini-game can be played only once the passenger and the wagon are both aboard.
        Get<Game::Runtime::Gameplay::Train::TrainWorldInteractor>().TrainStopAtStationEvent(&Station(StationID::Police));
        ASSERT_TRUE(FramesUntil([&] { return Get<Game::Runtime::UI::GameplayScreen>().QuestPanel()->IsRouletteShown(); }));
    }
    // Taps as a player watching the bar: when the pointer is in the green, or, to miss, outside it.
    void TapRoulette(bool hit) {
        auto& hud = *Get<Game::Runtime::UI::GameplayScreen>().QuestPanel();
        // Waits for the pointer to be on the wanted side before tapping. The short step of 0.02 s
        // keeps the pointer from jumping far between two looks at it.
        ASSERT_TRUE(FramesUntil([&] { return hud.IsRouletteShown() && hud.IsRouletteOnHit() == hit; }, 0.02f));
        touches.Tap({540.0f, 900.0f});
        // The tap is played over several frames, so the helper runs on until it has been used up,
        // and one frame more, before the caller looks at the result.
        FramesUntil([this] { return touches.Done(); }, 0.02f);
        Frames(1);
    }
};

TEST_F(EventQuests, UntimedMiniGameIsWonByFiveHitsAndAMissOnlyCostsATap) {
    StartGame();
    save.id = "fire_at_police";
    EventMainQuestWorker worker{QuestWorkerDataProvider(GameScope())};
    worker.Init(FireAtPolice(), save);
    worker.Start();
    ASSERT_EQ(worker.Cutscenes().size(), 1u);
    CollectAndArrive(worker);
    ASSERT_TRUE(worker.IsMiniGameActive());
    // The quest camera frames the incident for the whole game, and the train's camera comes back after.
    auto& camera = Get<Game::Runtime::Gameplay::World::VirtualCameraController>();
    // True while the live camera is the quest's and looks at the incident. The null check comes
    // first because there may be no point camera. It reads the active zone, so it is called only
    // while the mini-game runs; after the win the follow camera's priority is checked instead.
    auto framesIncident = [&] {
        auto* point = camera.CurrentLocationPointCamera();
        return point && point->Priority == 10 && camera.HasQuestComposer(*point) &&
               point->LookAt() == worker.ActiveZone()->CameraTarget();
    };
    ASSERT_TRUE(FramesUntil(framesIncident, 0.05f, 10));
    TapRoulette(false);
    EXPECT_EQ(worker.TapsLeft(), 5) << "a miss in the untimed game only plays the fail sound";
    // Four hits, then a look at the camera, then the fifth. Stopping one short of the win shows
    // that the camera stays on the incident between hits.
    for (int hit = 0; hit < 4; ++hit) TapRoulette(true);
    EXPECT_TRUE(framesIncident()) << "still on the incident before the last hit";
    TapRoulette(true);
    // The win may take some frames to play out, so completion is waited for, and the camera and
    // both locks are checked after it.
    ASSERT_TRUE(FramesUntil([&] { return worker.IsCompleted(); }));
    EXPECT_EQ(camera._followCamera->Priority, 10) << "back on the train";
    EXPECT_FALSE(Station(StationID::Police).IsBoardingLocked());
    EXPECT_FALSE(Get<Game::Runtime::Gameplay::Train::TrainController>().IsMovementLocked());
}

// Leaving the location stops a quest whose mini-game is running: the incident zone goes with it
// and the train, held still for the game, drives again.
TEST_F(EventQuests, AQuestStoppedDuringItsMiniGameLeavesNoZoneAndNoHeldTrain) {
    StartGame();
    save.id = "fire_at_police";
    EventMainQuestWorker worker{QuestWorkerDataProvider(GameScope())};
    worker.Init(FireAtPolice(), save);
    worker.Start();
    CollectAndArrive(worker);
    ASSERT_TRUE(worker.IsMiniGameActive());
    // A handle and not a plain pointer, because Stop may destroy the zone and the handle then
    // tests false. The check further down accepts a destroyed zone as well as one that is merely
    // inactive.
    Engine::Handle<BaseQuestCutsceneZone> zone(worker.ActiveZone());
    ASSERT_TRUE(zone);
    auto& train = Get<Game::Runtime::Gameplay::Train::TrainController>();
    ASSERT_TRUE(train.IsMovementLocked());

    worker.Stop();
    // Gives the teardown some frames to finish, as the zone and the roulette need not vanish
    // within the Stop call itself.
    Frames(20);
    EXPECT_FALSE(train.IsMovementLocked()) << "the train stayed held by a mini-game nobody plays";
    EXPECT_FALSE(zone && zone->gameObject().ActiveInHierarchy()) << "the incident zone stayed in the world";
    EXPECT_FALSE(Get<Game::Runtime::UI::GameplayScreen>().QuestPanel()->IsRouletteShown());
    EXPECT_FALSE(worker.IsCompleted());
}

}  // namespace
}  // namespace ScenarioTest
