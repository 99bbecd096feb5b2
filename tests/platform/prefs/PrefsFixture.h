/*
 * Gives each preferences test its own temporary folder with the store open in it, plus a way to
 * read the SQLite file without going through PlayerPrefs. The fixture opens the store before the
 * test body and closes it afterwards; Reopen does both in the middle of a test. RawStore then
 * queries the prefs table directly, so a test can check the stored type and value.
 */
#pragma once
// A fresh folder per test and direct reads of the store file, to see what really reached disk.
#include "platform/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace PrefsTest {

namespace fs = std::filesystem;

class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "railtrip-prefs-XXXXXX").string();
        // mkdtemp replaces the six X's in the buffer itself, so pattern holds the real folder name
        // only after this call.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return _path; }
    std::string File() const { return (fs::path(_path) / "prefs.sqlite3").string(); }

private:
    std::string _path;
};

// A second connection to the store file, as another process would see it.
class RawStore {
public:
    explicit RawStore(const std::string& file) {
        // Without SQLITE_OPEN_CREATE a missing file is an error, not a new empty store. SQLite can
        // hand back a handle even when opening fails, so it is closed before Ok reports false.
        if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close(_db);
            _db = nullptr;
        }
    }
    ~RawStore() { sqlite3_close(_db); }
    RawStore(const RawStore&) = delete;
    RawStore& operator=(const RawStore&) = delete;

    bool Ok() const { return _db != nullptr; }
    sqlite3* Db() const { return _db; }

    bool Exec(const std::string& sql) { return sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }

    // First column of the first row as text; nothing when there is no row.
    std::optional<std::string> Scalar(const std::string& sql, const std::string& key = {}) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) return std::nullopt;
        if (!key.empty()) sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        std::optional<std::string> out;
        if (sqlite3_step(stmt) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            // A row holding NULL gives an empty string, which keeps it apart from no row at all.
            out = text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, 0))) : std::string();
        }
        sqlite3_finalize(stmt);
        return out;
    }
    std::optional<std::string> TypeOf(const std::string& key) {
        return Scalar("SELECT typeof(value) FROM prefs WHERE key = ?1", key);
    }
    std::optional<std::string> ValueOf(const std::string& key) {
        return Scalar("SELECT value FROM prefs WHERE key = ?1", key);
    }

private:
    sqlite3* _db = nullptr;
};

class PrefsFixture : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Engine::PlayerPrefs::Open(dir.Path())); }
    void TearDown() override { Engine::PlayerPrefs::Close(); }
    void Reopen() {
        Engine::PlayerPrefs::Close();
        ASSERT_TRUE(Engine::PlayerPrefs::Open(dir.Path()));
    }
    // Built before SetUp and destroyed after TearDown, so the folder outlives the open store.
    TempDir dir;
};

}  // namespace PrefsTest
