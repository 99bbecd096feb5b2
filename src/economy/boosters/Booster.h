#pragma once
// One running booster: a countdown in whole seconds of scaled game time, paused together with
// the other watched timers, that can be lengthened and made permanent.
#include "frame/types/BoosterType.h"
#include "platform/core/Event.h"
#include "shared/timing/SyncedTimer.h"

#include <cstdint>
#include <memory>

namespace Game::Runtime::Services::PlayerTime {
class PlayerTimeService;
}

namespace Game::Runtime::Services::Economy {

class Booster final {
public:
    // `seconds` to run; the bar's length is the whole cycles that cover them.
    Booster(Data::BoosterType type, int32_t seconds, int32_t cycleSeconds, PlayerTime::PlayerTimeService& timeService);
    ~Booster();
    Booster(const Booster&) = delete;
    Booster& operator=(const Booster&) = delete;

    void AppendTime(int32_t seconds);
    void AppendTime() { AppendTime(_cycleTime); }
    void MakePermanent();
    void Dispose();

    Data::BoosterType Type() const { return _type; }
    int32_t AppendsCount() const { return _appendsCount; }

    float MaxTime = 0.0f;
    float RemeiningTime = 0.0f;
    bool IsPermanent = false;

    Engine::Event<Booster&> ActiveEndEvent;
    Engine::Event<Booster&, float, float> OnUpdateTimerEvent;  // booster, seconds left, MaxTime

private:
    int32_t _appendsCount = 0;
    Data::BoosterType _type;
    std::unique_ptr<Utils::Timing::SyncedTimer> _timer;
    int32_t _cycleTime;
    PlayerTime::PlayerTimeService& _timeService;
    Engine::Subscription _tick;
    Engine::Subscription _finish;
};

}  // namespace Game::Runtime::Services::Economy
