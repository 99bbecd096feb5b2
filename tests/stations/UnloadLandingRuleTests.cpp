// The door an unloaded passenger lands by: over the platform, or on the far side of the train for
// a plot building behind the track, at general and suction stops alike.
#include "platform/core/GameObject.h"
#include "stations/UnloadLandingRule.h"
#include "train/interactor/TrainBoardingSlot.h"

#include <gtest/gtest.h>

using Game::Runtime::Gameplay::Stations::UnloadLandingRule;
using Game::Runtime::Gameplay::Train::TrainBoardingSlot;

TEST(UnloadLandingRule, ABuildingBehindTheTrackTakesAFarSideDoorWhenThereIsOne) {
    auto& wagon = Engine::GameObject::Create("Wagon");
    auto& platformDoor = Engine::GameObject::Create("DoorLeft", &wagon.transform()).AddComponent<TrainBoardingSlot>();
    auto& farDoor = Engine::GameObject::Create("DoorRight", &wagon.transform()).AddComponent<TrainBoardingSlot>();
    const UnloadLandingRule::Slots none;
    const UnloadLandingRule::Slots platform{&platformDoor};
    const UnloadLandingRule::Slots far{&farDoor};

    // The plot stands at the origin facing +Z: a building at negative Z is across the track.
    struct Case {
        const char* what;
        glm::vec3 building;
        const UnloadLandingRule::Slots* platformSide;
        const UnloadLandingRule::Slots* oppositeSide;
        TrainBoardingSlot* expected;
    };
    for (const auto& c : std::initializer_list<Case>{
             {"building on the platform side", {3, 0, 8}, &platform, &far, &platformDoor},
             {"building across the track", {3, 0, -8}, &platform, &far, &farDoor},
             {"across the track, no walkable far side", {3, 0, -8}, &platform, &none, &platformDoor},
             {"beside the plot's line counts as this side", {5, 0, 0}, &platform, &far, &platformDoor},
             {"no door over the platform", {3, 0, 8}, &none, &far, nullptr},
         }) {
        const bool otherSide = UnloadLandingRule::IsBuildingOnOtherSide(c.building, {0, 0, 0}, {0, 0, 1});
        EXPECT_EQ(UnloadLandingRule::PickSlot(*c.platformSide, *c.oppositeSide, otherSide), c.expected) << c.what;
    }
    Engine::GameObject::DestroyImmediate(&wagon);
}
