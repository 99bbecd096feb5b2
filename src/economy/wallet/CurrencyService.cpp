/*
 * Keeps the owned gems and the part of them still in flight, and raises the difference as the
 * shown balance.
 */
#include "economy/wallet/CurrencyService.h"

#include "frame/providers/SaturatingMath.h"

#include <algorithm>

namespace Game::Runtime::Services::Economy {

using Data::Providers::SaturatingAdd;

void CurrencyService::PlaySound() {
    ++_soundsPlayed;
    if (PlayGemsSound) PlayGemsSound();
}

void CurrencyService::AddGems(int32_t amount) {
    _data.Gems = SaturatingAdd(_data.Gems, amount);
    OnGemsChanged(ShownGems());
    PlaySound();
}

bool CurrencyService::TryRemoveGems(int32_t amount) {
    // A negative amount is refused because subtracting it would add gems.
    if (amount < 0 || _data.Gems < amount) return false;
    _data.Gems -= amount;
    // Spending never reaches into gems still on their way: those are owned already.
    _incoming = std::min(_incoming, std::max(0, _data.Gems));
    OnGemsChanged(ShownGems());
    return true;
}

int32_t CurrencyService::CreditIncoming(int32_t amount) {
    if (amount <= 0) return 0;
    const int32_t before = _data.Gems;
    _data.Gems = SaturatingAdd(_data.Gems, amount);
    // With the balance 5 below the 32-bit maximum, a grant of 8 credits 5. Balance and incoming
    // rise equally, so the shown balance stays put and no event is raised.
    const int32_t credited = _data.Gems - before;
    _incoming = SaturatingAdd(_incoming, credited);
    return credited;
}

void CurrencyService::LandIncoming(int32_t part) {
    _incoming -= std::clamp(part, 0, _incoming);
    OnGemsChanged(ShownGems());
    PlaySound();
}

}  // namespace Game::Runtime::Services::Economy
