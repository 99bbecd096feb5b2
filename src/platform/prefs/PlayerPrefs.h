#pragma once
// The player's preference store: a key-value table in the data folder ("prefs.sqlite3").
// Reads come from memory; Save writes the changed keys in one transaction.
#include <string>
#include <string_view>

namespace Engine {

class PlayerPrefs {
public:
    // Opens (or creates) the store in `directory`; the previous store, if any, is saved and closed.
    // False when the file cannot be opened; the game then runs on an in-memory store.
    static bool Open(const std::string& directory);
    static void Close();  // saves first
    static bool IsOpen();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes every change since the last save in one transaction; false when the write failed
    // (the changes stay pending for the next save).
    static bool Save();
};

}  // namespace Engine
