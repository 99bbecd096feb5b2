// Passengers thrown off the train: they fly from the blast, lie on the ground, sink and go back
// to their pool, coming out of it in their own colours again.
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "stations/units/PushUnit.h"
#include "support/StationWorld.h"

#include <gtest/gtest.h>

using namespace RailtripTest;
using Game::Runtime::Gameplay::Units::PushUnit;
using Game::Runtime::Gameplay::Units::UnitType;

namespace {

glm::vec4 BodyColor(PushUnit& unit) {
    auto* body = unit.transform().Find("Model")->Find("Body");
    return body->gameObject().GetComponent<Engine::MeshRenderer>()->Material.Color;
}

}  // namespace

TEST(PushUnit, FliesFromTheBlastLiesGreySinksAndComesBackFromItsPoolInColour) {
    StationWorld world;
    Engine::Physics::Install();
    const glm::vec3 blast{0.0f, 10.0f, 0.0f};
    PushUnit* unit = world.passengers->GetDropUnit(blast + glm::vec3(0.05f, 0.0f, 0.05f), glm::quat(1, 0, 0, 0));
    ASSERT_NE(unit, nullptr);
    unit->Init(UnitType::Red);
    const glm::vec4 colour = BodyColor(*unit);
    unit->Push(blast);
    EXPECT_TRUE(unit->IsPushed());

    float farthest = 0.0f;
    for (int i = 0; i < 225; ++i) {  // 4.5 s
        world.Frame(0.02f);
        const glm::vec3 p = unit->transform().Position();
        farthest = std::max(farthest, glm::length(glm::vec2(p.x, p.z)));
    }
    EXPECT_GT(farthest, 3.0f) << "thrown clear of the train";
    EXPECT_LT(unit->transform().Position().y, 1.5f) << "lying on the ground";
    EXPECT_LT(std::abs(unit->Body()->Velocity.y), 0.5f) << "at rest";
    EXPECT_TRUE(unit->IsGrey()) << "dusty from the fall";

    // About 6 s after the blast it has sunk and gone back to its pool.
    world.RunSeconds(1.0f);
    EXPECT_TRUE(unit->gameObject().ActiveSelf()) << "still there at 5.5 s, sinking";
    EXPECT_LT(unit->transform().Position().y, 1.0f);
    world.RunSeconds(0.8f);
    EXPECT_FALSE(unit->gameObject().ActiveSelf()) << "back in the pool";
    EXPECT_FALSE(unit->IsPushed());

    PushUnit* again = world.passengers->GetDropUnit(blast, glm::quat(1, 0, 0, 0));
    ASSERT_EQ(again, unit) << "the pool hands the same figure out again";
    EXPECT_EQ(BodyColor(*again), colour) << "white-washed, not grey";
    EXPECT_TRUE(again->Body()->IsKinematic) << "still until pushed";
    Engine::Physics::Uninstall();
}
