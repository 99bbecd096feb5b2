#pragma once
// The gem wallet: one balance for the whole game, kept in the shared saved record.
//
// A gem reward is credited to the record when it is decided (so the next save has it, and a kill
// while its icons fly loses nothing); the balance the counter shows climbs part by part as the
// icons land. `Gems` is what the player owns; `OnGemsChanged` carries the shown balance.
#include "frame/save/data/GameStateData.h"
#include "platform/core/Event.h"

#include <cstdint>
#include <functional>

namespace Game::Runtime::Services::Economy {

class CurrencyService final {
public:
    explicit CurrencyService(Data::GameStateData& data) : _data(data) {}

    int32_t Gems() const { return _data.Gems; }
    // Owned minus what is still flying to the counter.
    int32_t ShownGems() const { return _data.Gems - _incoming; }

    // Stops at the 32-bit edge instead of wrapping. Plays the gems sound.
    void AddGems(int32_t amount);
    // False and nothing changes when the balance is short.
    bool TryRemoveGems(int32_t amount);

    // A grant decided now whose icons land later: owned at once, shown as it lands.
    // Returns what was credited (less than `amount` only at the 32-bit edge).
    int32_t CreditIncoming(int32_t amount);
    // One landed part of an incoming grant: the shown balance rises, with the sound.
    void LandIncoming(int32_t part);
    int32_t Incoming() const { return _incoming; }

    // Raised with the shown balance after every change.
    Engine::Event<int32_t> OnGemsChanged;

    // The gems sound, once the sound manager exists (the composition sets it).
    static inline std::function<void()> PlayGemsSound;
    static int32_t SoundsPlayed() { return _soundsPlayed; }

private:
    static void PlaySound();

    Data::GameStateData& _data;
    int32_t _incoming = 0;
    static inline int32_t _soundsPlayed = 0;
};

}  // namespace Game::Runtime::Services::Economy
