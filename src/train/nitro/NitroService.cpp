/*
 * Reads and changes the nitro amount in the saved state, raising OnNitroChanged with the new
 * balance after each change.
 */
#include "train/nitro/NitroService.h"

#include "frame/save/data/GameStateData.h"

#include <algorithm>

namespace Game::Runtime::Services::Currency {

float NitroService::Nitro() const { return _data.Nitro; }

void NitroService::AddNitro(float amount) {
    _data.Nitro += amount;
    OnNitroChanged(_data.Nitro);
}

bool NitroService::TryRemoveNitro(float amount) {
    if (_data.Nitro < amount - 0.001f) return false;
    // Paying 5.0 from 4.9995 passes the check above; the clamp turns -0.0005 into zero.
    _data.Nitro = std::max(0.0f, _data.Nitro - amount);
    OnNitroChanged(_data.Nitro);
    return true;
}

}  // namespace Game::Runtime::Services::Currency
