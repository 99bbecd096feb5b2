#pragma once
// The paid moments of a timed event quest: starting it (with a speed booster when paid), starting
// it at once during its cooldown, two more minutes when its time ran out, and a retry of a lost
// mini-game. Each shows its window, collects 10 gems or an ad through the unlock gate, and tells
// the quest what it may do next.
#include "flow/gates/IEventQuestFailPresentation.h"
#include "flow/gates/IEventQuestStartPresentation.h"
#include "frame/types/EventPlace.h"
#include "platform/async/Task.h"

#include <cstdint>
#include <string>

namespace Game::Runtime::Services::Economy {
class AdsManager;
class BoosterManager;
}  // namespace Game::Runtime::Services::Economy

namespace Game::Runtime::Systems {

class UnlockGateSystem;

class EventQuestFlowSystem final {
public:
    static constexpr int32_t SpeedBoosterGemsPrice = 10;
    static constexpr int32_t RunNowGemsPrice = 10;
    static constexpr int32_t AppendTimeGemsPrice = 10;
    static constexpr int32_t MiniGameRetryGemsPrice = 10;
    static constexpr int32_t AppendTimeSeconds = 120;
    static constexpr int32_t EventQuestCooldown = 180;

    EventQuestFlowSystem(IEventQuestStartPresentation& presentation, IEventQuestFailPresentation& fail,
                         UnlockGateSystem& unlockGateSystem, Services::Economy::AdsManager& adsManager,
                         Services::Economy::BoosterManager& boosterManager)
        : _presentation(presentation),
          _fail(fail),
          _unlockGateSystem(unlockGateSystem),
          _adsManager(adsManager),
          _boosterManager(boosterManager) {}

    // The quest is ready: the start window; paying starts the speed booster on its HUD button
    // (one cycle more of a speed booster already running). The quest starts when this completes,
    // whatever the answer.
    Engine::Task<void> RunNewQuest(int32_t seconds, std::string title, bool afterCooldown, Data::Configs::EventPlace place);
    // During the cooldown: true when paid to start now (and no new start took the window over).
    Engine::Task<bool> ShowRunNow(int32_t seconds, std::string title, Data::Configs::EventPlace place);
    // The time ran out: the seconds bought, or -1 when declined.
    Engine::Task<int32_t> ShowFailAppendTime(std::string title, Data::Configs::EventPlace place);
    // The mini-game was lost: true when a retry was bought.
    Engine::Task<bool> ShowFailMiniGame(std::string title, Data::Configs::EventPlace place);

    bool IsRunNewQuestRequested() const { return _runNewQuestRequested; }

private:
    void StartSpeedBooster();

    IEventQuestStartPresentation& _presentation;
    IEventQuestFailPresentation& _fail;
    UnlockGateSystem& _unlockGateSystem;
    Services::Economy::AdsManager& _adsManager;
    Services::Economy::BoosterManager& _boosterManager;
    bool _runNewQuestRequested = false;
};

}  // namespace Game::Runtime::Systems
