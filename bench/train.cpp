// One frame of the train with five passenger wagons: the velocity ramp and final speed, the
// locomotive's motion step and the chain placed behind it; the same with station triggers; the
// same train standing; and the seat registry's frame check of the same train.
#include "economy/boosters/BoosterManager.h"
#include "economy/features/PlayerFeatures.h"
#include "frame/config/MainConfig.h"
#include "frame/save/data/GameStateData.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/templates/Templates.h"
#include "shared/ticks/UpdateEntityService.h"
#include "shared/time/PlayerTimeService.h"
#include "train/IRailPaths.h"
#include "train/TrainController.h"
#include "train/mode/GameModeSwitcher.h"
#include "customization/SkinEquipSystem.h"
#include "../tests/support/TapFeverParts.h"
#include "train/stats/GameStatsCalculator.h"
#include "train/stats/TrainStatsModifierSystem.h"
#include "train/stats/TrainStatsService.h"
#include "train/view/TrainModels.h"
#include "train/wagons/HeadWagonController.h"
#include "train/wagons/TrainSeatRegistry.h"
#include "train/wagons/WagonController.h"
#include "composition/adapters/TrainBodyAdapter.h"
#include "train/interactor/TrainStatsLedger.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "world/triggers/TrainTrigger.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace Game::Runtime;
using namespace Game::Runtime::Gameplay::Train;

namespace {

// A rail network of one spline: whatever index is asked for, the answer is the same spline, and
// any spline maps back to {0, 0}, so the train has nowhere else to go. The pointer is borrowed and
// stays null until the benchmark sets it.
struct Loop final : IRailPaths {
    Engine::SplineComputer* Spline = nullptr;
    Engine::SplineComputer* GetPathByIndex(int32_t, int32_t) const override { return Spline; }
    std::pair<int32_t, int32_t> GetSplineIndex(const Engine::SplineComputer*) const override { return {0, 0}; }
};

// A world without stations: a lookup by ID yields null and both lists are empty, so the ledger
// initialised with it finds no station to work with.
struct Empty final : Stats::IStationDirectory {
    Stats::IStationInfo* TryGetStationByID(int32_t) const override { return nullptr; }
    std::vector<Stats::IStationInfo*> GetAllStations() const override { return {}; }
    std::vector<int32_t> OpenedStations() const override { return {}; }
};

// Which work is timed: the frame of a moving train, the same frame after the train has come to
// rest, or the seat registry's sync alone, with no train ticks at all.
enum class Measure { Tick, StandingTick, SeatSync };

// `triggers` station triggers stand along the loop and the scene's components run every frame.
void RunTrainTick(benchmark::State& state, int triggers, Measure measure = Measure::Tick) {
    Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("Bench"));
    // Locals die in reverse order, so each service is declared after the ones passed to its
    // constructor and those outlive it. Keep that order when adding a service.
    Data::Configs::MainConfig config;
    Engine::Di::Container container;
    Data::Providers::TrainStatsDataProvider data(container, config);
    Data::GameStateData savedState;
    Services::PlayerTime::PlayerTimeService playerTime;
    Services::Economy::PlayerFeatures features(savedState);
    Services::Economy::BoosterManager boosters(config, playerTime, features);
    Gameplay::Customization::SkinService skins(savedState, config);
    Gameplay::Customization::SkinEquipSystem equip(skins);
    TestSupport::TapFeverParts tapFever(config, container);
    Services::Calculations::GameStatsCalculator calculator(data, boosters, config);
    Systems::Train::TrainStatsModifierSystem modifiers(skins, equip, boosters, calculator, data, tapFever.Bonus);
    modifiers.Initialize();
    Stats::TrainStatsService ledger(data, config, calculator, boosters, modifiers, container);
    Services::Entities::UpdateEntityService ticks;
    Gameplay::GameMode::GameModeSwitcher modes;
    // Declared after the services it holds, so it lets go of them first.
    Engine::Di::Container scope;
    scope.BindInstance(ticks);
    scope.BindInstance(ledger);
    scope.BindInstance(skins);
    scope.BindInstance<Gameplay::GameMode::GameModeSwitcher, Gameplay::GameMode::IGameModeSwitcher>(
        modes, Engine::Di::Form::SelfAndInterfaces);
    scope.BindInstance(modifiers);
    scope.BindInstance(boosters);
    scope.BindInstance(data);

    // A closed loop of rails, 24 points on a 200 m circle.
    std::vector<Engine::SplinePoint> points;
    for (int i = 0; i < 24; ++i) {
        // The angle runs from 0 to 345 degrees in steps of 15; i = 6 gives a quarter turn, the
        // point (0, 0, 200). The start is not repeated at 360 degrees, because closing the spline
        // joins the last point to the first.
        const float a = 6.2831853f * static_cast<float>(i) / 24.0f;
        points.push_back(Engine::SplinePoint::At({200.0f * std::cos(a), 0.0f, 200.0f * std::sin(a)}));
    }
    auto& spline = Engine::GameObject::Create("Loop").AddComponent<Engine::SplineComputer>();
    spline.SetClosed(true);
    spline.SetPoints(std::move(points));
    Loop rails;
    rails.Spline = &spline;
    Empty world;

    Engine::TemplateLibrary library;
    TrainModels::Register(library);
    // The train and its wagons are instantiated with this scope, so the bindings above have to be
    // in place first.
    auto& root = Engine::Templates::Instantiate(*library.Find(TrainModels::TrainTemplateName), nullptr, &scope);
    auto& train = *root.GetComponent<TrainController>();
    // The loops below step the follower by hand. Left on, its own update could move the train a
    // second time when the trigger run updates the scene.
    train.Head().Follower()->AutoUpdate = false;
    Data::Configs::TrainConfig trainConfig;
    ledger.Init(train, world, trainConfig, rails);
    train.Init(trainConfig, rails);
    train.EnableMove();
    for (int i = 0; i < 5; ++i) {
        auto& wagon = Engine::Templates::Instantiate(*library.Find(TrainModels::WagonTemplateName), nullptr, &scope);
        train.AddWagon(*wagon.GetComponent<WagonController>(), false);
    }
    train.Move();
    // The plain and standing runs leave the interactor null, so their frames carry none of its
    // cost; sixteen triggers or the seat run create it.
    const bool needsInteractor = triggers > 0 || measure == Measure::SeatSync;
    auto* interactor = needsInteractor ? &root.GetOrAddComponent<TrainWorldInteractor>() : nullptr;
    // The adapter and the seat ledger are handed to the interactor, so they stay in this
    // function's scope until the scene is unloaded at the end.
    Game::Runtime::Boot::TrainBodyAdapter body(train);
    TrainStatsLedger seats(ledger);
    if (interactor) interactor->Init(body, trainConfig.Interactor, seats);
    for (int i = 0; i < triggers; ++i) {
        // The half step keeps triggers off angle 0, where the spline begins: with sixteen, the
        // first stands at 11.25 degrees and the rest follow every 22.5. With none, the loop body
        // and its division never run.
        const float a = 6.2831853f * (static_cast<float>(i) + 0.5f) / static_cast<float>(triggers);
        auto& object = Engine::GameObject::Create("Station");
        object.transform().SetPosition({200.0f * std::cos(a), 0.0f, 200.0f * std::sin(a)});
        auto& trigger = object.AddComponent<Gameplay::World::TrainTrigger>();
        trigger.radius = 2.0f;
        trigger.Construct(interactor, &train);
    }
    // SkipWithError does not return: it makes the timed loop end without iterating, and the code
    // after it, cleanup included, still runs.
    if (triggers > 0 && !(interactor && interactor->IsInitialized())) state.SkipWithError("the train has no interactor");
    const float dt = 1.0f / 60.0f;
    double now = 0.0;
    if (measure == Measure::SeatSync) {
        if (!(interactor && interactor->IsInitialized())) state.SkipWithError("the train has no interactor");
        // An upgraded train: 24 seats in every passenger wagon.
        for (BaseWagonController* wagon : train.PassengerWagons()) wagon->RebuildSeats(24, trainConfig.Interactor.SeatLayout);
        TrainSeatRegistry registry;
        // This untimed sync fills the registry, so the timed ones meet a train that has not
        // changed since.
        registry.Sync(interactor);
        if (registry.Entries().empty()) state.SkipWithError("the wagons have no seats");
        for (auto _ : state) {
            registry.Sync(interactor);
            registry.ApplySeatViews();
            benchmark::DoNotOptimize(registry.Entries().data());
        }
        state.counters["seats"] = static_cast<double>(registry.Entries().size());
    } else {
        if (measure == Measure::StandingTick) {
            // Stopped as at a platform: the locomotive steps on the spot, the chain stays put.
            train.FastStopAndDisableMove();
            // 120 frames of 1/60 s give the train two simulated seconds to stop, untimed. The
            // clock carries on into the measured loop, so time never jumps back.
            for (int i = 0; i < 120; ++i) {
                now += dt;
                Engine::Time::BeginFrame(dt, now);
                ticks.Tick();
                train.Head().Follower()->Step(dt);
            }
            if (train.Head().Follower()->FollowSpeed() != 0.0f) state.SkipWithError("the train did not stop");
        }
        for (auto _ : state) {
            now += dt;
            // The order matters: the clock is set first, then the services tick, then the
            // locomotive moves by the same dt. The scene update comes last, so triggers see the
            // train where this frame put it.
            Engine::Time::BeginFrame(dt, now);
            ticks.Tick();
            train.Head().Follower()->Step(dt);
            if (triggers > 0) Engine::SceneManager::RunStartAndUpdate();
            benchmark::DoNotOptimize(train.Head().AllWagons().back()->MyWagon()->FullPercent());
        }
    }
    // Teardown runs from user to used: the ledger goes before the modifiers it was built with, and
    // the scene is unloaded while the scope, rails and adapters still exist.
    ledger.Dispose();
    modifiers.Dispose();
    Engine::SceneManager::UnloadAll();
}
// The baseline: no triggers, no interactor and no scene update. Set against the sixteen-trigger
// run, it shows what those add to a frame.
void TrainTickWithFiveWagons(benchmark::State& state) { RunTrainTick(state, 0); }
BENCHMARK(TrainTickWithFiveWagons);

// The same frame with sixteen station triggers along the loop watching the train, and every
// component of the scene updated.
void TrainTickWithSixteenStationTriggers(benchmark::State& state) { RunTrainTick(state, 16); }
BENCHMARK(TrainTickWithSixteenStationTriggers);

// The same train standing: its frames step the chain on the spot.
void TrainTickStandingWithFiveWagons(benchmark::State& state) { RunTrainTick(state, 0, Measure::StandingTick); }
BENCHMARK(TrainTickStandingWithFiveWagons);

// The seat registry's check in a frame where no wagon changed: six wagons of 24 seats.
void SeatRegistrySyncOfAnUnchangedTrain(benchmark::State& state) { RunTrainTick(state, 0, Measure::SeatSync); }
BENCHMARK(SeatRegistrySyncOfAnUnchangedTrain);

}  // namespace
