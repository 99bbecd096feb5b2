/*
 * Counts seconds down on ticks of the TimeInvoker and reports each change with its cause. Start
 * and Unpause subscribe to the tick chosen by the type, Pause and Stop drop it, and every tick
 * ends in Advance, which calls Stop once nothing is left. Stop and a start at zero both end in
 * Finish, so TimerFinished is raised for an early stop as well as for a countdown that ran out.
 */
#include "shared/timing/SyncedTimer.h"

#include "shared/timing/TimeInvoker.h"

#include <stdexcept>
#include <string>

namespace Utils::Timing {
namespace {
[[noreturn]] void ThrowBadType(TimerType type) {
    throw std::out_of_range("[SyncedTimer] Unknown timer type " + std::to_string(static_cast<int32_t>(type)));
}
// Catches numbers cast to the enum that match none of its values.
void CheckType(TimerType type) {
    switch (type) {
        case TimerType::UpdateTick:
        case TimerType::UpdateTickUnscaled:
        case TimerType::OneSecTick:
        case TimerType::OneSecTickUnscaled:
            return;
    }
    ThrowBadType(type);
}
}  // namespace

SyncedTimer::SyncedTimer(TimerType type) : _type(type) {}

SyncedTimer::SyncedTimer(TimerType type, float seconds) : _type(type), _remainingSeconds(seconds) {}

void SyncedTimer::SetTime(float seconds) {
    _remainingSeconds = seconds;
    TimerValueChanged.Invoke(_remainingSeconds, TimeChangingSource::TimeForceChanged);
}

void SyncedTimer::Start() {
    if (_isActive) return;
    // Nothing to count down: finish once, now, rather than again at the first tick.
    if (_remainingSeconds == 0.0f) {
        // This path never reaches Subscribe, so the type is checked here.
        CheckType(_type);
        Finish();
        return;
    }
    _isActive = true;
    _isPaused = false;
    Subscribe();
    TimerValueChanged.Invoke(_remainingSeconds, TimeChangingSource::TimerStarted);
}

// Listeners hear two changes, TimeForceChanged and then TimerStarted.
void SyncedTimer::Start(float seconds) {
    if (_isActive) return;
    SetTime(seconds);
    Start();
}

void SyncedTimer::Pause() {
    if (!_isActive || _isPaused) return;
    _isPaused = true;
    Unsubscribe();
    TimerValueChanged.Invoke(_remainingSeconds, TimeChangingSource::TimerPaused);
}

void SyncedTimer::Unpause() {
    if (!_isActive || !_isPaused) return;
    _isPaused = false;
    Subscribe();
    TimerValueChanged.Invoke(_remainingSeconds, TimeChangingSource::TimerUnpaused);
}

void SyncedTimer::Stop() {
    if (!_isActive) return;
    // The tick is dropped before the events go out, so a listener of TimerFinished may start the
    // timer again and keep its new subscription.
    Unsubscribe();
    Finish();
}

// The state is reset before the events, so listeners already see an inactive timer with 0 seconds.
void SyncedTimer::Finish() {
    _remainingSeconds = 0.0f;
    _isActive = false;
    _isPaused = false;
    TimerValueChanged.Invoke(0.0f, TimeChangingSource::TimerFinished);
    TimerFinished.Invoke();
}

void SyncedTimer::Subscribe() {
    CheckType(_type);
    auto& invoker = TimeInvoker::instance();
    switch (_type) {
        case TimerType::UpdateTick:
            _tick = invoker.OnUpdateTimeTickedEvent.Subscribe([this](float d) { OnFrameTick(d); });
            break;
        case TimerType::UpdateTickUnscaled:
            _tick = invoker.OnUpdateTimeUnscaledTickedEvent.Subscribe([this](float d) { OnFrameTick(d); });
            break;
        case TimerType::OneSecTick:
            _tick = invoker.OnOneSyncedSecondTickedEvent.Subscribe([this] { OnSecondTick(); });
            break;
        case TimerType::OneSecTickUnscaled:
            _tick = invoker.OnOneSyncedSecondUnscaledTickedEvent.Subscribe([this] { OnSecondTick(); });
            break;
    }
}

void SyncedTimer::Unsubscribe() {
    CheckType(_type);
    _tick.Reset();
}

void SyncedTimer::OnFrameTick(float seconds) { Advance(seconds); }

void SyncedTimer::OnSecondTick() { Advance(1.0f); }

// Time below zero is never reported: with 0.5 s left a one-second tick gives -0.5, and listeners
// hear only the finish with 0. Landing exactly on 0 reports TimePassed first and then the finish.
void SyncedTimer::Advance(float seconds) {
    _remainingSeconds -= seconds;
    if (_remainingSeconds >= 0.0f) TimerValueChanged.Invoke(_remainingSeconds, TimeChangingSource::TimePassed);
    if (_remainingSeconds <= 0.0f) Stop();
}

}  // namespace Utils::Timing
