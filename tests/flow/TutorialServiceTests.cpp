// The tutorial service in the running gameplay scene: completion by step class (a class in
// neither list is complete), the main loop resuming after the last completed step, its events in
// order, the world held back until the seats upgrade, the non-main steps one at a time.
#include "support/GameSceneFixture.h"

#include "flow/tutorial/TutorialService.h"
#include "frame/providers/TutorialDataProvider.h"
#include "platform/async/CompletionSource.h"
#include "platform/core/Log.h"

#include <map>
#include <set>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

namespace EconomyTest {

using SceneTest::GameScene;
namespace {

using Game::Runtime::Data::Providers::TutorialDataProvider;
using Game::Runtime::Systems::ITutorialStep;
using Game::Runtime::Systems::TutorialService;

// The record shared by the fixture and its fake steps. Everything goes into one list in the order
// it happened, so a test can check the order between steps and hooks and not just that they ran.
struct Journal {
    std::vector<std::string> lines;
    // The mere presence of a key makes that step wait. Naming a key with the index operator is
    // therefore enough to set up a gate, and setting its result opens it.
    std::map<std::string, Engine::CompletionSource<>> gates;  // steps that wait to be let through
    std::set<std::string> failing;                               // steps that throw
};

// A step that does no work of its own but writes down each call the service makes. Gates and
// failures are looked up by class name when the step runs, so a test can set them after the steps
// were handed over.
class FakeStep final : public ITutorialStep {
public:
    FakeStep(std::string name, std::string className, Journal& journal)
        : _name(std::move(name)), _class(std::move(className)), _journal(journal) {}
    std::string_view Name() const override { return _name; }
    std::string_view ClassName() const override { return _class; }
    void OnPrepare() override { _journal.lines.push_back("prepare " + _class); }
    void OnCompleted() override { _journal.lines.push_back("completed " + _class); }
    // Reports its start first, then writes its run line, waits at its gate if it has one, and only
    // then fails or notes a cancellation. A failing step therefore still appears among those that
    // ran. Without a gate it never suspends and finishes within the call.
    Engine::Task<void> Execute(Engine::CancellationToken token, std::function<void()> started) override {
        started();
        _journal.lines.push_back("run " + _class);
        if (auto gate = _journal.gates.find(_class); gate != _journal.gates.end()) {
            // The source is copied into the coroutine, so the wait does not depend on the map
            // entry. Both copies share one result, which is why setting it through the map lets
            // the step go on.
            auto wait = gate->second;
            co_await wait.Task();
        }
        if (_journal.failing.count(_class)) throw std::runtime_error("the depot is missing");
        // Cancellation is noticed only after the gate opens, and the step still ends normally.
        // What is recorded for a cancelled step is thus left to the service.
        if (token.IsCancellationRequested()) _journal.lines.push_back("cancelled " + _class);
    }

private:
    std::string _name, _class;
    Journal& _journal;
};

// Pairs of step name and class, in the order the loop runs them. Events and log lines use the
// name, while completion checks and saved data use the class. The seats upgrade is fourth, so two
// steps still follow once the main tutorial counts as complete.
const std::vector<std::pair<std::string, std::string>> MainSteps{
    {"01_show_control_train", "ShowControlTrainStep"},
    {"02_stop_train_at_first_station", "StopTrainAtFirstStationStep"},
    {"03_boarding_passengers", "BoardingPassengersStep"},
    {"04_train_seats_upgrade", "TrainUseUpgradeStationStep"},
    {"05_select_path_on_crossroad", "PlayerSelectPathOnCrossroadsStep"},
    {"06_show_location_menu", "ShowLocationMenuWindowStep"}};
// These stay outside the loop and run only when asked for by class.
const std::vector<std::pair<std::string, std::string>> NonMainSteps{
    {"16_overview_map_mode", "OverviewMapModeTutorialStep"}, {"idle_mode", "IdleModeTutorialStep"},
    {"tap_fever", "TapFeverTutorialStep"}};

class Tutorial : public GameScene {
protected:
    // Stores the saved progress first and then swaps in the fake steps, so the loop a test starts
    // afterwards resumes from exactly the given classes. The steps and the hook write to the
    // fixture's journal, which has to outlive them.
    TutorialService& Service(std::vector<std::string> completed) {
        Get<TutorialDataProvider>().SetData(std::move(completed));
        auto& service = Get<TutorialService>();
        TutorialService::Steps main, other;
        for (const auto& [name, cls] : MainSteps) main.push_back(std::make_unique<FakeStep>(name, cls, journal));
        for (const auto& [name, cls] : NonMainSteps) other.push_back(std::make_unique<FakeStep>(name, cls, journal));
        service.SetSteps(std::move(main), std::move(other));
        service.ApplyPreUpgradeWorld = [this] { journal.lines.push_back("world held back"); };
        return service;
    }
    // Picks out the lines that begin with "run " and drops those four characters, so "run
    // IdleModeTutorialStep" becomes "IdleModeTutorialStep". Prepare, completed and cancelled lines
    // are left out.
    std::vector<std::string> Ran() const {
        std::vector<std::string> ran;
        for (const auto& l : journal.lines)
            if (l.rfind("run ", 0) == 0) ran.push_back(l.substr(4));
        return ran;
    }
    Journal journal;
};

// The empty setup: with no step in either list there is nothing left to complete, so every query
// says yes and waiting for the loop returns a finished task.
TEST_F(Tutorial, WithoutStepsEveryClassIsCompleteAndTheLoopEndsAtOnce) {
    StartGame();
    auto& service = Get<TutorialService>();
    service.SetSteps({}, {});
    for (auto cls : {"TakeMissionRewardStep", "TrainUseUpgradeStationStep", "OverviewMapModeTutorialStep"})
        EXPECT_TRUE(service.IsTutorCompleted(cls)) << cls;
    EXPECT_TRUE(service.IsCompletedMainTutorial());
    EXPECT_TRUE(service.IsAllTutorialCompleted());
    EXPECT_TRUE(service.WaitProcessCompletedAsync().IsCompleted());
}

// The position of the last completed step decides where the loop goes on. In the third case only
// the seats upgrade is saved, yet the three steps before it are skipped too and the run begins
// with the fifth.
TEST_F(Tutorial, TheLoopResumesAfterTheLastCompletedStep) {
    struct Case { std::vector<std::string> completed; std::vector<std::string> ran; bool heldBack; };
    for (const auto& c : std::vector<Case>{
             {{}, {"ShowControlTrainStep", "StopTrainAtFirstStationStep", "BoardingPassengersStep",
                   "TrainUseUpgradeStationStep", "PlayerSelectPathOnCrossroadsStep", "ShowLocationMenuWindowStep"}, true},
             {{"ShowControlTrainStep", "StopTrainAtFirstStationStep"},
              {"BoardingPassengersStep", "TrainUseUpgradeStationStep", "PlayerSelectPathOnCrossroadsStep",
               "ShowLocationMenuWindowStep"}, true},
             {{"TrainUseUpgradeStationStep"}, {"PlayerSelectPathOnCrossroadsStep", "ShowLocationMenuWindowStep"}, false},
             {{"ShowLocationMenuWindowStep"}, {}, false}}) {
        SCOPED_TRACE(c.completed.size());
        StartGame();
        // Cleared after the game has started, so the first line can only come from this round's
        // service and steps. The object stays the same, so references to it remain good.
        journal = {};
        auto& service = Service(c.completed);
        auto loop = service.WaitProcessCompletedAsync();
        // No gate is set, so all the steps finish inside the call and no frame has to run.
        EXPECT_TRUE(loop.IsCompleted());
        EXPECT_EQ(Ran(), c.ran);
        // Being the first line means that the world was held back before any step was prepared.
        // The check for an empty journal covers the last case, where nothing runs and there is no
        // front to read.
        EXPECT_EQ(!journal.lines.empty() && journal.lines.front() == "world held back", c.heldBack);
        EXPECT_TRUE(service.IsAllTutorialCompleted());
        // Every round ends its scene and runs one frame in which no time passes, before the next
        // round starts the game again.
        Engine::SceneLoader::UnloadAll();
        Engine::FrameLoop::RunFrame(0.0f);
    }
}

TEST_F(Tutorial, TheSeatsUpgradeCompletesTheMainTutorialAfterItsStepEvent) {
    StartGame();
    auto& service = Service({"StopTrainAtFirstStationStep"});
    // Stops the loop at the fourth step, so the state just before the seats upgrade can be looked
    // at.
    journal.gates["TrainUseUpgradeStationStep"];
    std::vector<std::string> events;
    // The name is read while the event is being raised, so the expected list also shows that the
    // current step is still the finished one at that moment and not the next.
    auto a = service.TutorialStepCompletedEvent.Subscribe([&] { events.push_back("step " + service.CurrentStepName()); });
    auto b = service.OnMainTutorialCompleted.Subscribe([&] { events.push_back("main tutorial"); });
    auto loop = service.WaitProcessCompletedAsync();
    // By now the third step has run and been recorded, and the loop waits in the fourth.
    EXPECT_FALSE(service.IsCompletedMainTutorial());
    EXPECT_TRUE(service.IsTutorCompleted("BoardingPassengersStep"));
    journal.gates["TrainUseUpgradeStationStep"].TrySetResult();
    EXPECT_TRUE(loop.IsCompleted());
    EXPECT_TRUE(service.IsCompletedMainTutorial());
    EXPECT_EQ(events, (std::vector<std::string>{"step 03_boarding_passengers", "step 04_train_seats_upgrade",
                                                "main tutorial", "step 05_select_path_on_crossroad",
                                                "step 06_show_location_menu"}));
    // New classes are added behind the saved one in the order they finished. The first step was
    // skipped on resuming and is not filled in afterwards.
    EXPECT_EQ(Get<TutorialDataProvider>().GetData(),
              (std::vector<std::string>{"StopTrainAtFirstStationStep", "BoardingPassengersStep",
                                        "TrainUseUpgradeStationStep", "PlayerSelectPathOnCrossroadsStep",
                                        "ShowLocationMenuWindowStep"}));
}

TEST_F(Tutorial, AFailingStepIsLoggedByNameAndTheLoopGoesOnWithoutTheOverlay) {
    StartGame();
    auto& service = Service({});
    int recovered = 0;
    // Counts the calls of the recovery hook. Only one step fails, so the count must be exactly
    // one, with none for the steps that succeed.
    service.RecoverFromFailedStep = [&recovered] { ++recovered; };
    journal.failing.insert("StopTrainAtFirstStationStep");
    Engine::LogCapture log;
    auto loop = service.WaitProcessCompletedAsync();
    EXPECT_TRUE(loop.IsCompleted());
    EXPECT_TRUE(log.Contains("02_stop_train_at_first_station")) << "the log names the step";
    EXPECT_TRUE(log.Contains("the depot is missing"));
    EXPECT_EQ(recovered, 1) << "the overlay, the input and the train are given back";
    EXPECT_EQ(Ran(), (std::vector<std::string>{"ShowControlTrainStep", "StopTrainAtFirstStationStep",
                                               "BoardingPassengersStep", "TrainUseUpgradeStationStep",
                                               "PlayerSelectPathOnCrossroadsStep", "ShowLocationMenuWindowStep"}));
    const auto done = Get<TutorialDataProvider>().GetData();
    EXPECT_EQ(std::count(done.begin(), done.end(), "StopTrainAtFirstStationStep"), 0) << "a failed step is not done";
    // The second step is missing from the record, but the seats upgrade finished after it, and
    // that is enough for the main tutorial.
    EXPECT_TRUE(service.IsCompletedMainTutorial());
}

// The service is disposed while the second step waits at its gate. Opening the gate then lets that
// step return normally, but the loop must stop there: the step is not recorded and the third never
// starts.
TEST_F(Tutorial, ALoopCancelledWithItsSceneRecordsNothingMore) {
    StartGame();
    auto& service = Service({});
    journal.gates["StopTrainAtFirstStationStep"];
    auto loop = service.WaitProcessCompletedAsync();
    service.Dispose();
    journal.gates["StopTrainAtFirstStationStep"].TrySetResult();
    EXPECT_TRUE(loop.IsCompleted());
    EXPECT_EQ(Get<TutorialDataProvider>().GetData(), std::vector<std::string>{"ShowControlTrainStep"});
}

// The second argument says whether the use is recorded as done. The saved last main step is there
// so that the main tutorial is already over.
TEST_F(Tutorial, NonMainStepsRunOneAtATimeAndOnlyOneUseIsRecorded) {
    StartGame();
    auto& service = Service({"ShowLocationMenuWindowStep"});
    EXPECT_TRUE(service.TryShowNonMainTutorial("TakeMissionRewardStep", true).IsCompleted());
    EXPECT_TRUE(Ran().empty()) << "a class outside the list runs nothing";

    journal.gates["IdleModeTutorialStep"];
    // Waits at its gate, so it is still running when the next request comes.
    auto first = service.TryShowNonMainTutorial("IdleModeTutorialStep", true);
    auto second = service.TryShowNonMainTutorial("OverviewMapModeTutorialStep", false);
    EXPECT_TRUE(second.IsCompleted()) << "the new one starts at once";
    // The first step sees its cancelled token only once it is let through, so its line appears
    // after the second one has finished.
    journal.gates["IdleModeTutorialStep"].TrySetResult();
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_NE(std::find(journal.lines.begin(), journal.lines.end(), "cancelled IdleModeTutorialStep"),
              journal.lines.end())
        << "the second request cancelled the first one's token";
    // Being cancelled does not change the record: the first was requested with true and counts as
    // used, while the second ran to its end but was requested with false.
    EXPECT_TRUE(service.IsTutorCompleted("IdleModeTutorialStep")) << "one use: recorded";
    EXPECT_FALSE(service.IsTutorCompleted("OverviewMapModeTutorialStep")) << "never recorded";
}

}  // namespace
}  // namespace EconomyTest
