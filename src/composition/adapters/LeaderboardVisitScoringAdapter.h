/*
 * Lets station stops ask about the event, read a visit's score and send that score flying without
 * depending on the leaderboard's types. Event ids cross this boundary as plain integers:
 * CurrentEventId casts the session's id to one, and FlyScore casts it back. The adapter stores
 * only references, so each answer comes from the systems at the time of the call.
 */
#pragma once
// The leaderboard event as the train's station stops see it.
#include "leaderboard/EventScoreSystem.h"
#include "leaderboard/LeaderboardEventAvailabilitySystem.h"
#include "leaderboard/LeaderboardEventSession.h"
#include "leaderboard/EventScoreFlyDispatcher.h"
#include "train/interactor/IStationVisitScoring.h"

namespace Game::Runtime::Boot {

class LeaderboardVisitScoringAdapter final : public Gameplay::Train::IStationVisitScoring {
public:
    LeaderboardVisitScoringAdapter(Gameplay::Leaderboard::LeaderboardEventAvailabilitySystem& availability,
                                   Gameplay::Leaderboard::EventScoreSystem& scores,
                                   Gameplay::Leaderboard::LeaderboardEventSession& session,
                                   Gameplay::Leaderboard::EventScoreFlyDispatcher& fly)
        : _availability(availability), _scores(scores), _session(session), _fly(fly) {}

    bool IsEventAvailable() const override { return _availability.IsAvailable(); }
    int32_t PeekVisitScore() override { return _scores.PeekVisitScore(); }
    int32_t CurrentEventId() override { return static_cast<int32_t>(_session.Current().EventId); }
    // The score flies for the id passed in, not for the session's current one, so a caller that
    // took the id earlier keeps its score tied to that event.
    void FlyScore(int32_t eventId, int32_t amount, glm::vec3 from, const std::vector<glm::vec3>& landingPoints,
                  glm::vec3 trainCenter) override {
        _fly.Fly(static_cast<Data::LeaderboardEventId>(eventId), amount, from, landingPoints, trainCenter);
    }

private:
    Gameplay::Leaderboard::LeaderboardEventAvailabilitySystem& _availability;
    Gameplay::Leaderboard::EventScoreSystem& _scores;
    Gameplay::Leaderboard::LeaderboardEventSession& _session;
    Gameplay::Leaderboard::EventScoreFlyDispatcher& _fly;
};

}  // namespace Game::Runtime::Boot
