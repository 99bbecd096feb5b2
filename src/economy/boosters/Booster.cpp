/*
 * Runs one SyncedTimer with one-second ticks and passes its ticks and its finish on as the
 * booster's own events. The timer exists from construction until Dispose, and the time service
 * watches it in between if it started active.
 */
#include "economy/boosters/Booster.h"

#include "shared/time/PlayerTimeService.h"

namespace Game::Runtime::Services::Economy {

using Utils::Timing::SyncedTimer;
using Utils::Timing::TimeChangingSource;
using Utils::Timing::TimerType;

Booster::Booster(Data::BoosterType type, int32_t seconds, int32_t cycleSeconds,
                 PlayerTime::PlayerTimeService& timeService)
    : _type(type), _cycleTime(cycleSeconds), _timeService(timeService) {
    MaxTime = static_cast<float>(cycleSeconds);
    // A restored booster with 300 s left of a 120 s cycle shows a bar of 360 s.
    if (cycleSeconds > 0) {
        // Extra cycles count as appends: 300 s over a 120 s cycle takes two steps, so AppendsCount
        // starts at 2.
        while (MaxTime < static_cast<float>(seconds)) {
            MaxTime += static_cast<float>(cycleSeconds);
            ++_appendsCount;
        }
    }
    _timer = std::make_unique<SyncedTimer>(TimerType::OneSecTick);
    _tick = _timer->TimerValueChanged.Subscribe([this](float left, TimeChangingSource) {
        RemeiningTime = left;
        OnUpdateTimerEvent(*this, left, MaxTime);
    });
    _finish = _timer->TimerFinished.Subscribe([this] { ActiveEndEvent(*this); });
    _timer->Start(static_cast<float>(seconds));
    if (_timer) {
        RemeiningTime = _timer->remainingSeconds();
        if (_timer->isActive()) _timeService.Watch(*_timer);
    }
}

Booster::~Booster() { Dispose(); }

void Booster::AppendTime(int32_t seconds) {
    if (!_timer) return;
    _timer->SetTime(_timer->remainingSeconds() + static_cast<float>(seconds));
    ++_appendsCount;
    // The bar grows with the countdown: 50 s left of 120 s plus 120 s becomes 170 s of 240 s.
    MaxTime += static_cast<float>(seconds);
}

void Booster::MakePermanent() {
    IsPermanent = true;
    if (_timer) _timer->Stop();
}

void Booster::Dispose() {
    // Handlers go first, then the watch, then the timer itself, so nothing refers to a destroyed
    // timer. A second call finds no timer and does nothing.
    _tick.Reset();
    _finish.Reset();
    if (_timer) {
        _timeService.Unwatch(*_timer);
        _timer.reset();
    }
}

}  // namespace Game::Runtime::Services::Economy
