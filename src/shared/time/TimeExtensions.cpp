#include "shared/time/TimeExtensions.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace Game::Runtime::Util::Extensions {

int64_t TimeExtensions::Now() {
    const int64_t corrected = Engine::Clock::UnixSeconds() + _offsetSec;
    if (_floor == 0) return corrected;
    const double realNow = Engine::Time::RealtimeSinceStartup();
    const int64_t floor = _floor + static_cast<int64_t>(realNow - _floorAt);
    if (corrected >= floor) {
        // The device clock is where it should be (or ahead: the game cannot tell a clock moved on
        // from a device that slept); the floor follows it.
        _floor = corrected;
        _floorAt = realNow;
        return corrected;
    }
    if (!_saidBack) {
        _saidBack = true;
        Engine::Log::Warning("[TimeExtensions] The device clock went back {} s; the game clock goes on from where it was",
                             floor - corrected);
    }
    return floor;
}

void TimeExtensions::StartFromSavedMark() {
    _floor = 0;
    _saidBack = false;
    const std::string text = Engine::PlayerPrefs::GetString(CLOCK_MARK_KEY);
    int64_t mark = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), mark);
    if (!text.empty() && (error != std::errc{} || end != text.data() + text.size() || mark < 0)) {
        Engine::Log::Warning("[TimeExtensions] The saved clock mark \"{}\" is not a time; the game starts from the device clock",
                             text.substr(0, 32));
        mark = 0;
    }
    _floorAt = Engine::Time::RealtimeSinceStartup();
    _floor = std::max<int64_t>(mark, Engine::Clock::UnixSeconds() + _offsetSec);
    if (mark > Engine::Clock::UnixSeconds() + _offsetSec) (void)Now();  // says once that the clock went back
}

void TimeExtensions::StoreMark() { Engine::PlayerPrefs::SetString(CLOCK_MARK_KEY, std::to_string(Now())); }

int64_t TimeExtensions::AddHours(int64_t time, int32_t hours) {
    return time + static_cast<int64_t>(hours) * 3600;
}

void TimeExtensions::ApplyServerTime(int64_t serverUnixSeconds) {
    const int64_t offset = serverUnixSeconds - Engine::Clock::UnixSeconds();
    const int64_t change = offset > _offsetSec ? offset - _offsetSec : _offsetSec - offset;
    if (change <= ApplyThresholdSec) return;
    _offsetSec = offset;
    // The servers' time is the real one: a floor a lying device clock pushed ahead goes.
    if (_floor != 0) {
        _floor = Engine::Clock::UnixSeconds() + _offsetSec;
        _floorAt = Engine::Time::RealtimeSinceStartup();
    }
}

bool TimeExtensions::IsTimeEnd(float& timer, float delay) {
    if (timer > 0.0f) {
        timer -= Engine::Time::DeltaTime();
        return false;
    }
    timer = delay;
    return true;
}

}  // namespace Game::Runtime::Util::Extensions
