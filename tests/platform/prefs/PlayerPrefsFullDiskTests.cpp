// A store on a small file system that fills during play and is freed again. Mounting needs root
// (CI and the developers' machines run as root); elsewhere the test says why it did not run.
#include "PrefsFixture.h"

#include "platform/core/Log.h"

#include <sys/mount.h>

#include <fstream>
#include <string>

using namespace Engine;
using namespace PrefsTest;

namespace {

class SmallDisk {
public:
    explicit SmallDisk(size_t bytes) {
        const std::string options = "size=" + std::to_string(bytes);
        _mounted = mount("tmpfs", _dir.Path().c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (_mounted) umount2(_dir.Path().c_str(), MNT_DETACH);
    }
    bool Mounted() const { return _mounted; }
    std::string Path() const { return _dir.Path(); }
    uintmax_t Free() const { return fs::space(_dir.Path()).available; }

    // Fills the disk up to `leave` bytes of free room.
    void FillLeaving(uintmax_t leave) {
        std::ofstream out(Filler(), std::ios::binary | std::ios::app);
        const std::string block(4096, 'f');
        while (Free() > leave + block.size()) out.write(block.data(), static_cast<std::streamsize>(block.size())).flush();
    }
    void Release() { fs::remove(Filler()); }

private:
    std::string Filler() const { return (fs::path(_dir.Path()) / "filler.bin").string(); }
    TempDir _dir;
    bool _mounted = false;
};

std::string Document(char fill) { return std::string(100 * 1024, fill); }

}  // namespace

TEST(PlayerPrefsFullDisk, SavingResumesOnceRoomReturnsAndTheNextStartCanWrite) {
    SmallDisk disk(4 * 1024 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small file system here (needs root)";
    ASSERT_TRUE(PlayerPrefs::Open(disk.Path()));
    const std::string store = (fs::path(disk.Path()) / "prefs.sqlite3").string();

    // Saves keep the log to one save: it never holds the disk's room between saves.
    for (char c : {'a', 'b', 'c', 'd', 'e', 'f'}) {
        PlayerPrefs::SetString("GameState", Document(c));
        ASSERT_TRUE(PlayerPrefs::Save());
        std::error_code ec;
        EXPECT_LT(fs::file_size(store + "-wal", ec), 64u * 1024) << c;
    }

    // The disk fills: the save fails and says so, and the change waits in memory.
    disk.FillLeaving(16 * 1024);
    PlayerPrefs::SetString("GameState", Document('g'));
    {
        LogCapture log;
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_GE(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 1u);
    }

    // Room comes back: the next save succeeds, and the store opens for writing at the next start.
    disk.Release();
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(disk.Path()));
    EXPECT_FALSE(PlayerPrefs::IsReadOnly());
    EXPECT_EQ(PlayerPrefs::GetString("GameState"), Document('g'));

    // A start on a nearly full disk with room for a save (not the old fixed half megabyte) writes.
    PlayerPrefs::Close();
    disk.FillLeaving(300 * 1024);
    ASSERT_TRUE(PlayerPrefs::Open(disk.Path()));
    EXPECT_FALSE(PlayerPrefs::IsReadOnly());
    PlayerPrefs::SetString("GameState", Document('h'));
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();

    // With less room than one save needs it opens read-only and says so; the game still loads.
    disk.FillLeaving(32 * 1024);
    {
        LogCapture log;
        ASSERT_TRUE(PlayerPrefs::Open(disk.Path()));
        EXPECT_TRUE(PlayerPrefs::IsReadOnly());
        EXPECT_EQ(PlayerPrefs::GetString("GameState"), Document('h'));
        EXPECT_TRUE(log.Contains("needed for a save"));
    }
    PlayerPrefs::Close();
}
