// The showcase wagon's skin: loose parts ride on the wagon, not on the bobbing body, and leave
// with the skin; world-space smoke gets a shifter that moves it with the world, emitting nothing
// over the jump.
#include "customization/showcase/ShowcaseTrainPreview.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "shared/util/DetachedParts.h"
#include "stations/units/views/WorldParticleShifter.h"
#include "train/skins/BaseTrainSkin.h"

#include <gtest/gtest.h>

namespace {

using Game::App::Scripts::Runtime::Util::DetachedParts;
using Game::Runtime::Gameplay::Customization::ShowcaseWagon;
using Game::Runtime::Gameplay::Train::BaseTrainSkin;
using Game::Runtime::Gameplay::Train::TrainSkinView;
using Game::Runtime::Gameplay::Train::TrainViewType;
using Game::Runtime::Gameplay::Units::WorldParticleShifter;

class ShowcaseWagonSkin : public testing::Test {
protected:
    // The clock and the frame hooks are shared by the whole process, so they are reset before each
    // test; otherwise an earlier test could leak into this one.
    void SetUp() override {
        Engine::Time::Reset();
        Engine::FrameLoop::ClearHooks();
        auto& wagonObject = Engine::GameObject::Create("Wagon_0");
        // The body gets its own transform under the wagon. That lets the tests tell a part hung on
        // the wagon itself from one hung on the moving body.
        auto& animation = Engine::GameObject::Create("Animation", &wagonObject.transform());
        wagon = &wagonObject.AddComponent<ShowcaseWagon>();
        wagon->Initialize(0, animation.transform());
    }
    void TearDown() override {
        Engine::SceneManager::UnloadAll();
        Engine::Time::Reset();
    }
    // A skin whose view has a chimney listed as a loose part, with world-space smoke when asked.
    static BaseTrainSkin& MakeSkin(bool smoke, Engine::GameObject*& chimney) {
        // Builds the skin by hand and hands the chimney back through the reference, as the tests
        // must follow it after it leaves the view.
        auto& root = Engine::GameObject::Create("Skin");
        auto& skin = root.AddComponent<BaseTrainSkin>();
        auto& viewObject = Engine::GameObject::Create("View", &root.transform());
        skin.Active = &viewObject.AddComponent<TrainSkinView>();
        chimney = &Engine::GameObject::Create("Chimney", &viewObject.transform());
        // The skin stands at the origin, so this local place is also the world place that the test
        // compares with later.
        chimney->transform().SetLocalPosition({0.0f, 2.0f, 1.5f});
        viewObject.AddComponent<DetachedParts>().AddPart(chimney->transform());
        if (smoke) {
            auto& particles = chimney->AddComponent<Engine::ParticleSystem>();
            particles.Space = Engine::SimulationSpace::World;
            particles.RateOverDistance = 4.0f;
        }
        // Each skin gets these local-space particles, with smoke or without. They move with their
        // parent, so a shifter must leave them out.
        auto& local = Engine::GameObject::Create("Sparks", &viewObject.transform()).AddComponent<Engine::ParticleSystem>();
        local.Space = Engine::SimulationSpace::Local;
        return skin;
    }
    // Not owned: the scene holds the wagon and TearDown destroys it.
    ShowcaseWagon* wagon = nullptr;
};

TEST_F(ShowcaseWagonSkin, LoosePartsRideOnTheWagonAndLeaveWithTheSkin) {
    Engine::GameObject* chimney = nullptr;
    auto& first = MakeSkin(false, chimney);
    // The skin still has its local-space sparks, so null here means that the kind of particles
    // decides, not their mere presence.
    EXPECT_EQ(wagon->SetSkin(first, TrainViewType::DOUBLE_CAB), nullptr) << "no world-space particles, no shifter";
    EXPECT_EQ(chimney->transform().Parent(), &wagon->transform());
    EXPECT_FLOAT_EQ(chimney->transform().Position().y, 2.0f) << "keeps its place";

    // A handle is taken before the skin is changed, because it reads null once the object is gone,
    // while the bare pointer would dangle.
    Engine::Handle<Engine::GameObject> old(chimney);
    Engine::GameObject* newChimney = nullptr;
    auto& second = MakeSkin(true, newChimney);
    auto* shifter = wagon->SetSkin(second, TrainViewType::DOUBLE_CAB);
    // A frame of zero length lets a destruction put off to the frame's end take place, without
    // moving anything.
    Engine::FrameLoop::RunFrame(0.0f);
    EXPECT_EQ(old.Get(), nullptr) << "the old skin's loose part goes with it";
    ASSERT_NE(shifter, nullptr);
    EXPECT_EQ(shifter->SystemCount(), 1u) << "only the world-space smoke";
    // The shifter sits on the skin's own root object, although the smoke it moves now hangs on the
    // wagon.
    EXPECT_EQ(&shifter->gameObject(), &second.gameObject());
}

TEST_F(ShowcaseWagonSkin, TheShifterMovesLiveParticlesAndSilencesDistanceEmission) {
    Engine::GameObject* chimney = nullptr;
    auto& skin = MakeSkin(true, chimney);
    auto* shifter = wagon->SetSkin(skin, TrainViewType::DOUBLE_CAB);
    ASSERT_NE(shifter, nullptr);
    auto* smoke = chimney->GetComponent<Engine::ParticleSystem>();
    Engine::Particle a, b;
    // Both particles lie beyond one shift of 70, so they land at 75 - 70 = 5 and 80 - 70 = 10.
    a.Position = {1.0f, 2.0f, 75.0f};
    b.Position = {-1.0f, 3.0f, 80.0f};
    smoke->SetParticles(std::vector<Engine::Particle>{a, b});

    // Emission has to be off before the shift and on again after it. At 4 particles per unit, a
    // jump of 70 units could otherwise leave a trail of 280.
    shifter->DisableRateOverDistance();
    EXPECT_EQ(smoke->RateOverDistance, 0.0f);
    shifter->ShiftAlive({0.0f, 0.0f, -70.0f});
    shifter->EnableRateOverDistance();
    // Switching on again brings back the skin's own rate, so the shifter has to remember it while
    // it is zero.
    EXPECT_EQ(smoke->RateOverDistance, 4.0f);
    // Asserted, since the next lines index into the list. It also shows that the shift neither
    // added nor dropped a particle.
    ASSERT_EQ(smoke->ParticleCount(), 2);
    EXPECT_FLOAT_EQ(smoke->Particles()[0].Position.z, 5.0f);
    EXPECT_FLOAT_EQ(smoke->Particles()[1].Position.z, 10.0f);
    EXPECT_FLOAT_EQ(smoke->Particles()[1].Position.y, 3.0f);

    // A system destroyed meanwhile is passed over.
    Engine::GameObject::DestroyImmediate(chimney);
    // The chimney and its smoke are gone, so both local pointers dangle from here on and only the
    // shifter may be used.
    shifter->ShiftAlive({0.0f, 0.0f, -70.0f});
    shifter->EnableRateOverDistance();
}

}  // namespace
