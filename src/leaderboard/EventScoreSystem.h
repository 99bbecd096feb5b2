#pragma once
// What a station visit is worth in the current event, and the saved score's growth as the
// visit's score tokens arrive.
#include "frame/config/LeaderboardEventConfig.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"

namespace Game::Runtime::Services::SaveLoad {
class SaveLoadManager;
}

namespace Game::Runtime::Gameplay::Leaderboard {

class LeaderboardEventService;
class LeaderboardEventSession;
class ScoreBoosterSystem;

class EventScoreSystem final : public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IDisposable>;

    EventScoreSystem(LeaderboardEventService& service, LeaderboardEventSession& session,
                     Services::SaveLoad::SaveLoadManager& saveLoadManager, ScoreBoosterSystem& booster);

    // Counts the visit being made now and draws its score: every n-th visit of the event is
    // worth more, a bonus comes by chance, and the booster multiplies.
    int32_t PeekVisitScore();
    // Adds a positive amount to the event and saves at once.
    void RegisterStationVisit(int32_t amount);
    // The base or n-th score of a counted visit, without bonus and multiplier.
    int32_t GetNthStationScore(const Data::Configs::LeaderboardEventConfig& config);
    void ResetCounter() { _stationCounter = 0; }

    void Dispose() override { _startedSubscription.Reset(); }

private:
    int32_t CountVisit(const Data::Configs::LeaderboardEventConfig& config);

    LeaderboardEventService& _service;
    LeaderboardEventSession& _session;
    Services::SaveLoad::SaveLoadManager& _saveLoadManager;
    ScoreBoosterSystem& _booster;
    int32_t _stationCounter = 0;
    Engine::Subscription _startedSubscription;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
