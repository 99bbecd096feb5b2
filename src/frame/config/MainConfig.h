/*
 * Gathers the sections of the game's configuration into one tree of values. The loader creates a
 * single instance and populates it from several root files in turn, so each file contributes to
 * the same object. It then adds the locations from their own files and hands the tree out through
 * a shared pointer, only once every file has been read.
 */
#pragma once
// The root of the designer data: one instance for the whole run, bound in the app-wide scope.
// Members without a default are empty until the data fills them.
#include "frame/config/AudioConfig.h"
#include "frame/config/AutopilotConfig.h"
#include "frame/config/BaseTrainStatsConfig.h"
#include "frame/config/BoostersConfig.h"
#include "frame/config/CameraConfig.h"
#include "frame/config/DebugConfig.h"
#include "frame/config/EventRewardIconsConfig.h"
#include "frame/config/FactoryConfig.h"
#include "frame/config/FlagAtlasConfig.h"
#include "frame/config/LeaderboardEventCycleConfig.h"
#include "frame/config/LevelConfig.h"
#include "frame/config/LoadingScreenConfig.h"
#include "frame/config/LocationMapConfig.h"
#include "frame/config/MapOverviewConfig.h"
#include "frame/config/MonetizationConfig.h"
#include "frame/config/SaveDataSchedulerConfig.h"
#include "frame/config/ShowcaseTrainConfig.h"
#include "frame/config/SkinUiConfig.h"
#include "frame/config/TapFeverConfig.h"
#include "frame/config/TrainItemsCollectionConfig.h"

namespace Game::Runtime::Data::Configs {

struct MainConfig {
    PrefabRef TrainControllerPrefab;
    BaseTrainStatsConfig BaseStats;
    FactoryConfig Factory;
    CameraConfig Camera;
    AssetRef RenderPipelineAsset;
    // Maps read from the root files do not survive: the loader clears the list and appends one
    // entry per location file, so slot i holds location i.
    LevelConfig Level;
    LocationMapConfig LocationMap;
    LoadingScreenConfig LoadingScreen;
    MapOverviewConfig MapOverview;
    SaveDataSchedulerConfig SaveDataScheduler;
    MonetizationConfig Monetization;
    BoostersConfig Booster;
    AudioConfig Audio;
    // This member and its type share a name, so the type is written with Configs::; unqualified,
    // the name would change its meaning inside the struct, which C++ does not allow.
    Configs::AutopilotConfig AutopilotConfig;
    Configs::ShowcaseTrainConfig ShowcaseTrainConfig;
    Configs::TrainItemsCollectionConfig TrainItemsCollectionConfig;
    Configs::SkinUiConfig SkinUiConfig;
    Configs::TapFeverConfig TapFeverConfig;
    // An empty cycle does not fail the load; its lookups then return a default event.
    Configs::LeaderboardEventCycleConfig LeaderboardEventCycleConfig;
    Configs::EventRewardIconsConfig EventRewardIconsConfig;
    Configs::FlagAtlasConfig FlagAtlasConfig;
    DebugConfig Debug;

    // A new section needs an entry here as well as a member above: reading goes through this list,
    // so an unlisted member keeps its default whatever the data says.
    RAILTRIP_FIELDS(MainConfig, TrainControllerPrefab, BaseStats, Factory, Camera, RenderPipelineAsset, Level,
                    LocationMap, LoadingScreen, MapOverview, SaveDataScheduler, Monetization, Booster, Audio,
                    AutopilotConfig, ShowcaseTrainConfig, TrainItemsCollectionConfig, SkinUiConfig, TapFeverConfig,
                    LeaderboardEventCycleConfig, EventRewardIconsConfig, FlagAtlasConfig, Debug)
};

}  // namespace Game::Runtime::Data::Configs
