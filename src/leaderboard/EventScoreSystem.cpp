/*
 * Turns a station visit into a score and later adds collected amounts to the event's total. The
 * two steps are joined only by the caller, who carries the amount from PeekVisitScore to
 * RegisterStationVisit. The visit counter lives in memory and returns to zero whenever the service
 * reports an event start.
 */
#include "leaderboard/EventScoreSystem.h"

#include "frame/save/SaveLoadManager.h"
#include "leaderboard/LeaderboardEventService.h"
#include "leaderboard/LeaderboardEventSession.h"
#include "leaderboard/ScoreBoosterSystem.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <cstdint>
#include <random>

namespace Game::Runtime::Gameplay::Leaderboard {

EventScoreSystem::EventScoreSystem(LeaderboardEventService& service, LeaderboardEventSession& session,
                                   Services::SaveLoad::SaveLoadManager& saveLoadManager, ScoreBoosterSystem& booster)
    : _service(service), _session(session), _saveLoadManager(saveLoadManager), _booster(booster) {
    _startedSubscription = _service.OnEventStarted.Subscribe([this] { ResetCounter(); });
}

int32_t EventScoreSystem::CountVisit(const Data::Configs::LeaderboardEventConfig& config) {
    ++_stationCounter;
    // The counter has already moved, so with EveryNthStation at 3 visits 3, 6 and 9 earn the
    // higher score. Zero or less turns the rule off and also keeps the modulo from dividing by
    // zero.
    const bool nth = config.EveryNthStation > 0 && _stationCounter % config.EveryNthStation == 0;
    return nth ? config.NthStationScore : config.BaseScorePerStation;
}

int32_t EventScoreSystem::PeekVisitScore() {
    const auto& config = _session.Current();
    // This advances the counter, so call PeekVisitScore once per visit; a second call would shift
    // the n-th visit.
    int64_t score = CountVisit(config);
    const double draw = std::uniform_real_distribution<double>(0.0, 1.0)(Engine::Random::Engine());
    // The draw lies in [0, 1), so a chance of 0 never pays and a chance of 1 always does. The
    // bonus is added first and is therefore multiplied too.
    if (draw < config.BonusScoreChance) score += config.BonusScore;
    score *= _booster.ScoreMultiplier();
    return static_cast<int32_t>(std::clamp<int64_t>(score, INT32_MIN, INT32_MAX));
}

int32_t EventScoreSystem::GetNthStationScore(const Data::Configs::LeaderboardEventConfig& config) {
    return CountVisit(config);
}

void EventScoreSystem::RegisterStationVisit(int32_t amount) {
    if (amount <= 0) return;
    _service.AddScore(amount);
    _saveLoadManager.ForceSave();
}

}  // namespace Game::Runtime::Gameplay::Leaderboard
