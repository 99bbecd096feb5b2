#pragma once
// The player's preference store: a key-value table in the data folder ("prefs.sqlite3").
// Reads come from memory, so they always see the latest value, written or not. The disk work
// happens on the store's own writer thread: Flush hands it the changed keys and returns at once;
// flushes that queue up while it writes go out together in its next commit.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class PlayerPrefs {
public:
    // Opens (or creates) the store in `directory`; the previous store, if any, is saved and closed.
    // A store that can be read but not written (a read-only folder, a full disk) opens read-only:
    // its values load, saving is off for the session, and one line says so.
    // False when the file cannot be opened at all; the game then runs on an in-memory store.
    static bool Open(const std::string& directory);
    static void Close();  // saves first
    static bool IsOpen();
    static bool IsReadOnly();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    // SetString for a long text the caller is done with: stored without a copy.
    static void TakeString(std::string_view key, std::string&& value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes every change since the last save in one transaction and waits for it; false when
    // the write failed (the changes stay pending for the next save or flush).
    static bool Save();

    // Hands every change since the last flush to the writer thread and returns at once. The
    // ticket names this flush for CommitResult; 0 when there is no store to write to.
    static uint64_t Flush();
    // Whether the commit that carries the flush `ticket` has landed: true once it has, false
    // when it failed (the changes are tried again with the next flush), nothing while pending.
    static std::optional<bool> CommitResult(uint64_t ticket);
    // With `waits`, CommitResult answers only once the commit has landed (or failed), and Flush
    // leaves the writer asleep until someone asks: a save's flushes go out as one commit. A
    // fast-forwarded run sets it: how many frames a commit takes depends on the disk and the
    // machine's load, and a game that waits for its save would otherwise play on differently in
    // every run of a seed.
    static void SetFlushWaits(bool waits);
};

}  // namespace Engine
