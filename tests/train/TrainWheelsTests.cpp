// A wagon's wheels: turned by the distance run, held where they are while the wagon stands, and a
// wheel added while it stands takes the turn of the others.
#include "TrainTestFixture.h"

#include "platform/core/GameObject.h"
#include "train/view/TrainWheels.h"

#include <gtest/gtest.h>

using Game::Runtime::Gameplay::Train::TrainWheels;

namespace {
// Runs a TrainWheels component through six speed phases of four frames each and compares the
// rotation of each listed wheel with the component's own Angle(). The list grows during a standing
// phase, so a rotation has to be written even in frames where the angle does not change.
class WheelsTest : public TrainTest::SceneTest {};
}  // namespace

TEST_F(WheelsTest, WheelsTurnWithTheSpeedAndHoldWhileTheWagonStands) {
    auto& wagon = Engine::GameObject::Create("Wagon");
    auto& wheels = wagon.AddComponent<TrainWheels>();
    auto& front = Engine::GameObject::Create("Front", &wagon.transform());
    auto& back = Engine::GameObject::Create("Back", &wagon.transform());
    wheels.Wheels = {&front.transform()};

    struct Step {
        const char* name;
        float speed;
        bool addsWheel;
    };
    // Carried from phase to phase and frame to frame, so the first frame of "stopped" is held
    // against the last angle reached while driving.
    float angle = wheels.Angle();
    for (const Step& step : {Step{"standing", 0.0f, false}, Step{"driving", 6.0f, false}, Step{"stopped", 0.0f, false},
                             Step{"a wheel added while standing", 0.0f, true}, Step{"backing", -3.0f, false},
                             Step{"stopped again", 0.0f, false}}) {
        wheels.SetSpeed(step.speed);
        if (step.addsWheel) wheels.Wheels.push_back(&back.transform());
        for (int frame = 0; frame < 4; ++frame) {
            Frame(1.0f / 60.0f);
            Engine::SceneManager::RunStartAndUpdate();
            // The comparison below is exact, so the wheel has to be built from the same Euler
            // triple, including the fixed 90.
            const glm::quat expected = Engine::EulerToQuat({wheels.Angle(), 0.0f, 90.0f});
            for (Engine::Transform* wheel : wheels.Wheels) EXPECT_EQ(wheel->LocalRotation(), expected) << step.name;
            if (step.speed == 0.0f)
                EXPECT_EQ(wheels.Angle(), angle) << step.name;
            else
                EXPECT_NE(wheels.Angle(), angle) << step.name;
            angle = wheels.Angle();
        }
    }
}
