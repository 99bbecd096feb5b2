/*
 * Decides the landing door in two steps: a dot product tells which side of the track the building
 * is on, then a door is drawn at random from the matching list.
 */
#include "stations/UnloadLandingRule.h"

#include "platform/core/Random.h"

#include <glm/geometric.hpp>

namespace Game::Runtime::Gameplay::Stations {

namespace {
Train::TrainBoardingSlot* PickRandom(const UnloadLandingRule::Slots& from) {
    if (from.empty()) return nullptr;
    return from[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(from.size())))];
}
}  // namespace

bool UnloadLandingRule::IsBuildingOnOtherSide(const glm::vec3& building, const glm::vec3& origin,
                                              const glm::vec3& originForward) {
    // With the origin at zero and forward (0, 0, 1), a building at z = -5 gives -5 and is behind;
    // exactly 0 counts as the near side.
    return glm::dot(building - origin, originForward) < 0.0f;
}

Train::TrainBoardingSlot* UnloadLandingRule::PickSlot(const Slots& platformSide, const Slots& oppositeSide,
                                                      bool buildingOnOtherSide) {
    Train::TrainBoardingSlot* slot = PickRandom(platformSide);
    if (buildingOnOtherSide && !oppositeSide.empty()) return PickRandom(oppositeSide);
    return slot;
}

}  // namespace Game::Runtime::Gameplay::Stations
