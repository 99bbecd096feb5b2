// The triggers along the rails read the train's wagon points once between them. Beside every
// trigger hangs a twin the game tells nothing, fed a fresh reading of the wagons right after the
// real trigger ran: the two agree on whether the train is inside at every frame, from the start
// (the train stands at the first station) through a drive past the stations, a wagon coupled on
// the way and a skin change that makes the wagons' points anew.
#include "support/DrivingSceneFixture.h"

#include "platform/core/Scene.h"
#include "platform/templates/TemplateLibrary.h"
#include "platform/templates/Templates.h"
#include "train/TrainController.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/view/SpecialWagonModels.h"
#include "train/view/TrainModels.h"
#include "train/wagons/HeadWagonController.h"
#include "train/wagons/SpecialWagonController.h"
#include "train/wagons/WagonController.h"
#include "train/wagons/WagonView.h"
#include "platform/spline/SplineComputer.h"
#include "world/map/MapController.h"
#include "world/rail/PathManager.h"
#include "world/triggers/TrainTrigger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The locomotive and one car: a train that reaches into the first station from the start.
constexpr int CarBehindTheLocomotive = 4;

using namespace Game::Runtime::Gameplay;
using World::TrainTrigger;

// Runs right after the real trigger on its object and lets the twin judge a fresh sample.
class TwinProbe final : public Engine::Component {
public:
    TrainTrigger* Real = nullptr;
    TrainTrigger* Twin = nullptr;
    Train::TrainController* TrainOf = nullptr;
    Train::TrainWorldInteractor* Interactor = nullptr;
    int Frames = 0, Inside = 0, Disagreements = 0;
    bool InsideAtFirstFrame = false;
    std::string FirstDisagreement;

protected:
    void Update() override {
        if (!Interactor->IsInitialized() || !TrainOf->Head().IsAlive()) return;
        auto& head = TrainOf->Head();
        TrainTrigger::TrainSample sample;
        sample.Front = head.FrontPoint();
        sample.FrontForward = head.FrontForward();
        sample.IsMoving = Interactor->IsMoving();
        for (auto* wagon : head.AllWagons())
            if (wagon) sample.Wagons.emplace_back(wagon->FrontPoint(), wagon->BackPoint());
        if (Real->IsEnabled())
            Twin->EnableTrigger();
        else
            Twin->DisableTrigger();
        Twin->Detect(sample);
        const bool real = Real->Train() != nullptr, twin = Twin->Train() != nullptr;
        if (Frames == 0) InsideAtFirstFrame = real;
        ++Frames;
        Inside += real;
        if (real != twin && Disagreements++ == 0)
            FirstDisagreement = gameObject().Name() + " at frame " + std::to_string(Frames) + (real ? ": the real one sees the train" : ": the twin sees the train");
    }
};

class TrainTriggerScenario : public SceneTest::DrivingScene {
protected:
    // A twin and its probe beside every trigger of the game scene.
    std::vector<TwinProbe*> AddTwins() {
        auto& train = Get<Train::TrainController>();
        auto& interactor = Get<Train::TrainWorldInteractor>();
        std::vector<TwinProbe*> probes;
        for (auto* real : Engine::SceneManager::GetSceneByName("Game")->FindObjectsOfType<TrainTrigger>(true)) {
            auto& object = real->gameObject();
            auto& twin = object.AddComponent<TrainTrigger>();
            twin.Construct(&interactor, nullptr);  // hears nothing of the train by itself
            twin.radius = real->radius;
            twin.waitForTrainInAdvance = real->waitForTrainInAdvance;
            twin.waitRadius = real->waitRadius;
            auto& probe = object.AddComponent<TwinProbe>();
            probe.Real = real;
            probe.Twin = &twin;
            probe.TrainOf = &train;
            probe.Interactor = &interactor;
            probes.push_back(&probe);
        }
        return probes;
    }

    // Stops the train at level three with twins beside every trigger and gives back a trigger the
    // standing train does not reach (with the probes through `probes`).
    TwinProbe* StopBesideTwins(std::vector<TwinProbe*>& probes) {
        StartAtLevelThree(CarBehindTheLocomotive);
        auto& train = Get<Train::TrainController>();
        probes = AddTwins();
        if (probes.size() <= 8u) {
            ADD_FAILURE() << "too few triggers: " << probes.size();
            return nullptr;
        }
        train.FastStopAndDisableMove();
        for (int frame = 0; frame < 30; ++frame) Engine::FrameLoop::RunFrame(kDt);
        TwinProbe* away = nullptr;
        for (auto* probe : probes)
            if (!probe->Real->Train() && !probe->Real->waitForTrainInAdvance && probe->Real->IsEnabled()) away = probe;
        return away;
    }
};

}  // namespace

TEST_F(TrainTriggerScenario, EveryTriggerSeesTheWagonsAsAFreshReadingDoes) {
    StartAtLevelThree(CarBehindTheLocomotive);
    auto& train = Get<Train::TrainController>();
    const std::vector<TwinProbe*> probes = AddTwins();
    ASSERT_GT(probes.size(), 8u);

    Engine::FrameLoop::RunFrame(kDt);
    int standingOn = 0;
    for (auto* probe : probes) standingOn += probe->InsideAtFirstFrame;
    EXPECT_GT(standingOn, 0) << "the train stands at the first station from the start";

    // Then the train is set down on the rails at each trigger in turn, and carried on through it a
    // little every frame.
    std::vector<Engine::SplineComputer*> rails;
    for (const auto& branch : Get<World::MapController>().GetPathManager().Branches())
        rails.insert(rails.end(), branch.Paths().begin(), branch.Paths().end());
    ASSERT_FALSE(rails.empty());
    for (size_t k = 0; k < probes.size(); ++k) {
        if (k == probes.size() / 3) {
            const auto* prefab = Get<Engine::TemplateLibrary>().Find(Train::TrainModels::WagonTemplateName);
            ASSERT_NE(prefab, nullptr);
            auto& object = Engine::Templates::Instantiate(*prefab, train.transform().Parent(), &GameScope());
            auto* wagon = object.GetComponent<Train::WagonController>();
            ASSERT_NE(wagon, nullptr);
            train.AddWagon(*wagon, false);
        }
        if (k == 2 * probes.size() / 3) train.Head().SwitchNextSkin();
        const glm::vec3 at = probes[k]->Real->transform().Position();
        Engine::SplineComputer* nearest = nullptr;
        double percent = 0.0;
        float best = 1e30f;
        for (auto* rail : rails) {
            const Engine::SplineSample sample = rail->Project(at);
            if (const float d = glm::distance(sample.position, at); d < best) {
                best = d;
                nearest = rail;
                percent = sample.percent;
            }
        }
        if (!nearest || best > 6.0f) continue;
        train.Head().SetPath(nearest);
        const double step = 0.5 / std::max(1.0, nearest->Length());
        for (int frame = 0; frame < 40; ++frame) {
            train.Head().SetPathProgress(static_cast<float>(std::clamp(percent + (frame - 20) * step, 0.0, 1.0)));
            Engine::FrameLoop::RunFrame(kDt);
        }
    }

    int passed = 0;
    for (auto* probe : probes) {
        EXPECT_EQ(probe->Disagreements, 0) << probe->FirstDisagreement;
        passed += probe->Inside > 0 && probe->Inside < probe->Frames;
    }
    EXPECT_GE(passed, 3) << "the drive went past several triggers";
}

// The last wagon is handed another back point, out at a trigger away from the train, while
// nothing moves: the triggers read the new point at once.
TEST_F(TrainTriggerScenario, AWagonGivenOtherPointsIsSeenThereAtOnce) {
    std::vector<TwinProbe*> probes;
    TwinProbe* away = StopBesideTwins(probes);
    ASSERT_NE(away, nullptr);
    auto& train = Get<Train::TrainController>();
    Train::WagonView* view = train.Head().AllWagons().back()->View();
    ASSERT_TRUE(view && view->Skin() && view->Skin()->Active);
    auto& point = Engine::GameObject::Create("Elsewhere");
    point.transform().SetPosition(away->Real->transform().Position());
    view->SetReferencePoints(view->Skin()->Active->Front, &point.transform());
    for (int frame = 0; frame < 3; ++frame) Engine::FrameLoop::RunFrame(kDt);

    EXPECT_NE(away->Real->Train(), nullptr) << away->gameObject().Name() << " sees the wagon reaching out to it";
    for (auto* probe : probes) EXPECT_EQ(probe->Disagreements, 0) << probe->FirstDisagreement;
}

// A special wagon reaching out to a trigger away from the standing train is uncoupled while
// nothing else changes: the trigger sees the train leave at once, as a fresh reading does.
TEST_F(TrainTriggerScenario, AnUncoupledWagonIsNoLongerSeen) {
    std::vector<TwinProbe*> probes;
    TwinProbe* away = StopBesideTwins(probes);
    ASSERT_NE(away, nullptr);
    auto& train = Get<Train::TrainController>();
    const auto* prefab = Get<Engine::TemplateLibrary>().Find(Train::SpecialWagonModels::QuestWagonTemplateName);
    ASSERT_NE(prefab, nullptr);
    auto& object = Engine::Templates::Instantiate(*prefab, train.transform().Parent(), &GameScope());
    auto* crane = object.GetComponent<Train::SpecialWagonController>();
    ASSERT_NE(crane, nullptr);
    crane->SetView(Game::Runtime::Data::SpecialWagonType::Crane);
    train.AddSpecialWagon(*crane, false);
    Train::WagonView* view = crane->View();
    ASSERT_NE(view, nullptr);
    auto& point = Engine::GameObject::Create("Elsewhere");
    point.transform().SetPosition(away->Real->transform().Position());
    view->SetReferencePoints(&view->FrontReference(), &point.transform());
    for (int frame = 0; frame < 3; ++frame) Engine::FrameLoop::RunFrame(kDt);
    ASSERT_NE(away->Real->Train(), nullptr) << away->gameObject().Name() << " sees the crane reaching out to it";

    train.RemoveSpecialWagonsByType(Game::Runtime::Data::SpecialWagonType::Crane);
    for (int frame = 0; frame < 3; ++frame) Engine::FrameLoop::RunFrame(kDt);
    EXPECT_EQ(away->Real->Train(), nullptr) << away->gameObject().Name() << " no longer sees the uncoupled crane";
    for (auto* probe : probes) EXPECT_EQ(probe->Disagreements, 0) << probe->FirstDisagreement;
}
