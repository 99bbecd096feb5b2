#pragma once
// The locations of the game. Maps lists them in LocationID order without gaps: the entry at
// position i has LocationID value i, so lookups by slot and by id agree.
#include "frame/config/BalanceConfig.h"
#include "frame/config/ConfigRecord.h"
#include "frame/config/GameQuestConfig.h"
#include "frame/config/TrafficConfig.h"
#include "frame/config/TrainConfig.h"
#include "frame/config/TrainLocationConfig.h"
#include "frame/config/TrainProgressionConfig.h"
#include "frame/config/UpgradeTrainConfig.h"
#include "frame/types/LocationID.h"

namespace Game::Runtime::Data::Configs {

struct LevelConfig {
    // One location. Its localised name comes from the localisation of LocationID.
    struct MapCollections {
        Data::LocationID LocationID = Data::LocationID::Green;
        PrefabRef PassengerUnitPrefab;
        std::vector<int32_t> OpenBuildingRequirements;  // one entry per level; the count is the maximum level
        SpriteRef Preview;
        PrefabRef Prefab;
        TrainLocationConfig TrainLocation;
        TrainConfig Train;
        TrainProgressionConfig Progression;
        UpgradeTrainConfig Upgrade;
        TrafficConfig Traffic;
        GameQuestConfig Quest;  // only its start delay; the quest list comes from the balance
        glm::vec4 StopLineColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
        float BoardingTime = 0.0f;
        float SunIntensity = 2.0f;
        std::vector<BalanceConfig> Balances;
        int32_t CoinsMultiplier = 1;
        SpriteRef TrainIcon;

        int32_t MaxLevel() const { return static_cast<int32_t>(OpenBuildingRequirements.size()); }

        RAILTRIP_FIELDS(MapCollections, LocationID, PassengerUnitPrefab, OpenBuildingRequirements, Preview, Prefab,
                        TrainLocation, Train, Progression, Upgrade, Traffic, Quest, StopLineColor, BoardingTime,
                        SunIntensity, Balances, CoinsMultiplier, TrainIcon)
    };

    // The placeholder next location after the last one.
    struct FakeMapCData {
        Data::LocationID LocationID = Data::LocationID::Green;
        SpriteRef Preview;
        int32_t CoinsMultiplier = 1;
        SpriteRef TrainIcon;

        RAILTRIP_FIELDS(FakeMapCData, LocationID, Preview, CoinsMultiplier, TrainIcon)
    };

    std::vector<MapCollections> Maps;
    FakeMapCData FakeMapData;

    RAILTRIP_FIELDS(LevelConfig, Maps, FakeMapData)
};

}  // namespace Game::Runtime::Data::Configs
