/*
 * Checks that files written line by line stop growing at a limit. When the limit is reached the
 * current file is set aside as ".1", replacing the one before, and writing goes on in a new file,
 * so two files remain at most. The first test drives SizeCappedFile directly; the second reaches
 * the same behaviour through the log and the analytics sink, with ten times their limits.
 */
#include "platform/core/Log.h"
#include "platform/core/SizeCappedFile.h"
#include "platform/resources/Resources.h"
#include "platform/sdk/AnalyticsSink.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using namespace Engine;

namespace {

class CappedFiles : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "railtrip-capped-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(_dir, ec);
    }
    std::string At(const std::string& name) const { return (_dir / name).string(); }
    static std::string LastLine(const std::string& path) {
        std::ifstream in(path);
        std::string line, last;
        while (std::getline(in, line)) last = line;
        return last;
    }
    // A missing file counts as 0 bytes and so passes an upper limit; the tests therefore also
    // check a last line or a lower limit.
    static uintmax_t Size(const std::string& path) {
        std::error_code ec;
        const uintmax_t size = fs::file_size(path, ec);
        return ec ? 0 : size;
    }
    fs::path _dir;
};

}  // namespace

TEST_F(CappedFiles, AFileStopsAtItsLimitAndKeepsTheNewestLines) {
    const std::string path = At("a.log");
    {
        SizeCappedFile file(path, 1000);
        // With newlines these lines come to 4390 bytes, so the file is set aside several times on
        // the way.
        for (int i = 0; i < 500; ++i) ASSERT_TRUE(file.AppendLine("line " + std::to_string(i)));
    }
    EXPECT_LE(Size(path), 1000u);
    EXPECT_LE(Size(path + ".1"), 1000u);
    EXPECT_EQ(LastLine(path), "line 499");
    EXPECT_FALSE(fs::exists(path + ".2"));

    // A file an older build left far over the limit is set aside when opened again.
    std::ofstream(path, std::ios::app) << std::string(5000, 'x') << '\n';
    SizeCappedFile again(path, 1000);
    ASSERT_TRUE(again.AppendLine("fresh"));
    // Five letters and the newline: the oversized content has moved to ".1" as a whole.
    EXPECT_EQ(Size(path), 6u);
    EXPECT_GT(Size(path + ".1"), 5000u);
}

// Eight hours of play wrote 741 KB of log and 2.65 MB of analytics; ten times as much here stays
// within two files of each limit.
TEST_F(CappedFiles, TheLogAndTheAnalyticsFileStopAtTheirLimitsInALongRun) {
    const std::string logPath = At("railtrip.log");
    Log::SetFile(logPath);
    const std::string line(200, 'l');
    // Counts the 200 letters alone; the text around them makes the real output larger, so ten
    // limits is a lower bound.
    for (uintmax_t written = 0; written < 10 * Log::MaxFileBytes; written += line.size()) Log::Info("[Test] {}", line);
    Log::SetFile({});
    EXPECT_LE(Size(logPath), Log::MaxFileBytes);
    EXPECT_LE(Size(logPath + ".1"), Log::MaxFileBytes);
    // More than half full shows that the file was set aside near its limit and not far too early.
    EXPECT_GT(Size(logPath + ".1"), Log::MaxFileBytes / 2);

    const std::string oldDataDir = Resources::DataDir();
    Resources::SetDataDir(_dir.string());
    AnalyticsSink::SetFileEnabled(true);
    Json::Value params = Json::Value::object();
    params["location"] = "Green";
    params["padding"] = std::string(300, 'p');
    // A rough size per line is enough, as it merely sets how many lines are written.
    const uintmax_t lineBytes = 400;
    for (uintmax_t written = 0; written < 10 * AnalyticsSink::MAX_FILE_BYTES; written += lineBytes)
        AnalyticsSink::Write("analytics", "level_start", params);
    AnalyticsSink::Flush();
    // Taken while the temporary data folder is still set, because the old one is put back next.
    const std::string analytics = AnalyticsSink::FilePath();
    Resources::SetDataDir(oldDataDir);
    EXPECT_LE(Size(analytics), AnalyticsSink::MAX_FILE_BYTES);
    EXPECT_LE(Size(analytics + ".1"), AnalyticsSink::MAX_FILE_BYTES);
    EXPECT_NE(LastLine(analytics).find("level_start"), std::string::npos);
}
