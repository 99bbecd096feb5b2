/*
 * Turns a count of missing resources or of seconds left into whole gems by straight-line pieces,
 * rounding up only after a piece's formula is worked out.
 */
#include "flow/shortcuts/ShortcutCosts.h"

#include <algorithm>
#include <cmath>

namespace Game::Runtime::Systems {

namespace {
int32_t Up(float price) { return static_cast<int32_t>(std::ceil(price)); }
}  // namespace

int32_t ResourceBuyCost::GetCost(int32_t resources) {
    if (resources <= 0) return 0;
    const float r = static_cast<float>(resources);
    // The floor of 5 gems holds up to 50 resources; 75 give 7.5, so 8.
    if (resources <= 100) return Up(std::max(5.0f, r * 10.0f / 100.0f));
    if (resources <= 300) return Up(10.0f + (r - 100.0f) * 10.0f / 200.0f);
    if (resources <= 800) return Up(20.0f + (r - 300.0f) * 10.0f / 500.0f);
    if (resources <= 1500) return Up(30.0f + (r - 800.0f) * 10.0f / 700.0f);
    // No upper limit: each further 800 resources add 10 gems, so 2300 cost 50.
    return Up(40.0f + (r - 1500.0f) * 10.0f / 800.0f);
}

int32_t TimerSkipCost::GetCost(int32_t seconds) {
    if (seconds <= 0) return 0;
    const float t = static_cast<float>(seconds);
    if (seconds <= 120) return 5;
    // 210 s give 5 + 90 x 5 / 180 = 7.5, so 8 gems.
    if (seconds <= 300) return Up(5.0f + (t - 120.0f) * 5.0f / 180.0f);
    if (seconds <= 600) return Up(10.0f + (t - 300.0f) * 5.0f / 300.0f);
    if (seconds <= 1200) return Up(15.0f + (t - 600.0f) * 5.0f / 600.0f);
    return Up(20.0f + (t - 1200.0f) * 5.0f / 600.0f);
}

}  // namespace Game::Runtime::Systems
