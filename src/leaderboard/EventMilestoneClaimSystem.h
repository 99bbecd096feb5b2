#pragma once
// Which milestones of the running event the player has reached but not collected, and the saved
// claimed count once they are.
#include "leaderboard/MilestoneClaimResult.h"

namespace Game::Runtime::Services::SaveLoad {
class SaveLoadManager;
}

namespace Game::Runtime::Gameplay::Leaderboard {

class LeaderboardEventService;
class LeaderboardEventSession;
class MilestoneProgressResolver;

class EventMilestoneClaimSystem final {
public:
    EventMilestoneClaimSystem(LeaderboardEventService& service, LeaderboardEventSession& session,
                              MilestoneProgressResolver& resolver, Services::SaveLoad::SaveLoadManager& saveLoadManager)
        : _service(service), _session(session), _resolver(resolver), _saveLoadManager(saveLoadManager) {}

    int32_t ClaimableCount();
    bool HasClaimable() { return ClaimableCount() > 0; }
    // What collecting now would give; changes nothing.
    bool TryClaimAll(MilestoneClaimResult& result);
    // Stores the claimed count and saves at once.
    void Commit(int32_t claimedTo);

private:
    LeaderboardEventService& _service;
    LeaderboardEventSession& _session;
    MilestoneProgressResolver& _resolver;
    Services::SaveLoad::SaveLoadManager& _saveLoadManager;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
