#include "SaveTestSupport.h"

#include "frame/save/SaveLoadManager.h"
#include "frame/save/SavingScheduler.h"
#include "platform/core/Log.h"

#include <memory>

using namespace Game::Runtime::Data;
using namespace Game::Runtime::Services::SaveLoad;
using namespace SaveTest;
using Engine::LogCapture;
using Engine::PlayerPrefs;
using Engine::Task;
using Engine::Time;

namespace {

// Stands for one data provider's loader: counts its calls and, like the player-stats loader,
// writes the current location key back at every save.
struct ProbeLoader final : ISaveLoader {
    int id = 0;
    std::vector<int>* calls = nullptr;
    int loads = 0;
    int saves = 0;
    std::string locationKey = "Green";
    void LoadData(GameStateData&) override {
        ++loads;
        if (calls) calls->push_back(id);
    }
    void SaveData(GameStateData& state) override {
        ++saves;
        if (id == 0) state.CurrentLocation = locationKey;
    }
};

class ManagerFixture : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        config = ConfigWithMaps(3);
        repository = std::make_unique<Repository>(state);
        migrations = std::make_unique<Migration::MigrationDataManager>(*repository, config);
        std::vector<ISaveLoader*> list;
        for (int i = 0; i < 7; ++i) {
            loaders.push_back(std::make_unique<ProbeLoader>());
            loaders.back()->id = i;
            loaders.back()->calls = &loadOrder;
            list.push_back(loaders.back().get());
        }
        manager = std::make_unique<SaveLoadManager>(*repository, *migrations, list, [] { return 4; });
    }
    void TearDown() override {
        manager.reset();
        SaveFixture::TearDown();
    }
    int Saves() const { return loaders[0]->saves; }
    std::optional<std::string> Stored() {
        PrefsTest::RawStore raw(dir.File());
        return raw.ValueOf(std::string(Repository::GAME_STATE_KEY));
    }
    bool Finish(Task<void>& task) {
        return FramesUntil([&] { return task.IsCompleted(); });
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Engine::FrameLoop::RunFrame(0.25f);
            Settle();
        }
    }
    // Frames until game time reaches `seconds` (dt 0.25 keeps the sums exact). A save that
    // starts gets its worker's real time before game time moves on, as on a device, where the
    // text is built well within a frame.
    void AdvanceTo(double seconds) {
        while (Time::TimeSinceStart() < seconds) {
            Engine::FrameLoop::RunFrame(0.25f);
            Settle();
        }
    }
    void Settle() {
        if (manager) FramesUntil([&] { return !manager->IsSaving(); });
    }

    MainConfig config;
    GameStateData state;
    std::unique_ptr<Repository> repository;
    std::unique_ptr<Migration::MigrationDataManager> migrations;
    std::vector<std::unique_ptr<ProbeLoader>> loaders;
    std::vector<int> loadOrder;
    std::unique_ptr<SaveLoadManager> manager;
};

}  // namespace

TEST_F(ManagerFixture, FirstLaunchLoadsANewGameIntoEveryLoaderInOrder) {
    manager->LoadData();
    EXPECT_EQ(loadOrder, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(state.Version, 6);
    EXPECT_EQ(state.CurrentLocation, "Green");
    EXPECT_EQ(state.Locations->size(), 3u);
    const auto& report = manager->LastLoadReport();
    EXPECT_EQ(report.Location, "Green");
    EXPECT_EQ(report.LocationLevel, 0);
    EXPECT_EQ(report.GeneralLevel, 4);
    EXPECT_EQ(report.CompletedQuests, 0);

    // The second scene of the run migrates again but reads the store no more.
    PlayerPrefs::SetString(Repository::GAME_STATE_KEY, R"({"GameStateData":{"Version":6,"Gems":99}})");
    manager->LoadData();
    EXPECT_EQ(state.Gems, 0);
    EXPECT_EQ(loaders[6]->loads, 2);
}

TEST_F(ManagerFixture, OrdinarySavesKeepTheirSpacingFromTheLastSavedOne) {
    AdvanceTo(3.0);
    Task<void> first = manager->SaveData(false);
    ASSERT_TRUE(Finish(first));
    ASSERT_EQ(Saves(), 1);
    const double savedAt = Time::TimeSinceStart();

    struct Case {
        double after;
        int saves;
    };
    for (auto [after, saves] : std::vector<Case>{{1.5, 1}, {2.0, 2}}) {
        AdvanceTo(savedAt + after);
        Task<void> ordinary = manager->SaveData(false);
        ASSERT_TRUE(Finish(ordinary)) << after;
        EXPECT_EQ(Saves(), saves) << after;
    }
}

TEST_F(ManagerFixture, AForcedSaveDuringASaveIsWrittenRightAfterIt) {
    AdvanceTo(3.0);
    Task<void> ordinary = manager->SaveData(false);
    ASSERT_TRUE(manager->IsSaving());
    loaders[0]->locationKey = "Desert";
    Task<void> forced = manager->SaveData(true);
    EXPECT_TRUE(forced.IsCompleted());  // its caller goes on at once
    EXPECT_EQ(Saves(), 1);
    ASSERT_TRUE(Finish(ordinary));
    // By the time the ordinary caller resumes, the forced request has been written too.
    EXPECT_EQ(Saves(), 2);
    EXPECT_FALSE(manager->IsSaving());
    ASSERT_TRUE(Stored());
    EXPECT_NE(Stored()->find(R"("CurrentLocation":"Desert")"), std::string::npos);
}

TEST_F(ManagerFixture, SeveralForcedRequestsDuringOneSaveFoldIntoOne) {
    Task<void> running = manager->SaveData(true);
    for (int i = 0; i < 3; ++i) manager->ForceSave();
    ASSERT_TRUE(Finish(running));
    Frames(4);
    EXPECT_EQ(Saves(), 2);
}

// A purchase asks for a forced save for its grant, its offer's features and its gems, all in one
// frame: one save at the frame's end writes the state as the frame left it.
TEST_F(ManagerFixture, ForcedSavesAskedInOneFrameAreWrittenOnceWithAllOfIt) {
    int frame = 0;
    bool pendingMidFrame = false, runningMidFrame = true;
    Engine::FrameLoop::AddHook(Engine::FramePhase::Update, [&] {
        if (++frame != 2) return;
        loaders[0]->locationKey = "Desert";
        manager->ForceSave();
        state.Gems = 40;
        manager->ForceSave();
        state.Gems = 45;  // changed after the last request, still in the frame
        manager->ForceSave();
        pendingMidFrame = manager->HasPendingSave();
        runningMidFrame = manager->IsSaving();
    });
    Frames(1);
    EXPECT_EQ(Saves(), 0);
    Frames(3);
    EXPECT_TRUE(pendingMidFrame);
    EXPECT_FALSE(runningMidFrame) << "nothing runs yet that a save started now would be folded into";
    EXPECT_EQ(Saves(), 1);
    EXPECT_FALSE(manager->HasPendingSave());
    ASSERT_TRUE(Stored());
    EXPECT_NE(Stored()->find(R"("CurrentLocation":"Desert")"), std::string::npos);
    EXPECT_NE(Stored()->find(R"("Gems":45)"), std::string::npos);

    // A save that takes the parts before the frame ends (the location change's) serves the
    // request: the frame's end adds none.
    manager->ForceSave();
    Task<void> awaited = manager->SaveData(true);
    ASSERT_TRUE(Finish(awaited));
    Frames(3);
    EXPECT_EQ(Saves(), 2);
}

TEST_F(ManagerFixture, AForcedSaveAskedJustBeforeTheSceneEndsIsStillWritten) {
    loaders[0]->locationKey = "Mountains";
    manager->ForceSave();
    manager->Dispose();
    manager.reset();
    loaders.clear();  // the scene's providers are gone as well
    ASSERT_TRUE(FramesUntil([&] { return Stored() && Stored()->find(R"("Mountains")") != std::string::npos; }));
    Frames(3);
    EXPECT_EQ(Stored(), Repository::Serialize(state));
}

TEST_F(ManagerFixture, AFailedWriteDoesNotCountForTheSpacing) {
    AdvanceTo(10.0);
    Task<void> good = manager->SaveData(true);
    ASSERT_TRUE(Finish(good));
    AdvanceTo(13.0);
    {
        PrefsTest::RawStore blocker(dir.File());
        ASSERT_TRUE(blocker.Exec("BEGIN EXCLUSIVE"));
        LogCapture log;
        Task<void> failing = manager->SaveData(true);
        ASSERT_TRUE(Finish(failing));
        EXPECT_TRUE(log.Contains("[Repository] Save failed"));
        ASSERT_TRUE(blocker.Exec("COMMIT"));
    }
    const int before = Saves();
    // 3.5 s after the last save that reached the disk, but well under 2 s after the failed one.
    AdvanceTo(13.5);
    Task<void> retry = manager->SaveData(false);
    ASSERT_TRUE(Finish(retry));
    EXPECT_EQ(Saves(), before + 1);
}

TEST_F(ManagerFixture, AForcedSaveQueuedWhenTheSceneEndsIsStillWritten) {
    Task<void> running = manager->SaveData(true);
    loaders[0]->locationKey = "Mountains";  // the location change's next key
    manager->ForceSave();
    manager->Dispose();
    manager.reset();
    loaders.clear();  // the scene's providers are gone as well
    ASSERT_TRUE(FramesUntil([&] { return running.IsCompleted(); }));
    ASSERT_TRUE(Stored());
    EXPECT_NE(Stored()->find(R"("CurrentLocation":"Mountains")"), std::string::npos);
}

TEST_F(ManagerFixture, TheSchedulerSavesEveryIntervalOfGameTime) {
    LogCapture log;
    SavingScheduler scheduler(*manager, config);
    scheduler.Run();
    AdvanceTo(21.0);
    EXPECT_EQ(Saves(), 4);  // at 5, 10, 15 and 20 s
    EXPECT_EQ(Stored(), Repository::Serialize(state));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);

    // Stopped during a wait: no save; run again: a new loop, one interval later.
    scheduler.Stop();
    AdvanceTo(30.0);
    EXPECT_EQ(Saves(), 4);
    scheduler.Run();
    scheduler.Run();  // a second Run replaces the loop instead of adding one
    AdvanceTo(35.5);
    EXPECT_EQ(Saves(), 5);
}

TEST_F(ManagerFixture, WithTimeStoppedOnlyForcedSavesRun) {
    SavingScheduler scheduler(*manager, config);
    scheduler.Run();
    Time::SetTimeScale(0.0f);
    Frames(80);
    EXPECT_EQ(Saves(), 0);
    Task<void> ordinary = manager->SaveData(false);  // MinSaveDelay counts no time either
    ASSERT_TRUE(Finish(ordinary));
    EXPECT_EQ(Saves(), 0);
    Task<void> forced = manager->SaveData(true);
    ASSERT_TRUE(Finish(forced));
    EXPECT_EQ(Saves(), 1);
    Time::SetTimeScale(1.0f);
}

TEST_F(ManagerFixture, TheSchedulerEndsQuietlyWithItsScene) {
    LogCapture log;
    {
        SavingScheduler scheduler(*manager, config);
        scheduler.Run();
        AdvanceTo(5.0);
        scheduler.Dispose();
    }
    manager.reset();
    Frames(40);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}
