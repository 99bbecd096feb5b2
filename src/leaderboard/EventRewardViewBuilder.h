#pragma once
// Builds and refreshes the widgets that show leaderboard rewards: the icon and amount of each
// kind, coins valued now, resource packs with their contents.
#include "frame/config/EventReward.h"

namespace Engine::Ui {
class RectTransform;
}
namespace Game::Runtime::Data::Configs {
struct MainConfig;
struct EventRewardIconsConfig;
struct TrainItemsCollectionConfig;
}  // namespace Game::Runtime::Data::Configs

namespace Game::Runtime::Gameplay::Leaderboard {

class EventRewardItem;
class IEventRewardEconomy;
class LeaderboardEventSession;
class ResourcePackResolver;

class EventRewardViewBuilder final {
public:
    EventRewardViewBuilder(IEventRewardEconomy& economy, const Data::Configs::MainConfig& config,
                           LeaderboardEventSession& session, ResourcePackResolver& packResolver);

    EventRewardItem& Build(const Data::Configs::EventReward& reward, Engine::Ui::RectTransform& parent);
    EventRewardItem& BuildShort(const Data::Configs::EventReward& reward, Engine::Ui::RectTransform& parent);
    void Populate(EventRewardItem& item, const Data::Configs::EventReward& reward);
    // Coins change with upgrades, boosters and skins: soft rewards and owned skins.
    bool IsDynamic(const Data::Configs::EventReward& reward);
    void Refresh(EventRewardItem& item);

private:
    IEventRewardEconomy& _economy;
    const Data::Configs::EventRewardIconsConfig& _icons;
    const Data::Configs::TrainItemsCollectionConfig& _skinConfig;
    LeaderboardEventSession& _session;
    ResourcePackResolver& _packResolver;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
