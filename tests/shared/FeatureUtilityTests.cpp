/*
 * Checks small gameplay helpers: parsing score curves, turning layer masks into layers, moving
 * parts off a model, and starting and stopping a particle effect. The parser and the mask
 * conversion are pure functions and use plain tests. The others build real game objects and step
 * frames by hand, so their fixture resets the clock before each test and unloads all scenes
 * afterwards.
 */
#include "shared/util/DetachedParts.h"
#include "shared/util/EnergySuctionFx.h"
#include "shared/util/LayerUtil.h"
#include "shared/util/ScoreCurveParser.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

using namespace Game::App::Scripts::Runtime::Util;

namespace {
class FeatureUtilities : public testing::Test {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        Engine::FrameLoop::ClearHooks();
    }
    void TearDown() override {
        Engine::SceneManager::UnloadAll();
        Engine::Time::Reset();
    }
};
}  // namespace

// Each entry is a share, an @, a start and an optional end, all in percent. "60%@50-100 40%@0"
// gives 0.4 at 0 and then 0.6 from 0.5 to 1, because the result is sorted by start. Without an
// end, the segment ends where it starts. A blank pattern is valid and gives an empty list, unlike
// a malformed one, which gives no result.
TEST(ScoreCurveParser, ReadsSharesAndRangesSortedByStart) {
    struct Case {
        const char* pattern;
        std::vector<std::array<float, 3>> segments;  // share, from, to
    };
    for (const auto& [pattern, expected] : std::vector<Case>{
             {"60%@50-100 40%@0", {{0.4f, 0.0f, 0.0f}, {0.6f, 0.5f, 1.0f}}},
             {"  10@5   25@5-9 ", {{0.1f, 0.05f, 0.05f}, {0.25f, 0.05f, 0.09f}}},  // equal starts keep their order
             {"", {}},
             {" \t ", {}},
             {"100%%@95", {{1.0f, 0.95f, 0.95f}}},
         }) {
        const auto parsed = ScoreCurveParser::Parse(pattern);
        ASSERT_TRUE(parsed) << pattern;
        // Must stop on a mismatch, because the loop below indexes the parsed list by the expected
        // size.
        ASSERT_EQ(parsed->size(), expected.size()) << pattern;
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_FLOAT_EQ((*parsed)[i].Share, expected[i][0]) << pattern << " #" << i;
            EXPECT_FLOAT_EQ((*parsed)[i].TimeFrom, expected[i][1]) << pattern << " #" << i;
            EXPECT_FLOAT_EQ((*parsed)[i].TimeTo, expected[i][2]) << pattern << " #" << i;
        }
    }
    // One bad entry spoils the whole pattern.
    for (const char* bad : {"30%", "30@", "x@10", "30@10-", "30@1,5", "10@5 oops"})
        EXPECT_FALSE(ScoreCurveParser::Parse(bad)) << bad;
}

// With bits 3 and 5 set the mask is 40 and the layer is 5. Zero and negative masks give layer 0,
// even -256, whose lowest set bit is 8.
TEST(LayerUtil, MaskToLayerIsTheHighestBit) {
    for (const auto& [mask, layer] : std::vector<std::pair<int, int>>{
             {0, 0}, {1, 0}, {-1, 0}, {-256, 0}, {2, 1}, {1 << 8, 8}, {(1 << 3) | (1 << 5), 5}, {1 << 30, 30}})
        EXPECT_EQ(LayerUtil::MaskToLayer(mask), layer) << mask;
}

TEST_F(FeatureUtilities, LayerGoesToTheWholeSubtreeOnly) {
    auto& root = Engine::GameObject::Create("Root");
    auto& child = Engine::GameObject::Create("Child", &root.transform());
    auto& grandChild = Engine::GameObject::Create("GrandChild", &child.transform());
    auto& outside = Engine::GameObject::Create("Outside");
    grandChild.SetActive(false);  // inactive parts are re-layered too
    LayerUtil::SetLayerRecursively(root.transform(), 9);
    EXPECT_EQ(root.Layer(), 9);
    EXPECT_EQ(child.Layer(), 9);
    EXPECT_EQ(grandChild.Layer(), 9);
    EXPECT_EQ(outside.Layer(), 0);
}

TEST_F(FeatureUtilities, DetachedPartsMoveKeepingTheirPoseAndAreClearedOnce) {
    auto& model = Engine::GameObject::Create("Model");
    model.transform().SetPosition({10.0f, 0.0f, 0.0f});
    auto& parts = model.AddComponent<DetachedParts>();
    auto& smoke = Engine::GameObject::Create("Smoke", &model.transform());
    smoke.transform().SetLocalPosition({0.0f, 3.0f, 0.0f});
    auto& gone = Engine::GameObject::Create("Gone", &model.transform());
    parts.AddPart(smoke.transform());
    parts.AddPart(gone.transform());
    // Destroyed after it was added, so the component still lists a part that no longer exists when
    // it detaches.
    Engine::GameObject::DestroyImmediate(&gone);

    auto& carrier = Engine::GameObject::Create("Carrier");
    carrier.transform().SetPosition({-5.0f, 1.0f, 2.0f});
    parts.DetachTo(carrier.transform());  // the destroyed part is skipped
    EXPECT_EQ(smoke.transform().Parent(), &carrier.transform());
    // The world position stays at 10, 3, 0, the model's place plus the local offset. Under a
    // carrier at -5, 1, 2 the local position therefore has to become 15, 2, -2.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(smoke.transform().Position(), glm::vec3(10.0f, 3.0f, 0.0f), 1e-4f)));

    // A handle turns empty once its object is destroyed, whereas the plain reference would dangle.
    // The frame run below lets the destruction complete before the check.
    Engine::Handle<Engine::GameObject> smokeHandle(smoke);
    parts.ClearParts();
    Engine::FrameLoop::RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(smokeHandle);
    parts.ClearParts();  // nothing left to destroy
    EXPECT_EQ(carrier.transform().ChildCount(), 0u);
}

TEST_F(FeatureUtilities, SuctionStartsSilentAndStopLetsSparksFinish) {
    auto& ring = Engine::GameObject::Create("Ring");
    auto& particles = ring.AddComponent<Engine::ParticleSystem>();
    // Left to itself the system would start emitting on awake, so the empty count below shows that
    // the effect component holds it back.
    particles.PlayOnAwake = true;
    particles.RateOverTime = 100.0f;
    // Five seconds outlast the whole test, so no spark can expire and the count after Stop can be
    // compared exactly.
    particles.StartLifetime = {5.0f, 5.0f};
    auto& fx = ring.AddComponent<EnergySuctionFx>();
    for (int i = 0; i < 10; ++i) Engine::FrameLoop::RunFrame(0.05f);
    EXPECT_EQ(particles.ParticleCount(), 0) << "a fresh effect waits for Play";

    fx.Play();
    // Ten frames of 0.05 are half a second, about 50 sparks at a rate of 100.
    for (int i = 0; i < 10; ++i) Engine::FrameLoop::RunFrame(0.05f);
    const int emitted = particles.ParticleCount();
    EXPECT_GT(emitted, 0);
    fx.Stop();
    EXPECT_FALSE(particles.IsEmitting());
    Engine::FrameLoop::RunFrame(0.05f);
    EXPECT_EQ(particles.ParticleCount(), emitted) << "sparks already out live on";
}
