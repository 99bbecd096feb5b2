#include "shared/time/TimeExtensions.h"

#include "platform/core/Clock.h"
#include "platform/core/Time.h"

namespace Game::Runtime::Util::Extensions {

namespace {
// Two's-complement truncation, well defined for any 64-bit value.
int32_t Low32(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))); }
}  // namespace

int32_t TimeExtensions::Now() { return Low32(Engine::Clock::UnixSeconds() + _offsetSec); }

int32_t TimeExtensions::AddHours(int32_t time, int32_t hours) {
    return Low32(static_cast<int64_t>(time) + static_cast<int64_t>(hours) * 3600);
}

void TimeExtensions::ApplyServerTime(int64_t serverUnixSeconds) {
    const int64_t offset = serverUnixSeconds - Engine::Clock::UnixSeconds();
    const int64_t change = offset > _offsetSec ? offset - _offsetSec : _offsetSec - offset;
    if (change > ApplyThresholdSec) _offsetSec = offset;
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
