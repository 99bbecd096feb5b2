#pragma once
// The whole progress of the player: one instance for the run, shared by the repository, the
// loaders, the data providers and the services that edit their members in place.
#include "frame/save/data/BoosterData.h"
#include "frame/save/data/DailyGemsData.h"
#include "frame/save/data/LeaderboardEventData.h"
#include "frame/save/data/LocationData.h"
#include "frame/save/data/LocationQuestsData.h"
#include "frame/save/data/OfferState.h"
#include "frame/save/data/OfferType.h"
#include "frame/save/data/TimeWarpData.h"
#include "frame/save/data/TrainStatsData.h"

namespace Game::Runtime::Data {

struct GameStateData {
    std::optional<std::string> CurrentLocation;  // location key
    std::optional<OrderedMap<std::string, LocationData>> Locations;
    std::optional<OrderedMap<std::string, TrainStatsData>> TrainStats;
    // location key -> quest group -> progress; only group 0 is used
    std::optional<OrderedMap<std::string, OrderedMap<int32_t, LocationQuestsData>>> LocationQuests;
    std::optional<std::vector<std::string>> CompletedTutorials;
    int32_t Version = 0;  // 0: no saved state
    std::optional<OrderedSet<std::string>> Purchases;
    std::optional<std::vector<BoosterData>> Boosters;
    int32_t Gems = 0;
    float Nitro = 10.0f;
    std::optional<OrderedSet<std::string>> Features;
    std::optional<OrderedMap<OfferType, OfferState>> Offers;
    std::optional<DailyGemsData> DailyGems;
    std::optional<OrderedSet<std::string>> FreeUses;
    std::optional<OrderedSet<std::string>> Skins;
    std::optional<std::string> EquippedSkin;
    std::optional<OrderedMap<std::string, int32_t>> SkinAdsWatched;
    std::optional<OrderedSet<std::string>> NotSeenSkins;
    std::optional<TimeWarpData> TimeWarp;
    std::optional<Data::LeaderboardEventData> LeaderboardEventData;
    std::optional<std::string> PlayerName;

    bool operator==(const GameStateData&) const = default;
    RAILTRIP_FIELDS(GameStateData, CurrentLocation, Locations, TrainStats, LocationQuests, CompletedTutorials, Version,
                    Purchases, Boosters, Gems, Nitro, Features, Offers, DailyGems, FreeUses, Skins, EquippedSkin,
                    SkinAdsWatched, NotSeenSkins, TimeWarp, LeaderboardEventData, PlayerName)
};

}  // namespace Game::Runtime::Data
