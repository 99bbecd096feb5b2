// The location world as the start sequence and the level-ups drive it, on the Green world.
#include "WorldFixture.h"

#include "platform/core/Log.h"
#include "world/exit/LocationExitManager.h"
#include "world/exit/LocationExitView.h"
#include "world/rail/RailwayDeadEnd.h"

namespace WorldTesting {
namespace {

// A line counts as open only if its branch exists, is flagged active and has every track object
// switched on. One hidden track makes it closed, so a half-opened line is not reported as open.
bool LineOpen(MapController& map, BranchType type) {
    auto* branch = map.GetPathManager().FindBranch(type);
    if (!branch || !branch->IsActive) return false;
    for (auto* spline : branch->Paths())
        if (!spline->gameObject().ActiveSelf()) return false;
    return true;
}

// Keeps the order of AllBranches, and the tests compare whole vectors, so a line that is missing,
// extra or out of order fails.
std::vector<BranchType> OpenLines(MapController& map) {
    std::vector<BranchType> open;
    for (auto& branch : map.AllBranches())
        if (LineOpen(map, branch.Type)) open.push_back(branch.Type);
    return open;
}

class MapControllerTest : public WorldTest {};

TEST_F(MapControllerTest, TheLevelOpensItsLinesAtStart) {
    struct Case {
        int32_t level;
        std::vector<BranchType> open;
    };
    for (auto& c : std::vector<Case>{{1, {BranchType::A}},
                                     {3, {BranchType::A, BranchType::B, BranchType::C}},
                                     {6, {BranchType::A, BranchType::B, BranchType::C, BranchType::D, BranchType::E}}}) {
        SCOPED_TRACE(c.level);
        // The level has to be set before loading, since the world opens its lines from it during
        // the load.
        Data.Level = c.level;
        auto& map = LoadWorld("green");
        EXPECT_EQ(OpenLines(map), c.open);
        for (auto& branch : map.AllBranches())
            for (auto* station : branch.Stations()) EXPECT_EQ(station->IsShown(), branch.IsActive) << station->Name();
        // Dead ends stand on open lines in front of closed ones only.
        for (auto& branch : map.AllBranches())
            for (auto& view : branch.Decorations())
                for (auto* deadEnd : view.CloseBranchDecorations)
                    if (view.ActiveBranch != BranchType::Exit) {
                        // A dead end needs both conditions: its own line is open and the line it
                        // leads to is still closed. Those leading to the exit depend on the level
                        // as well and are checked separately below.
                        EXPECT_EQ(deadEnd->IsActive(),
                                  branch.IsActive && !map.GetPathManager().IsActiveBranchByType(view.ActiveBranch));
                    }
        EXPECT_EQ(map._exitManager->IsActive(), c.level > Data.MaxLevel);
        // All three cases expect false here: at levels 1 and 3 line E is closed, and level 6 is
        // past the maximum. The standing exit dead end is covered by the test that loads at level
        // 5.
        for (auto* deadEnd : map.GetExitRailwayDeadEnds())
            EXPECT_EQ(deadEnd->IsActive(), LineOpen(map, BranchType::E) && c.level <= Data.MaxLevel);
        EXPECT_TRUE(map._enterManager->IsActive());
        // Each case needs a world of its own, so the old one goes at once, and the analytics are
        // emptied for the next load.
        Engine::GameObject::DestroyImmediate(&map.gameObject());
        Analytics = {};
    }
}

TEST_F(MapControllerTest, StationsAreRegisteredAndOpenedFromTheSave) {
    Data.Stations[StationID::Hospital] = true;   // bought earlier
    Data.Stations[StationID::Police] = false;    // saved closed, although open by default
    auto& map = LoadWorld("green", false);
    // The false passed to LoadWorld marks a return visit, so nothing may be reported. The load
    // also fills in the save: Airport, not set by this test, ends up true and Pizzeria false.
    EXPECT_TRUE(Analytics.Upgrades.empty()) << "only a first visit reports line A";
    EXPECT_TRUE(Data.Stations.at(StationID::Airport));
    EXPECT_FALSE(Data.Stations.at(StationID::Pizzeria));
    EXPECT_TRUE(map.GetStationByID(StationID::Airport)->IsActive());
    EXPECT_FALSE(map.GetStationByID(StationID::Police)->IsActive());
    EXPECT_TRUE(map.GetStationByID(StationID::Hospital)->IsActive());
    // The two are Airport, open by default, and Hospital, open from the save. Police is left out
    // because its saved false wins over the default.
    EXPECT_EQ(map.OpenedStationCount(), 2);
    EXPECT_EQ(Presentation.BoundStations, 10u);
    // The two bought stations stand at level 1: the first building of each plot is up.
    EXPECT_EQ(Data.CompletedBuildings, 2);

    // Buying a station of a closed line is reported but not saved as opened.
    auto* stadium = map.GetStationByID(StationID::Stadium);
    std::vector<StationID> bought;
    auto sub = map.BuyNewStationEvent.Subscribe([&](StationID id) { bought.push_back(id); });
    // Fires the station's own event, as a purchase would. The map passes the id on to its
    // subscribers, but Stadium's entry in the save must stay false while its line is closed.
    stadium->BuyStationEvent.Invoke(stadium);
    EXPECT_EQ(bought, std::vector<StationID>{StationID::Stadium});
    EXPECT_FALSE(Data.Stations.at(StationID::Stadium));
}

TEST_F(MapControllerTest, FirstVisitReportsLineAStations) {
    LoadWorld("green", true);
    // Hospital is expected although it is not open at the start: the report covers the stations of
    // line A, each at level 0, and their order counts too.
    std::vector<std::pair<StationID, int32_t>> expected{
        {StationID::Airport, 0}, {StationID::Police, 0}, {StationID::Hospital, 0}};
    EXPECT_EQ(Analytics.Upgrades, expected);
}

TEST_F(MapControllerTest, ProgressCountsBoughtStationsWithHalvesToEven) {
    auto& map = LoadWorld("green");  // Airport and Police open of 10
    struct Case {
        int32_t min, max, expected;
    };
    // The amount is min + (max - min) * progress, with progress 2 / 10 = 0.2. For 2..8 that is 2 +
    // 6 * 0.2 = 3.2, which rounds to 3, and equal bounds such as 4..4 give the bound itself.
    for (auto c : std::vector<Case>{{0, 10, 2}, {2, 8, 3}, {0, 5, 1}, {0, 15, 3}, {4, 4, 4}})
        EXPECT_EQ(map.CalculateAmountByMapProgress(c.min, c.max), c.expected) << c.min << ".." << c.max;
    EXPECT_FLOAT_EQ(map.OpenStationProgress(), 0.2f);

    // A world without stations counts as no progress.
    auto& bare = Engine::GameObject::Create("Bare");
    auto& empty = bare.AddComponent<MapController>();
    // With no stations the share would be 0 / 0, so progress has to be a plain 0, and the amount
    // for 3..9 falls back to its minimum, 3.
    EXPECT_EQ(empty.OpenStationProgress(), 0.0f);
    EXPECT_EQ(empty.CalculateAmountByMapProgress(3, 9), 3);
}

TEST_F(MapControllerTest, ClampKeepsTheCameraInsideOpenZones) {
    auto& map = LoadWorld("green");
    auto& zone = map.GetPathManager().FindBranch(BranchType::A)->ZoneRect;
    const glm::vec3 inside = zone.Bounds.Center + glm::vec3(3, 25, -4);
    const glm::vec3 kept = map.ClampInsideActiveBranchesBounds(inside);
    // Only x and z are kept for a point inside the zone. The height is replaced by that of the
    // zone's centre, so the 25 units added above are lost.
    EXPECT_EQ(kept, glm::vec3(inside.x, zone.Bounds.Center.y, inside.z));
    const glm::vec3 far = map.ClampInsideActiveBranchesBounds({1000, 0, 0});
    EXPECT_FLOAT_EQ(far.x, zone.Bounds.Center.x + zone.Bounds.Extents.x);
    // With every line closed there is no zone to clamp to, and the point comes back unchanged,
    // height included.
    for (auto& branch : map.AllBranches()) branch.IsActive = false;
    EXPECT_EQ(map.ClampInsideActiveBranchesBounds({1000, 3, 7}), glm::vec3(1000, 3, 7));
}

TEST_F(MapControllerTest, ALevelUpOpensTheNextLineWithItsShow) {
    auto& map = LoadWorld("green");
    Analytics = {};
    // Both the stored level and the event are needed to imitate a level-up: the event announces
    // the change, while the data holds the level the world is judged by.
    Data.Level = 2;
    Data.LevelUp.Invoke(2, true);
    Frames(3);
    EXPECT_TRUE(map.IsShowLocationRunning());
    EXPECT_FALSE(Presentation.InputEnabled);
    // The show sets its states in steps. Input is already off after 3 frames, paused timers and
    // the lowered volume are checked at 15, and by frame 95 everything must be restored.
    Frames(12);
    EXPECT_TRUE(Presentation.TimersPaused);
    EXPECT_FLOAT_EQ(Presentation.EffectsVolume, 0.2f);
    Frames(80);
    EXPECT_FALSE(map.IsShowLocationRunning());
    EXPECT_TRUE(Presentation.InputEnabled);
    EXPECT_FALSE(Presentation.TimersPaused);
    EXPECT_FLOAT_EQ(Presentation.EffectsVolume, 1.0f);
    EXPECT_EQ(OpenLines(map), (std::vector<BranchType>{BranchType::A, BranchType::B}));
    EXPECT_EQ(Analytics.LinesOpened, std::vector<BranchType>{BranchType::B});
    EXPECT_EQ(Presentation.Rewards, std::vector<BranchType>{BranchType::B});
    // The camera starts at the dead end into B, then visits B's two stations.
    ASSERT_EQ(Presentation.CameraPoints.size(), 3u);
    auto deadEnds = map.GetPathManager().GetActiveDeadEnds(BranchType::B);
    ASSERT_FALSE(deadEnds.empty());
    EXPECT_EQ(Presentation.CameraPoints[0], deadEnds.front()->WidgetWorldPosition());
    EXPECT_EQ(Presentation.CameraPoints[1], map.GetStationByID(StationID::Pizzeria)->transform().Position());
    // The list is fetched after the show, so it still names the dead ends that led into B, and
    // each of them must have been switched off by now.
    for (auto* deadEnd : deadEnds) EXPECT_FALSE(deadEnd->IsActive());
    // The risen rails are back in place.
    for (auto* spline : map.GetPathManager().FindBranch(BranchType::B)->Paths())
        EXPECT_NEAR(spline->transform().Position().y, 0.0f, 1e-4f);
}

TEST_F(MapControllerTest, QuickLevelUpsShowOneAfterTheOther) {
    auto& map = LoadWorld("green");
    // The level is already 3 when the first event for level 2 arrives. Both events come before any
    // frame runs, so the second show has to wait for the first: never two at once, and rewards in
    // the order B, C.
    Data.Level = 3;
    Data.LevelUp.Invoke(2, true);
    Data.LevelUp.Invoke(3, true);
    // One show is over within 95 frames in the test above, so 300 leave room for two in a row.
    Frames(300);
    EXPECT_EQ(Presentation.MostShowsAtOnce, 1);
    EXPECT_TRUE(Presentation.InputEnabled);
    EXPECT_FALSE(map.IsShowLocationRunning());
    EXPECT_EQ(OpenLines(map), (std::vector<BranchType>{BranchType::A, BranchType::B, BranchType::C}));
    EXPECT_EQ(Presentation.Rewards, (std::vector<BranchType>{BranchType::B, BranchType::C}));
}

TEST_F(MapControllerTest, PassingTheMaximumLevelRevealsTheExit) {
    Data.Level = 5;
    auto& map = LoadWorld("green");
    EXPECT_FALSE(map._exitManager->IsActive());
    // Takes a copy before the level-up, so the same dead ends can be checked once the exit has
    // opened. At level 5 line E is open and the exit closed, which is when they stand.
    const auto exitDeadEnds = map.GetExitRailwayDeadEnds();
    ASSERT_FALSE(exitDeadEnds.empty());
    EXPECT_TRUE(exitDeadEnds.front()->IsActive());
    Data.Level = 6;
    Data.LevelUp.Invoke(6, true);
    Frames(100);
    EXPECT_TRUE(map._exitManager->IsActive());
    EXPECT_FALSE(exitDeadEnds.front()->IsActive());
    EXPECT_EQ(Analytics.ExitsOpened, 1);
    EXPECT_EQ(Presentation.Rewards, std::vector<BranchType>{BranchType::Exit});
    EXPECT_EQ(Presentation.BigLocationButtons, 1);
    EXPECT_FLOAT_EQ(Presentation.EffectsVolume, 1.0f);
    EXPECT_EQ(Presentation.OpenLevelSounds, 0) << "the exit show leaves the sound alone";
    EXPECT_TRUE(Presentation.InputEnabled);
}

// The open exit's flags and bunting: hidden while it is closed; when the last level opens it they
// come up once (sunk out of sight, past their place, settling on it); a location loaded complete
// shows them standing at once.
TEST_F(MapControllerTest, TheOpenExitsDressRisesOnceAndStandsAtOnceWhenLoadedOpen) {
    struct Case {
        const char* name;
        int32_t levelAtLoad;
        bool levelUp;
        bool open;
        bool rises;
    };
    const Case cases[] = {
        {"closed", 5, false, false, false},
        {"opened by the last level", 5, true, true, true},
        {"loaded open", 6, false, true, false},
    };
    constexpr float Dt = 0.02f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Data.Level = c.levelAtLoad;
        auto& map = LoadWorld("green");
        auto* view = map._exitManager->gameObject().GetComponent<Game::Runtime::Gameplay::Locations::LocationExitView>();
        ASSERT_NE(view, nullptr);
        ASSERT_FALSE(view->ActiveDecorations.empty());
        // The built heights are noted before any show moves the pieces. They serve as zero for the
        // measured offsets and as the place where each piece must end.
        std::vector<float> rest;
        for (auto* piece : view->ActiveDecorations) rest.push_back(piece->transform().Position().y);
        if (c.levelUp) {
            for (auto* piece : view->ActiveDecorations) EXPECT_FALSE(piece->ActiveSelf()) << "hidden before it opens";
            Data.Level = 6;
            Data.LevelUp.Invoke(6, true);
        }
        // These start values are beyond any real offset, so the first visible frame replaces both.
        // In the closed case no frame does, and that case checks neither.
        float lowest = 1e9f;
        float highest = -1e9f;
        // Samples after every frame, since the low and high points are passed in the middle of the
        // rise and the end position alone would not show them. 600 frames of 0.02 s cover 12 s.
        for (int frame = 0; frame < 600; ++frame) {
            Frames(1, Dt);
            const auto* piece = view->ActiveDecorations.front();
            // Frames in which the piece is hidden are skipped, so the lowest value proves that it
            // was already visible while below its place.
            if (!piece->ActiveSelf()) continue;
            const float y = piece->transform().Position().y - rest.front();
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
        }
        for (size_t i = 0; i < rest.size(); ++i) {
            auto* piece = view->ActiveDecorations[i];
            EXPECT_EQ(piece->ActiveSelf(), c.open) << piece->Name();
            EXPECT_NEAR(piece->transform().Position().y, rest[i], 1e-3f) << piece->Name() << " ends where it was built";
        }
        for (auto* barrier : view->NotActiveDecorations) EXPECT_EQ(barrier->ActiveSelf(), !c.open);
        if (c.rises) {
            EXPECT_LT(lowest, -0.5f) << "it comes up from below its place";
            EXPECT_GT(highest, 1.0f) << "and springs past its place";
        } else if (c.open) {
            // Lowest and highest both at zero mean that the piece stood at its built height in
            // every sampled frame, not just in the last one.
            EXPECT_NEAR(lowest, 0.0f, 1e-3f) << "no show for a location loaded complete";
            EXPECT_NEAR(highest, 0.0f, 1e-3f);
        }
        if (c.open) {
            // Opening again, either way, moves nothing.
            map._exitManager->TryActivateAsync().Forget();
            map._exitManager->TryActivate();
            Frames(5, Dt);
            EXPECT_NEAR(view->ActiveDecorations.front()->transform().Position().y, rest.front(), 1e-3f);
        }
        Engine::GameObject::DestroyImmediate(&map.gameObject());
    }
}

TEST_F(MapControllerTest, LevelUpsWithoutAShowOrForAnOpenLine) {
    auto& map = LoadWorld("green");
    Data.Level = 3;
    // False asks for no show: lines B and C open inside the call, as the check follows without a
    // single frame in between.
    Data.LevelUp.Invoke(3, false);
    EXPECT_EQ(OpenLines(map), (std::vector<BranchType>{BranchType::A, BranchType::B, BranchType::C}));
    // Both events ask for a show, but the lines they stand for are open already. The 30 frames
    // give a wrongly started show time to disable input, which a real one does within 3.
    Data.LevelUp.Invoke(1, true);
    Data.LevelUp.Invoke(3, true);
    Frames(30);
    EXPECT_EQ(Presentation.InputDisables, 0);
    EXPECT_TRUE(Presentation.Rewards.empty());
}

TEST_F(MapControllerTest, LeavingJudgesTheWrappedEntryButPassesTheIndexOn) {
    auto& map = LoadWorld("green");
    Data.Cycle = true;
    Data.Finished = {2};
    Data.Started = {10};
    std::vector<int32_t> left;
    auto sub = map.PlayerLeftLocationEvent.Subscribe([&](int32_t i) { left.push_back(i); });
    // 13 wraps onto the finished entry 2 and -1 onto the started entry 10, while 4 matches
    // neither. Hence three events with the raw indices but only two statuses.
    map.LeaveLocation(13);
    map.LeaveLocation(-1);
    map.LeaveLocation(4);
    EXPECT_EQ(left, (std::vector<int32_t>{13, -1, 4}));
    EXPECT_EQ(Analytics.Statuses, (std::vector<std::string>{"return", "return_actual"}));
    // Without the cycle, leaving for 40 still raises the event but adds no status.
    Data.Cycle = false;
    map.LeaveLocation(40);
    EXPECT_EQ(Analytics.Statuses.size(), 2u);
    map._exitManager->LeaveLocation();
    EXPECT_EQ(left.back(), 40) << "nobody leaves by a gate the train is not in";
}

// The gates lead where the location chain says. The train in an open gate makes it available (the
// sign's leave button shows), and only the leave request moves it, once; a way in with nothing
// behind it stays barred, and an exit with nothing behind it keeps the train with one log line.
TEST_F(MapControllerTest, TheGatesLeadWhereTheChainSaysWhenThePlayerLeavesFromInside) {
    struct Case {
        bool exit;
        int32_t level;         // 6 opens Green's exit
        int32_t chainIndex;    // what the chain gives the gate
        bool available;        // with the train inside
        std::vector<int32_t> left;
        size_t nowhereLogs;
    };
    for (auto& c : std::vector<Case>{{true, 6, 12, true, {12}, 0},     // the exit of Green in the second cycle
                                     {true, 3, 12, false, {}, 0},      // a closed exit lets nobody through
                                     {true, 6, -1, true, {}, 1},       // an exit to a location still to come
                                     {false, 1, 21, true, {21}, 0},    // the way back in
                                     {false, 1, -1, false, {}, 0}}) {  // the first location: nowhere to go back to
        SCOPED_TRACE(std::to_string(c.exit) + " " + std::to_string(c.level) + " " + std::to_string(c.chainIndex));
        Data.Level = c.level;
        (c.exit ? Data.NextAbsolute : Data.PreviousAbsolute) = c.chainIndex;
        Analytics = {};
        // Capturing starts before the load, so a message logged while the gates are set up would
        // be counted as well.
        Engine::LogCapture log;
        auto& map = LoadWorld("green");
        auto* gate = c.exit ? map._exitManager : map._enterManager;
        ASSERT_NE(gate, nullptr);
        EXPECT_EQ(gate->NextLocationIndex, c.chainIndex);
        EXPECT_EQ(gate->NextLocationName, Data.GateSignName(c.chainIndex));
        std::vector<int32_t> left;
        auto sub = map.PlayerLeftLocationEvent.Subscribe([&](int32_t i) { left.push_back(i); });
        int changes = 0;
        auto changed = gate->OnChangeActiveStateEvent.Subscribe([&](auto&) { ++changes; });
        Presentation.Train = {500.0f, 0.0f, 500.0f};
        Frames(3);
        // A request made while the train is out of reach must be dropped, not kept until the train
        // arrives.
        gate->LeaveLocation();
        EXPECT_TRUE(left.empty()) << "the train is far away";
        EXPECT_FALSE(gate->IsAvailable());
        // The train's middle some metres short of the gate, along its track.
        const glm::vec3 gatePoint = gate->transform().Position();
        // The sign differs because the two gates are approached from opposite sides: the train
        // stands 10 units behind the exit's forward direction, but 10 units in front of the
        // entrance.
        Presentation.Train = gatePoint - gate->transform().Forward() * (c.exit ? 10.0f : -10.0f);
        Frames(3);
        EXPECT_TRUE(left.empty()) << "the trigger alone moves nobody";
        EXPECT_EQ(gate->IsAvailable(), c.available);
        // Becoming available raises the event exactly once, although several frames pass with the
        // train inside. A barred gate raises none.
        EXPECT_EQ(changes, c.available ? 1 : 0);
        // Asks twice on purpose. A gate with a target lets the player go once, and the exit with
        // index -1 lets nobody go and logs one line for both requests.
        gate->LeaveLocation();
        gate->LeaveLocation();
        EXPECT_EQ(left, c.left) << "a second request does nothing";
        EXPECT_EQ(Analytics.Switches.size(), c.left.size());
        if (!c.left.empty()) {
            EXPECT_FALSE(gate->IsAvailable()) << "the button goes once the player leaves";
        }
        EXPECT_EQ(log.CountContaining("[LocationExitManager]"), c.nowhereLogs);
        if (!c.exit && !c.available) {
            for (auto* barrier : gate->GetNotActiveDecorations()) EXPECT_TRUE(barrier->ActiveSelf());
        }
        Engine::GameObject::DestroyImmediate(&map.gameObject());
        // Data outlives the world, and each case writes only the index of its own gate, so both
        // are put back before the next one.
        Data.NextAbsolute = 1;
        Data.PreviousAbsolute = 10;
    }
}

// A location change in the middle of a line's opening show: the world goes, and no part of the
// show resumes on it (no more camera points, no reward, nothing touched after it is gone).
TEST_F(MapControllerTest, AWorldTornDownMidShowResumesNothing) {
    // Three moments in the show, so that the world is destroyed at different stages of it. The
    // check on IsShowLocationRunning makes sure that none of them falls after the end.
    for (int stopAt : {8, 25, 35}) {
        SCOPED_TRACE(stopAt);
        // The previous round left the level at 2, at which B would open during the load and no
        // show would follow.
        Data.Level = 1;
        auto& map = LoadWorld("green");
        Presentation.CameraPoints.clear();
        Presentation.Rewards.clear();
        Data.Level = 2;
        Data.LevelUp.Invoke(2, true);
        Frames(stopAt);
        ASSERT_TRUE(map.IsShowLocationRunning());
        const size_t pointsBefore = Presentation.CameraPoints.size();
        Engine::GameObject::DestroyImmediate(&map.gameObject());
        // Far more frames than the rest of the show needs, so any step still waiting would have
        // run by now and added a camera point or a reward.
        Frames(200);
        EXPECT_EQ(Presentation.CameraPoints.size(), pointsBefore);
        EXPECT_TRUE(Presentation.Rewards.empty());
    }
}

}  // namespace
}  // namespace WorldTesting
