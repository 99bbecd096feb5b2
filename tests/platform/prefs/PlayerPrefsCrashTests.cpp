#include "PrefsFixture.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

using namespace Engine;
using namespace PrefsTest;

namespace {

constexpr int KeyCount = 12;

// Large enough that one save spans many pages, so kills land in the middle of writing them.
std::string Payload(int generation) {
    std::string text = std::to_string(generation) + ":";
    text.resize(150 * 1024, static_cast<char>('a' + generation % 26));
    return text;
}

// Child process: keeps saving whole generations until it is killed.
[[noreturn]] void RunWriter(const std::string& folder) {
    PlayerPrefs::Open(folder);
    int generation = PlayerPrefs::GetInt("generation");
    for (;;) {
        ++generation;
        PlayerPrefs::SetInt("generation", generation);
        for (int k = 0; k < KeyCount; ++k) PlayerPrefs::SetInt("key" + std::to_string(k), generation);
        PlayerPrefs::SetFloat("half", static_cast<float>(generation) * 0.5f);
        PlayerPrefs::SetString("payload", Payload(generation));
        if (generation % 3 == 0)
            PlayerPrefs::DeleteKey("odd");
        else
            PlayerPrefs::SetInt("odd", generation);
        PlayerPrefs::Save();
    }
}

}  // namespace

TEST(PlayerPrefsCrash, KilledWriterAlwaysLeavesOneWholeGeneration) {
    TempDir dir;
    // A SQLite connection must never cross a fork: the parent holds none while a child runs.
    PlayerPrefs::Close();
    std::mt19937 rng(20240607);
    std::uniform_int_distribution<int> delayUs(0, 25000);
    int lastGeneration = 0;
    int interruptedSaves = 0;
    // Forty rounds at least; on a loaded machine the writer gets less done per round, so the
    // rounds go on (up to ten times as many) until it has saved enough to prove something.
    for (int round = 0; round < 40 || (lastGeneration <= 10 && round < 400); ++round) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) RunWriter(dir.Path());
        usleep(static_cast<useconds_t>(delayUs(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own in round " << round;

        RawStore raw(dir.File());
        ASSERT_TRUE(raw.Ok()) << round;
        ASSERT_EQ(raw.Scalar("PRAGMA integrity_check"), "ok") << round;
        const auto generationText = raw.ValueOf("generation");
        if (!generationText) {
            // Killed before the first commit ever: the store must then be empty (on a busy machine
            // the kill can even come before the table was made).
            EXPECT_EQ(lastGeneration, 0) << round;
            const auto rows = raw.Scalar("SELECT count(*) FROM prefs");
            EXPECT_TRUE(!rows || *rows == "0") << round;
            continue;
        }
        const int generation = std::stoi(*generationText);
        ASSERT_GE(generation, lastGeneration) << "a committed save went back in round " << round;
        for (int k = 0; k < KeyCount; ++k)
            ASSERT_EQ(raw.ValueOf("key" + std::to_string(k)), *generationText) << "key" << k << " round " << round;
        ASSERT_EQ(raw.Scalar("SELECT (SELECT value FROM prefs WHERE key = 'half') * 2 = "
                             "(SELECT value FROM prefs WHERE key = 'generation')"),
                  "1")
            << round;
        ASSERT_EQ(raw.ValueOf("payload"), Payload(generation)) << round;
        ASSERT_EQ(raw.ValueOf("odd"), generation % 3 == 0 ? std::nullopt : generationText) << round;
        // The game's next launch must take the store as it is, not move it aside as damaged.
        ASSERT_TRUE(PlayerPrefs::Open(dir.Path())) << round;
        EXPECT_EQ(PlayerPrefs::GetInt("generation"), generation) << round;
        PlayerPrefs::Close();
        if (generation > lastGeneration) ++interruptedSaves;
        lastGeneration = generation;
    }
    EXPECT_GT(lastGeneration, 10) << "the writer hardly got to save; the test proved little";
    RecordProperty("generations", lastGeneration);
    RecordProperty("rounds_with_progress", interruptedSaves);
}
