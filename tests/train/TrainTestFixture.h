/*
 * Wires the train's stats, boosters and skins together over one in-memory config and save state,
 * so a test can change an input and read its effect. The helpers write a row into the shared
 * config first, then ask the service to activate or equip it. The scene fixture stands apart: it
 * gives each test a fresh active scene and a clock stepped by hand.
 */
#pragma once
// The train's services over a blank save, without the rest of the game.
#include "economy/boosters/BoosterManager.h"
#include "economy/features/PlayerFeatures.h"
#include "frame/config/MainConfig.h"
#include "frame/save/data/GameStateData.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "shared/time/PlayerTimeService.h"
#include "shared/timing/TimeInvoker.h"
#include "customization/SkinEquipSystem.h"
#include "support/TapFeverParts.h"
#include "train/stats/GameStatsCalculator.h"
#include "train/stats/TrainStatsModifierSystem.h"
#include "train/stats/TrainStatsService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace TrainTest {

using namespace Game::Runtime;
using Services::Economy::BoosterManager;
using Gameplay::Train::Stats::TrainStatsService;
using Gameplay::Train::Stats::UnitTravelCard;
using Services::Calculations::GameStatsCalculator;
using Systems::Train::TrainStatsModifierSystem;

// Members are built in declaration order and many take references to earlier ones, so a new
// service must stand below everything it is handed.
struct TrainServices {
    Data::Configs::MainConfig Config;
    Engine::Di::Container Container;
    Data::Providers::TrainStatsDataProvider Data{Container, Config};
    Game::Runtime::Data::GameStateData State;
    Services::PlayerTime::PlayerTimeService PlayerTime;
    Services::Economy::PlayerFeatures Features{State};
    BoosterManager Boosters{Config, PlayerTime, Features};
    Gameplay::Customization::SkinService Skins{State, Config};
    Gameplay::Customization::SkinEquipSystem Equip{Skins};
    TestSupport::TapFeverParts TapFever{Config, Container};
    GameStatsCalculator Calculator{Data, Boosters, Config};
    TrainStatsModifierSystem Modifiers{Skins, Equip, Boosters, Calculator, Data, TapFever.Bonus};
    // A pointer, so that it can be built in the constructor body, after the modifiers are
    // initialized.
    std::unique_ptr<TrainStatsService> Ledger;
    int32_t _nextSkin = 10;

    TrainServices() {
        Modifiers.Initialize();
        Ledger = std::make_unique<TrainStatsService>(Data, Config, Calculator, Boosters, Modifiers, Container);
        Ledger->UpdatePassengersInfo();
    }
    ~TrainServices() {
        // Reverse of the setup order, while the services both were built from still exist.
        Ledger->Dispose();
        Modifiers.Dispose();
    }
    // Runs a booster of `type` with `value` as its table row says.
    void ActivateBooster(Game::Runtime::Data::BoosterType type, float value, int32_t seconds = 60) {
        auto& items = Config.Booster.Items;
        auto it = std::find_if(items.begin(), items.end(), [&](const auto& row) { return row.Type == type; });
        // A missing row is added whole; an existing one keeps its own duration and only has its
        // value overwritten.
        if (it == items.end()) it = items.insert(items.end(), {type, seconds, value});
        it->BoostValue = value;
        Services::Economy::Booster* booster = nullptr;
        Boosters.TryActiveBooster(type, booster, seconds);
    }
    // Lets game seconds pass until the booster of `type` has run out.
    void EndBooster(Game::Runtime::Data::BoosterType type) {
        // One-second ticks on the shared invoker; the cap ends the loop if the booster never runs
        // out.
        for (int i = 0; i < 100000 && Boosters.IsHasBooster(type); ++i)
            Utils::Timing::TimeInvoker::instance().Tick(1.0f, 1.0f);
    }
    // A skin of its own with those bonuses, owned and equipped.
    void EquipSkinWith(std::vector<Game::Runtime::Data::Configs::SkinBonus> bonuses) {
        // Incremented before use: the first skin gets id 11, the next 12.
        const auto id = static_cast<Game::Runtime::Data::TrainId>(++_nextSkin);
        Game::Runtime::Data::Configs::TrainItemConfig item;
        item.TrainId = id;
        item.Bonuses = std::move(bonuses);
        // Replaces the whole list, so after a second call only the newest skin has a row.
        Config.TrainItemsCollectionConfig._items = {item};
        Skins.Unlock(id);
        Equip.Equip(id);
    }
};

class SceneTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("TrainTest"));
        Engine::Time::Reset();
    }
    void TearDown() override { Engine::SceneManager::UnloadAll(); }
    // One frame of `dt` seconds on the frame clock.
    void Frame(float dt) {
        // Two calls with 0.5 report the times 0.5 and 1.0.
        _now += dt;
        Engine::Time::BeginFrame(dt, _now);
    }

private:
    double _now = 0.0;
};

}  // namespace TrainTest
