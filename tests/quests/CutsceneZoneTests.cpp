// The incident mini-game's rules and pictures: the success range narrows with the progress, a tap
// counts only strictly inside it and draws a new one, the pointer sweeps up and down, and the
// progress pictures show the share of hits as their kind says.
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/templates/TemplateLibrary.h"
#include "platform/templates/Templates.h"
#include "platform/ui/Image.h"
#include "quests/events/BaseCutsceneProgressView.h"
#include "quests/events/CutsceneModels.h"
#include "quests/events/CutsceneProgressViewModels.h"
#include "quests/events/FireCutsceneZone.h"

#include <gtest/gtest.h>

using namespace Game::Runtime::Gameplay::Quests;

TEST(CutsceneRoulette, RangeNarrowsWithProgressAndStartsBetweenFifteenAndFiftyPercent) {
    struct Case {
        float progress, random, min, width;
    };
    for (auto c : std::initializer_list<Case>{{0.0f, 0.0f, 0.15f, 0.4f},
                                              {0.8f, 1.0f, 0.5f, 0.2f},
                                              {1.0f, 0.5f, 0.325f, 0.15f},
                                              {1.7f, 0.0f, 0.15f, 0.15f},
                                              {-0.5f, 0.0f, 0.15f, 0.4f}}) {
        const auto range = BaseQuestCutsceneZone::SuccessRangeFor(c.progress, c.random);
        EXPECT_NEAR(range.Min, c.min, 1e-5f) << c.progress;
        EXPECT_NEAR(range.Max - range.Min, c.width, 1e-5f) << c.progress;
    }
}

TEST(CutsceneRoulette, PointerRisesOverOneSecondAndFallsOverTheNext) {
    struct Case {
        double time;
        float value;
    };
    // The sweep repeats every two seconds: 7.75 is 1.75 into its cycle, and 2 - 1.75 gives 0.25.
    for (auto c : std::initializer_list<Case>{{0.0, 0.0f}, {0.25, 0.25f}, {1.0, 1.0f}, {1.5, 0.5f}, {2.0, 0.0f}, {7.75, 0.25f}})
        EXPECT_NEAR(BaseQuestCutsceneZone::PointerAt(c.time), c.value, 1e-5f) << c.time;
}

namespace {
struct ZoneFixture : ::testing::Test {
    ZoneFixture() {
        Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("Cutscenes"));
        CutsceneModels::Register(library);
        CutsceneProgressViewModels::Register(library);
    }
    // The destructor body runs before the members go, so the scene's objects are unloaded while
    // the library still exists.
    ~ZoneFixture() override { Engine::SceneManager::UnloadAll(); }
    template <class T>
    T& Make(const char* name) {
        // The name must be one the constructor registered and T a component of that template, as
        // both results are dereferenced at once.
        return *Engine::Templates::Instantiate(*library.Find(name)).GetComponent<T>();
    }
    Engine::TemplateLibrary library;
};
}  // namespace

TEST_F(ZoneFixture, ATapCountsStrictlyInsideTheRangeAndAHitDrawsANewOne) {
    auto& zone = Make<FireCutsceneZone>(CutsceneModels::FireName);
    zone.StartInteract(nullptr, "");  // no fire wagon: the sweep runs, nothing is bound
    EXPECT_TRUE(zone.IsRouletteRunning());
    EXPECT_EQ(zone.CameraTarget(), &zone.transform());
    // A copy, so it still holds the first range when the zone draws another.
    const auto range = zone.SuccessRange();
    // Both edges are tried against the same range, which works because a miss on Min draws nothing
    // new before Max is tried.
    for (float edge : {range.Min, range.Max}) {
        zone.SetRouletteProgressForTests(edge);
        EXPECT_FALSE(zone.IsInteractSuccess()) << "the edge " << edge << " is a miss";
        EXPECT_EQ(zone.SuccessRange().Min, range.Min) << "a miss keeps the range";
    }
    zone.SetRouletteProgressForTests((range.Min + range.Max) / 2.0f);
    EXPECT_TRUE(zone.IsInteractSuccess());
    // The progress is set before the next hit because the width is fixed when a range is drawn.
    // The range in force now came from the hit above.
    zone.SetInteractProgress(0.8f);
    // A range 0.4 wide that starts below 0.5 ends at 0.55 or later, so the middle of the sweep
    // lies inside it.
    zone.SetRouletteProgressForTests(0.5f);
    zone.IsInteractSuccess();
    const auto narrowed = zone.SuccessRange();
    EXPECT_NEAR(narrowed.Max - narrowed.Min, 0.2f, 1e-5f) << "the range drawn after a hit at 80 % is 0.2 wide";
}

TEST_F(ZoneFixture, ProgressPicturesShowTheShareOfHits) {
    auto& lights = Make<CutsceneElectricProgressView>(CutsceneProgressViewModels::ElectricName);
    lights._lights.resize(4);  // four lights: halves go to the even count
    struct Lit {
        float value;
        int lit;
    };
    // With four lights 0.625 gives 2.5 and lights 2, 0.875 gives 3.5 and lights 4, and 0.2 gives
    // 0.8 and lights 1.
    for (auto c : std::initializer_list<Lit>{{0.625f, 2}, {0.875f, 4}, {0.2f, 1}, {1.0f, 4}}) {
        lights.SetProgress(c.value);
        EXPECT_EQ(lights.LitCount(), c.lit) << c.value;
    }
    // This line fills while the progress goes from 0.25 to 0.5, so at 0.3 it is (0.3 - 0.25) /
    // 0.25 = 0.2 full. The next check gives a line of no length, which stays at 0 instead of
    // dividing by zero.
    CutsceneStationInjuryProgressView::BandageLine second{nullptr, 0.25f, 0.5f};
    EXPECT_NEAR(CutsceneStationInjuryProgressView::LineFill(second, 0.3f), 0.2f, 1e-5f);
    EXPECT_EQ(CutsceneStationInjuryProgressView::LineFill({nullptr, 0.5f, 0.5f}, 0.7f), 0.0f);
    EXPECT_NEAR(CutsceneThiefProgressView::LeftAngle(0.25f), -22.5f, 1e-5f);
    EXPECT_NEAR(CutsceneThiefProgressView::RightAngle(0.25f), -45.0f, 1e-5f);
    EXPECT_NEAR(CutsceneThiefProgressView::RightAngle(1.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(CutsceneCraneProgressView::SlideX(1.4f), 200.0f, 1e-5f);
    EXPECT_NEAR(CutsceneCraneProgressView::SlideX(0.0f), -200.0f, 1e-5f);
    auto& fire = Make<CutsceneFireProgressView>(CutsceneProgressViewModels::FireName);
    fire.SetProgress(0.6f);
    // The flames shrink as the hits add up: 1 - 0.6 leaves 0.4 of the picture.
    EXPECT_NEAR(fire._fireImage->FillAmount, 0.4f, 1e-5f);
}
