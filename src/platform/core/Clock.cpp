/*
 * Answers time queries from the system clock or from a simulated value that moves only on request.
 * One mutex guards the mode and the value together, so a reader never sees a half-made switch.
 */
#include "platform/core/Clock.h"

#include <atomic>
#include <chrono>
#include <mutex>

namespace Engine {
namespace {
std::mutex g_mutex;
bool g_simulated = false;
double g_simulatedNow = 0.0;
}  // namespace

// Takes no lock, which lets UnixSecondsPrecise call it while holding the mutex.
double Clock::SystemUnixSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

double Clock::UnixSecondsPrecise() {
    std::lock_guard lock(g_mutex);
    return g_simulated ? g_simulatedNow : SystemUnixSeconds();
}

void Clock::UseSimulated(double startUnix) {
    std::lock_guard lock(g_mutex);
    g_simulated = true;
    g_simulatedNow = startUnix;
}

void Clock::Advance(double seconds) {
    std::lock_guard lock(g_mutex);
    if (g_simulated) g_simulatedNow += seconds;
}

void Clock::UseSystem() {
    std::lock_guard lock(g_mutex);
    g_simulated = false;
}

bool Clock::IsSimulated() {
    std::lock_guard lock(g_mutex);
    return g_simulated;
}

}  // namespace Engine
