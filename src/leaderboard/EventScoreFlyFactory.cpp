/*
 * Hands out score tokens from a pool per event, which Create builds on the first request and
 * reuses after that.
 */
#include "leaderboard/EventScoreFlyFactory.h"

#include "frame/config/MainConfig.h"
#include "platform/data/Json.h"
#include "shared/factories/Factory.h"

namespace Game::Runtime::Gameplay::Leaderboard {

// Keeps a reference into the config, not a copy, so the config must outlive the factory.
EventScoreFlyFactory::EventScoreFlyFactory(const Data::Configs::MainConfig& config, Services::Factories::Factory& factory)
    : _config(config.Factory.EventScoreFlyConfig), _factory(factory) {}

std::string EventScoreFlyFactory::PoolName(Data::LeaderboardEventId id) {
    return "EventScoreFly_" + Engine::EnumName(id) + "_POOL";
}

EventScoreFlyView* EventScoreFlyFactory::Create(Data::LeaderboardEventId id) {
    auto it = _pools.find(id);
    if (it == _pools.end()) {
        const auto* name = _config.GetPrefab(id);
        // A failed lookup is not remembered: no pool is stored, so the next Create for this event
        // tries again and, with no name, logs again.
        if (!name || name->empty()) {
            Engine::Log::Error("[EventScoreFlyFactory] No score token for {}", Engine::EnumName(id));
            return nullptr;
        }
        auto prefab = _factory.FindTemplate(*name);
        if (!prefab) return nullptr;
        it = _pools.emplace(id, std::make_unique<Pool>(*prefab, PoolName(id), _factory, Pool::DEFAULT_CAPACITY,
                                                       Pool::MAX_SIZE)).first;
    }
    return it->second->Get();
}

}  // namespace Game::Runtime::Gameplay::Leaderboard
