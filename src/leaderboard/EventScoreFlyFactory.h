#pragma once
// The score tokens of each event, from one pool per event made on first use with the event's
// token template.
#include "frame/types/LeaderboardEventId.h"
#include "leaderboard/EventScoreFlyView.h"
#include "platform/di/Hooks.h"
#include "shared/pools/UniversalPoolGO.h"

#include <map>
#include <memory>

namespace Game::Runtime::Data::Configs {
struct MainConfig;
struct EventScoreFlyConfig;
}  // namespace Game::Runtime::Data::Configs
namespace Game::Runtime::Services::Factories {
class Factory;
}

namespace Game::Runtime::Gameplay::Leaderboard {

class EventScoreFlyFactory final : public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IDisposable>;
    using Pool = Services::ObjectPool::UniversalPoolGO<EventScoreFlyView>;

    EventScoreFlyFactory(const Data::Configs::MainConfig& config, Services::Factories::Factory& factory);

    // Null (one error line) when the event has no template.
    EventScoreFlyView* Create(Data::LeaderboardEventId id);
    void Dispose() override { _pools.clear(); }

    static std::string PoolName(Data::LeaderboardEventId id);

private:
    const Data::Configs::EventScoreFlyConfig& _config;
    Services::Factories::Factory& _factory;
    std::map<Data::LeaderboardEventId, std::unique_ptr<Pool>> _pools;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
