#include "SaveTestSupport.h"

#include "frame/migrations/MigrationDataManager.h"
#include "frame/save/Repository.h"
#include "platform/core/Log.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

using namespace Game::Runtime::Data;
using namespace Game::Runtime::Services::SaveLoad;
using namespace SaveTest;
using Engine::PlayerPrefs;

namespace {

// Child process: plays on and saves after every change until it is killed. The gems and the
// coins of Green move together, so a document mixing two saves would show.
[[noreturn]] void RunSaver(const std::string& folder) {
    PlayerPrefs::Open(folder);
    Engine::Async::Install();
    const MainConfig config = ConfigWithMaps(11);
    GameStateData state;
    Repository repository(state);
    repository.LoadState();
    Migration::MigrationDataManager(repository, config).TryMigrationData();
    for (;;) {
        ++state.Gems;
        state.TrainStats->at("Green").Currency = state.Gems;
        state.Locations->at("Desert").DeliveredPassengers = state.Gems * 3;
        Engine::Task<bool> save = repository.Save();
        while (!save.IsCompleted()) Engine::FrameLoop::RunFrame(0.02f);
    }
}

}  // namespace

TEST(SaveCrash, AKilledSaverAlwaysLeavesADocumentThatLoads) {
    PrefsTest::TempDir dir;
    // No store connection and no worker threads may cross the fork.
    PlayerPrefs::Close();
    std::mt19937 rng(7331);
    std::uniform_int_distribution<int> delayUs(2000, 40000);
    int lastGems = 0;
    int documents = 0;
    // Thirty rounds at least; a loaded machine gets fewer saves out per round, so the rounds go
    // on (up to ten times as many) until enough of them found a document to check.
    for (int round = 0; round < 30 || (documents <= 20 && round < 300); ++round) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) RunSaver(dir.Path());
        usleep(static_cast<useconds_t>(delayUs(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped on its own in round " << round;

        Engine::LogCapture log;
        ASSERT_TRUE(PlayerPrefs::Open(dir.Path())) << round;
        GameStateData state;
        Repository repository(state);
        repository.LoadState();
        PlayerPrefs::Close();
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << round;
        if (!repository.IsHasState()) {
            EXPECT_EQ(lastGems, 0) << "a stored document was lost in round " << round;
            continue;
        }
        ++documents;
        ASSERT_EQ(state.Version, 6) << round;
        ASSERT_GE(state.Gems, lastGems) << "a save went back in round " << round;
        ASSERT_EQ(state.TrainStats->at("Green").Currency, state.Gems) << round;
        ASSERT_EQ(state.Locations->at("Desert").DeliveredPassengers, state.Gems * 3) << round;
        ASSERT_EQ(state.Locations->size(), 11u) << round;
        lastGems = state.Gems;
    }
    EXPECT_GT(documents, 20);  // most kills land after some saves, so the check above bit
}
