#pragma once
// Watched countdowns that pause and resume together while the game shows something that should
// not cost the player time (the map overview, a quest zone presentation, a line opening).
#include "platform/core/Event.h"
#include "shared/timing/SyncedTimer.h"

#include <memory>
#include <vector>

namespace Game::Runtime::Services::PlayerTime {

class PlayerTimeService {
public:
    PlayerTimeService() = default;
    PlayerTimeService(const PlayerTimeService&) = delete;
    PlayerTimeService& operator=(const PlayerTimeService&) = delete;

    // The timer leaves the set by itself when it finishes. Watching it twice changes nothing.
    void Watch(Utils::Timing::SyncedTimer& timer);
    // For an owner that destroys its timer before it finishes.
    void Unwatch(Utils::Timing::SyncedTimer& timer);
    // Pause and Resume do not nest: one Resume resumes everything.
    void Pause();
    void Resume();

    bool IsPaused() const { return _isPaused; }
    bool IsWatching(const Utils::Timing::SyncedTimer& timer) const;
    size_t WatchedCount() const { return _timers.size(); }

private:
    struct SyncedTimerWrapper {
        Utils::Timing::SyncedTimer* Timer = nullptr;
        Engine::Subscription Finish;
    };

    std::vector<std::unique_ptr<SyncedTimerWrapper>> _timers;
    bool _isPaused = false;
};

}  // namespace Game::Runtime::Services::PlayerTime
