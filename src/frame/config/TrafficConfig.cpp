/*
 * Picks a vehicle size by weight; the overload without an argument only supplies a random draw.
 */
#include "frame/config/TrafficConfig.h"

#include "platform/core/Random.h"

namespace Game::Runtime::Data::Configs {

std::optional<TrafficConfig::TrafficSize> TrafficConfig::PickSize(float draw) const {
    if (Types.empty()) return std::nullopt;
    float sum = 0.0f;
    for (const auto& type : Types) {
        sum += type.Percentage;
        // Weights 0.7 and 0.3 with a draw of 0.8: 0.7 falls short, 1.0 takes the second entry.
        if (sum >= draw) return type.Size;
    }
    return Types.front().Size;
}

std::optional<TrafficConfig::TrafficSize> TrafficConfig::PickSize() const { return PickSize(Engine::Random::Value()); }

}  // namespace Game::Runtime::Data::Configs
