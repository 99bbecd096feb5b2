#include "platform/prefs/PlayerPrefs.h"

#include "platform/core/Log.h"

#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <variant>

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* FileName = "prefs.sqlite3";

// Values keep the type SQLite stored them with; an integer written by another tool may be wider
// than an int, and then reads as a type mismatch rather than as a truncated number.
using Value = std::variant<int64_t, double, std::string>;

struct PrefsState {
    std::mutex mutex;
    sqlite3* db = nullptr;
    std::string path;
    std::map<std::string, Value, std::less<>> values;
    // Key -> new value, or nullopt for a deletion, since the last successful save.
    std::map<std::string, std::optional<Value>, std::less<>> pending;
    bool clearPending = false;  // DeleteAll since the last successful save
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

// A prepared statement that finalizes itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { _rc = sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr); }
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return _rc == SQLITE_OK && _stmt; }
    int PrepareResult() const { return _rc; }
    sqlite3_stmt* get() const { return _stmt; }

private:
    sqlite3_stmt* _stmt = nullptr;
    int _rc = SQLITE_OK;
};

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool IsCorruption(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

enum class OpenResult { Opened, Corrupt, Failed };

struct OpenAttempt {
    OpenResult Result = OpenResult::Failed;
    std::string Error;
};

// Rollback-journal fallback for file systems without the shared memory WAL needs; with
// synchronous=FULL it is just as safe, only slower.
void ChooseJournal(sqlite3* db) {
    std::string mode;
    {
        Statement stmt(db, "PRAGMA journal_mode=WAL");
        if (stmt.Ok() && sqlite3_step(stmt.get()) == SQLITE_ROW) {
            if (auto* text = sqlite3_column_text(stmt.get(), 0)) mode = reinterpret_cast<const char*>(text);
        }
    }
    if (mode != "wal") Exec(db, "PRAGMA journal_mode=DELETE");
    // WAL: a commit is one append to the log, so a process killed mid-save leaves the last
    // committed state. FULL syncs the log on every commit, so a save that reported success
    // also survives a power cut; saves are rare enough that the one fsync costs nothing.
    Exec(db, "PRAGMA synchronous=FULL");
}

bool LoadRows(sqlite3* db, std::map<std::string, Value, std::less<>>& out, int& rc) {
    Statement stmt(db, "SELECT key, value FROM prefs");
    if (!stmt.Ok()) {
        rc = stmt.PrepareResult();
        return false;
    }
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
        if (!keyText) continue;
        std::string key(keyText, static_cast<size_t>(sqlite3_column_bytes(stmt.get(), 0)));
        switch (sqlite3_column_type(stmt.get(), 1)) {
            case SQLITE_INTEGER: out[key] = static_cast<int64_t>(sqlite3_column_int64(stmt.get(), 1)); break;
            case SQLITE_FLOAT: out[key] = sqlite3_column_double(stmt.get(), 1); break;
            case SQLITE_TEXT:
            case SQLITE_BLOB: {
                // Blobs only appear if another tool wrote the file; read them as text rather than drop them.
                const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt.get(), 1));
                const auto size = static_cast<size_t>(sqlite3_column_bytes(stmt.get(), 1));
                out[key] = bytes ? std::string(bytes, size) : std::string();
                break;
            }
            default: break;  // NULL: no value
        }
    }
    return rc == SQLITE_DONE;
}

OpenAttempt TryOpen(const std::string& path, sqlite3*& db, std::map<std::string, Value, std::less<>>& values) {
    OpenAttempt attempt;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                             nullptr);
    auto fail = [&](int code) {
        attempt.Result = IsCorruption(code) ? OpenResult::Corrupt : OpenResult::Failed;
        attempt.Error = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        sqlite3_close(db);
        db = nullptr;
        values.clear();
        return attempt;
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 250);
    ChooseJournal(db);
    rc = sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(sqlite3_extended_errcode(db));
    {
        Statement check(db, "PRAGMA quick_check");
        if (!check.Ok()) return fail(check.PrepareResult());
        rc = sqlite3_step(check.get());
        if (rc != SQLITE_ROW) return fail(rc);
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        if (!text || std::string_view(text) != "ok") {
            attempt.Error = text ? text : "quick_check failed";
            sqlite3_close(db);
            db = nullptr;
            attempt.Result = OpenResult::Corrupt;
            return attempt;
        }
    }
    if (!LoadRows(db, values, rc)) return fail(rc);
    attempt.Result = OpenResult::Opened;
    return attempt;
}

// Moves a damaged store (and its log) out of the way so the player's old data is still there for
// someone to recover, and a fresh store can take its place.
bool MoveAside(const std::string& path) {
    std::error_code ec;
    std::string target = path + ".corrupt";
    for (int n = 1; fs::exists(target, ec) && n < 1000; ++n) target = path + ".corrupt" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) {
        Log::Error("[PlayerPrefs] Could not move the damaged store aside: {}", ec.message());
        return false;
    }
    std::error_code ignored;
    if (fs::exists(path + "-wal", ignored)) fs::rename(path + "-wal", target + "-wal", ignored);
    fs::remove(path + "-shm", ignored);
    fs::remove(path + "-journal", ignored);
    return true;
}

bool BindValue(sqlite3_stmt* stmt, int index, const Value& value) {
    if (auto* i = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(stmt, index, *i) == SQLITE_OK;
    if (auto* d = std::get_if<double>(&value)) return sqlite3_bind_double(stmt, index, *d) == SQLITE_OK;
    const auto& s = std::get<std::string>(value);
    return sqlite3_bind_text64(stmt, index, s.data(), s.size(), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
}

bool BindKey(sqlite3_stmt* stmt, const std::string& key) {
    return sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
}

bool WritePending(PrefsState& s) {
    if (!Exec(s.db, "BEGIN IMMEDIATE")) {
        Log::Error("[PlayerPrefs] Save failed: {}", sqlite3_errmsg(s.db));
        return false;
    }
    bool ok = true;
    if (s.clearPending) ok = Exec(s.db, "DELETE FROM prefs");
    if (ok) {
        Statement upsert(s.db, "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                               "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        Statement remove(s.db, "DELETE FROM prefs WHERE key = ?1");
        ok = upsert.Ok() && remove.Ok();
        for (auto it = s.pending.begin(); ok && it != s.pending.end(); ++it) {
            sqlite3_stmt* stmt = it->second ? upsert.get() : remove.get();
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
            ok = BindKey(stmt, it->first) && (!it->second || BindValue(stmt, 2, *it->second)) &&
                 sqlite3_step(stmt) == SQLITE_DONE;
        }
    }
    if (ok && Exec(s.db, "COMMIT")) return true;
    Log::Error("[PlayerPrefs] Save failed: {}", sqlite3_errmsg(s.db));
    Exec(s.db, "ROLLBACK");
    return false;
}

bool SaveLocked(PrefsState& s) {
    if (!s.db) return false;
    if (!s.clearPending && s.pending.empty()) return true;
    if (!WritePending(s)) return false;
    s.pending.clear();
    s.clearPending = false;
    return true;
}

void CloseLocked(PrefsState& s) {
    if (s.db && !SaveLocked(s))
        Log::Error("[PlayerPrefs] Closing {} with {} unsaved changes", s.path, s.pending.size());
    if (s.db) sqlite3_close(s.db);
    s.db = nullptr;
    s.path.clear();
    s.values.clear();
    s.pending.clear();
    s.clearPending = false;
}

void SetLocked(std::string_view key, Value value) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::string k(key);
    s.pending[k] = value;
    s.values[std::move(k)] = std::move(value);
}

}  // namespace

bool PlayerPrefs::Open(const std::string& directory) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    CloseLocked(s);

    std::error_code ec;
    fs::create_directories(directory, ec);
    const std::string path = (fs::path(directory) / FileName).string();

    OpenAttempt attempt = TryOpen(path, s.db, s.values);
    if (attempt.Result == OpenResult::Corrupt) {
        if (MoveAside(path)) {
            Log::Error("[PlayerPrefs] {} is damaged ({}); moved it aside and started a new store", path, attempt.Error);
            attempt = TryOpen(path, s.db, s.values);
        } else {
            attempt.Result = OpenResult::Failed;
        }
    }
    if (attempt.Result != OpenResult::Opened) {
        Log::Error("[PlayerPrefs] Cannot open {}: {}; preferences live in memory this session", path, attempt.Error);
        return false;
    }
    s.path = path;
    return true;
}

void PlayerPrefs::Close() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    CloseLocked(s);
}

bool PlayerPrefs::IsOpen() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.db != nullptr;
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    const auto* v = std::get_if<int64_t>(&it->second);
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(*v);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    const auto* v = std::get_if<double>(&it->second);
    return v ? static_cast<float>(*v) : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    if (it == s.values.end()) return std::string(defaultValue);
    const auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) { SetLocked(key, static_cast<int64_t>(value)); }

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    // SQLite stores NaN as NULL, which would come back as a missing key.
    if (std::isnan(value)) {
        Log::Warning("[PlayerPrefs] SetFloat('{}') with NaN ignored; the key keeps its value", key);
        return;
    }
    SetLocked(key, static_cast<double>(value));
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { SetLocked(key, std::string(value)); }

bool PlayerPrefs::HasKey(std::string_view key) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.values.find(key) != s.values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    s.pending[std::string(key)] = std::nullopt;
}

void PlayerPrefs::DeleteAll() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.values.clear();
    s.pending.clear();
    s.clearPending = true;
}

bool PlayerPrefs::Save() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return SaveLocked(s);
}

}  // namespace Engine
