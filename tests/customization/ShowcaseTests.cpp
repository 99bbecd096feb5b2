// The showcase's parts on their own: the render texture's size, the endless track's recycling
// and the camera's smoothing.
#include "customization/showcase/EndlessTrack.h"
#include "customization/showcase/RenderTextureGenerator.h"
#include "customization/showcase/ShowcaseCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "customization/ui/SkinBonusView.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Game::Runtime;
using namespace Game::Runtime::Gameplay::Customization;

TEST(Showcase, TheRenderTextureIsScreenWideAndScaledToTheCanvas) {
    struct Case { float scale; int height; };
    // Scale 1 gives a height of 1200, and the others follow from it. 0.0004 gives 0.48, which
    // would round to nothing, so the height is held at 1 or more; zero and infinity end there too.
    // The last scale gives about 600.5 and must come out as 600.
    for (auto [scale, height] : std::initializer_list<Case>{
             {1.0f, 1200}, {0.5f, 600}, {0.0004f, 1}, {0.0f, 1}, {std::numeric_limits<float>::infinity(), 1},
             {0.50041666f, 600}}) {
        const auto [w, h] = RenderTextureGenerator::SizeFor(RenderTextureSettings::ForShowcase(), scale, 720);
        EXPECT_EQ(w, 720) << scale;
        EXPECT_EQ(h, height) << scale;
    }
}

TEST(Showcase, TheTrackShiftsBackOneTileAfterEachPassedTileAndNeverRunsAway) {
    // The track's object needs an active scene to be created in, and UnloadAll at the end takes
    // both away again.
    Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("TrackTest"));
    auto& track = Engine::GameObject::Create("Track").AddComponent<EndlessTrack>();
    track.Initialize();
    track.ResetHead(1, 0.5f);
    int shifts = 0;
    float firstShift = -1.0f;
    // The exact vector is checked on each shift, so sideways drift or a shift of another length
    // fails at once.
    auto counted = track.OnShifted.Subscribe([&](glm::vec3 shift) {
        EXPECT_EQ(shift, glm::vec3(0.0f, 0.0f, -70.0f));
        ++shifts;
    });
    const float dt = 1.0f / 60.0f;
    float t = 0.0f;
    for (int frame = 0; frame < 60 * 120; ++frame) {
        track.Move(3.0f, dt, 2, 0.5f);
        t += dt;
        // Notes the time of the first shift only; the negative start value marks it as not yet
        // seen.
        if (shifts == 1 && firstShift < 0.0f) firstShift = t;
        const glm::vec3 head = track.Sample(0.0f).Position();
        ASSERT_LT(std::abs(head.z), 4.0f * 70.0f) << "coordinates stay near the origin";
        // The wagons behind the head sample the tiles in order.
        ASSERT_LT(track.Sample(10.0f).Position().z, head.z + 0.001f);
    }
    EXPECT_NEAR(firstShift, 70.0f / 3.0f, 0.1f) << "the head starts half a tile before the shift point";
    EXPECT_EQ(shifts, 5);  // 120 s at 3 per s is 360 units: every 70 units after the first

    // A jump of several tiles in one frame advances one slot only.
    track.ResetHead(0, 0.0f);
    track.Move(1000.0f, 1.0f, 99, 1.0f);
    EXPECT_EQ(track.HeadSlot(), 1);
    Engine::SceneManager::UnloadAll();
}

// The result is the share of the remaining turn made in this frame. Zero or negative smoothing
// gives 1, the whole turn, where the formula would divide by zero. With 0.25 and 16 ms the share
// is about 0.19.
TEST(Showcase, AZeroRotationSmoothingTakesTheRotationAtOnce) {
    EXPECT_FLOAT_EQ(ShowcaseCamera::Damping(0.0f, 0.016f), 1.0f);
    EXPECT_FLOAT_EQ(ShowcaseCamera::Damping(-1.0f, 0.016f), 1.0f);
    EXPECT_NEAR(ShowcaseCamera::Damping(0.25f, 0.016f), 1.0f - std::exp(-0.016f / 0.075f), 1e-6f);
}

TEST(Showcase, BonusesReadAsSignedPercentages) {
    using Data::Configs::SkinBonusType;
    struct Case { SkinBonusType type; float percent; const char* text; };
    // The sign comes from the kind of bonus, not from the number: a discount is stored as 15 and
    // shown as -15%. Fractions are shown only when there are some, and zero keeps its plus.
    for (auto [type, percent, text] : std::initializer_list<Case>{
             {SkinBonusType::IncomeCoins, 10.0f, "+10%"}, {SkinBonusType::UpgradeDiscount, 15.0f, "-15%"},
             {SkinBonusType::TrainSpeed, 2.5f, "+2.5%"}, {SkinBonusType::IncomeResources, 0.0f, "+0%"}}) {
        EXPECT_EQ(UI::SkinBonusView::PercentText({type, percent}), text);
    }
}
