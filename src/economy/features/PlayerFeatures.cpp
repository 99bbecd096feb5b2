/*
 * Edits the owned feature names directly in the shared save record and raises OnStateChanged after
 * each edit.
 */
#include "economy/features/PlayerFeatures.h"

namespace Game::Runtime::Services::Economy {

PlayerFeatures::PlayerFeatures(Data::GameStateData& data) : _data(data) { Features(); }

Engine::OrderedSet<std::string>& PlayerFeatures::Features() {
    if (!_data.Features) _data.Features.emplace();
    return *_data.Features;
}

bool PlayerFeatures::Has(std::string_view name) const {
    // A record without a set means nothing is owned; this const read does not create one.
    return _data.Features && _data.Features->contains(std::string(name));
}

void PlayerFeatures::Unlock(std::string_view name) {
    Features().insert(std::string(name));
    // Raised even when the name was already owned, so listeners must accept repeats.
    OnStateChanged();
}

void PlayerFeatures::Revoke(std::string_view name) {
    Features().erase(std::string(name));
    OnStateChanged();
}

}  // namespace Game::Runtime::Services::Economy
