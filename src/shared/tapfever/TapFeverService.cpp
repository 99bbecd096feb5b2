/*
 * Bounds each energy write at 0 from below and nowhere from above, so a caller has to cap the
 * value itself.
 */
#include "shared/tapfever/TapFeverService.h"

#include <algorithm>

namespace Game::App::Scripts::Runtime::Services::TapFever {

void TapFeverService::SetEnergy(float value) { _energy = std::max(0.0f, value); }

void TapFeverService::AddEnergy(float value) {
    if (value <= 0.0f) return;
    _energy = std::max(0.0f, _energy + value);
}

void TapFeverService::RemoveEnergy(float value) {
    if (value <= 0.0f) return;
    // Removing 5 from 3 leaves 0, not -2.
    _energy = std::max(0.0f, _energy - value);
}

}  // namespace Game::App::Scripts::Runtime::Services::TapFever
