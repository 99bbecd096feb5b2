#pragma once
// A holder of the owned-feature set. No scope creates it: the player-features service edits
// the saved set directly.
#include "platform/data/OrderedSet.h"

#include <optional>
#include <string>

namespace Game::Runtime::Data::Providers {

class FeaturesDataProvider {
public:
    void SetData(const std::optional<Engine::OrderedSet<std::string>>& features) {
        if (features) _features = *features;
    }
    const Engine::OrderedSet<std::string>& GetData() const { return _features; }

private:
    Engine::OrderedSet<std::string> _features;
};

}  // namespace Game::Runtime::Data::Providers
