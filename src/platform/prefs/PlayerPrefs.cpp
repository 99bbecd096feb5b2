#include "platform/prefs/PlayerPrefs.h"

#include "platform/core/Log.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <condition_variable>
#include <thread>
#include <algorithm>
#include <optional>
#include <variant>

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* FileName = "prefs.sqlite3";
// Room a save needs: the store's pages written once to the log and once back into the store (the
// log is folded back after each save), and a margin for SQLite's own pages.
constexpr uintmax_t SaveMarginBytes = 64 * 1024;
uintmax_t RoomForASave(const std::string& path) {
    std::error_code ec;
    const uintmax_t size = fs::file_size(path, ec);
    return (ec ? 0 : 2 * size) + SaveMarginBytes;
}

// Values keep the type SQLite stored them with; an integer written by another tool may be wider
// than an int, and then reads as a type mismatch rather than as a truncated number. A text is
// shared by the values and the batch on its way to the disk: the saved game is one long text,
// and copying it for each was most of what storing it cost.
using Text = std::shared_ptr<const std::string>;
using Value = std::variant<int64_t, double, Text>;

using ValueMap = std::map<std::string, Value, std::less<>>;
// Key -> new value, or nullopt for a deletion.
using ChangeMap = std::map<std::string, std::optional<Value>, std::less<>>;

// Changes on their way to the disk.
struct Batch {
    ChangeMap changes;
    bool clear = false;  // DeleteAll before the changes
    uint64_t ticket = 0;  // the newest flush it carries

    bool Empty() const { return !clear && changes.empty(); }
    // `later` on top of this batch.
    void Merge(Batch&& later) {
        if (later.clear) {
            changes.clear();
            clear = true;
        }
        for (auto& [key, value] : later.changes) changes.insert_or_assign(key, std::move(value));
        ticket = std::max(ticket, later.ticket);
    }
};

struct PrefsState {
    std::mutex mutex;
    sqlite3* db = nullptr;  // used by the writer thread only while it runs
    std::string path;
    bool readOnly = false;
    ValueMap values;
    Batch pending;  // since the last flush
    uint64_t flushes = 0;

    // The writer thread and what it shares with the main thread (under `mutex`).
    std::thread writer;
    std::condition_variable wake;      // work for the writer, or stop
    std::condition_variable finished;  // a commit ended
    Batch outbox;                      // flushed, not yet being written
    bool retryAsked = false;           // a flush came after a failed commit
    bool writing = false;
    bool stop = false;
    uint64_t committed = 0;  // newest ticket on disk
    uint64_t failed = 0;     // newest ticket whose commit failed (and is waiting for a retry)
    bool failing = false;    // the last commit failed
    // A disk that is nearly full lets every other commit through (each failure gives the log's
    // space back): the first failure and the first recovery are said, later ones only counted.
    bool failureSaid = false;
    bool recoverySaid = false;
    uint64_t laterFailures = 0;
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
    // After a checkpoint the log shrinks back to this, so it never keeps a full disk full.
    Exec(db, "PRAGMA journal_size_limit=1048576");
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
                out[key] = std::make_shared<const std::string>(bytes ? std::string(bytes, size) : std::string());
                break;
            }
            default: break;  // NULL: no value
        }
    }
    return rc == SQLITE_DONE;
}

enum class OpenMode { ReadWrite, ReadOnly, Immutable };

// Read-only: the file as it is, through its log when it has one; immutable: the file alone, for a
// folder where not even the log's index can be made.
std::string OpenName(const std::string& path, OpenMode mode) {
    if (mode == OpenMode::ReadWrite) return path;
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else uri += c;
    }
    return uri + (mode == OpenMode::ReadOnly ? "?mode=ro" : "?mode=ro&immutable=1");
}

OpenAttempt TryOpen(const std::string& path, sqlite3*& db, ValueMap& values, OpenMode mode = OpenMode::ReadWrite) {
    OpenAttempt attempt;
    const int flags = mode == OpenMode::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                                  : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    int rc = sqlite3_open_v2(OpenName(path, mode).c_str(), &db, flags | SQLITE_OPEN_FULLMUTEX, nullptr);
    auto fail = [&](int code) {
        attempt.Result = IsCorruption(code) ? OpenResult::Corrupt : OpenResult::Failed;
        attempt.Error = db && sqlite3_errcode(db) != SQLITE_OK ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        sqlite3_close(db);
        db = nullptr;
        values.clear();
        return attempt;
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 250);
    if (mode == OpenMode::ReadWrite) {
        // SQLite opens a file it may not write read-only without a word; that is the read-only
        // case below, said as such.
        if (sqlite3_db_readonly(db, "main") == 1) return fail(SQLITE_READONLY);
        ChooseJournal(db);
        rc = sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(sqlite3_extended_errcode(db));
    } else if (sqlite3_db_readonly(db, "main") != 1) {
        return fail(SQLITE_READONLY);
    }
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
    const auto& s = *std::get<Text>(value);
    return sqlite3_bind_text64(stmt, index, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
}

bool BindKey(sqlite3_stmt* stmt, const std::string& key) {
    return sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
}

// Set for a fast-forwarded run, which waits for each of its commits (see SetFlushWaits).
std::atomic<bool> g_flushWaits{false};

// Folded back into the store once the log holds this much: an ordinary save adds a few pages to
// it, so the log is rewritten from its start every few saves instead of after each one, and it
// never keeps more than this of a nearly full disk.
constexpr int64_t CheckpointLogBytes = 48 * 1024;

// The writer thread's side of the store, for as long as the thread runs: its statements are
// prepared once, since parsing the same few lines of SQL again for every save was a good part of
// a commit's cost.
class BatchWriter {
public:
    explicit BatchWriter(sqlite3* db) : _db(db) {
        // Told after every commit how many pages the log holds; SQLite's own checkpoints (at a
        // thousand pages) are off while a hook is set, the writer folds the log back itself.
        sqlite3_wal_hook(db, &BatchWriter::OnCommit, this);
        Statement pageSize(db, "PRAGMA page_size");
        if (pageSize.Ok() && sqlite3_step(pageSize.get()) == SQLITE_ROW) _pageBytes = sqlite3_column_int64(pageSize.get(), 0);
    }
    ~BatchWriter() { sqlite3_wal_hook(_db, nullptr, nullptr); }
    BatchWriter(const BatchWriter&) = delete;
    BatchWriter& operator=(const BatchWriter&) = delete;

    // One transaction; the error text when it failed (and was rolled back).
    std::optional<std::string> Write(const Batch& batch) {
        // A fast-forwarded run waits for every commit on the main thread and saves a hundred
        // times a wall second: it hands its writes to the system without waiting for the disk's
        // flush (a crash of the game loses nothing; only the machine's power failing could).
        // The setting takes effect as the statement is prepared, so it is run when it changes.
        const bool waits = g_flushWaits;
        if (waits != _syncOff || !_syncSet) {
            Exec(_db, waits ? "PRAGMA synchronous=OFF" : "PRAGMA synchronous=FULL");
            _syncOff = waits;
            _syncSet = true;
        }
        if (!Run(_begin)) return std::string(sqlite3_errmsg(_db));
        bool ok = true;
        if (batch.clear) ok = Run(_clear);
        for (auto it = batch.changes.begin(); ok && it != batch.changes.end(); ++it) {
            Statement& stmt = it->second ? _upsert : _remove;
            // The batch outlives the statement's step, so its text is bound where it lies.
            ok = stmt.Ok() && BindKey(stmt.get(), it->first) && (!it->second || BindValue(stmt.get(), 2, *it->second)) &&
                 Run(stmt);
            sqlite3_clear_bindings(stmt.get());
        }
        if (ok && Run(_commit)) {
            // Left to SQLite the log grows to some 4 MB before it is folded back, and on a nearly
            // full disk every save would fail for want of room the log itself took.
            if (_logFrames * (_pageBytes + WalFrameHeaderBytes) + WalHeaderBytes >= CheckpointLogBytes) Checkpoint();
            return std::nullopt;
        }
        std::string error = sqlite3_errmsg(_db);
        Run(_rollback);
        // A full disk: give the log's space back, so the next save (and everything else on the
        // disk) has room again. The last commit stays in the store either way.
        Checkpoint();
        return error;
    }

private:
    static constexpr int64_t WalHeaderBytes = 32;
    static constexpr int64_t WalFrameHeaderBytes = 24;

    static int OnCommit(void* self, sqlite3*, const char*, int frames) {
        static_cast<BatchWriter*>(self)->_logFrames = frames;
        return SQLITE_OK;
    }

    bool Run(Statement& stmt) {
        if (!stmt.Ok()) return false;
        const int rc = sqlite3_step(stmt.get());
        sqlite3_reset(stmt.get());
        return rc == SQLITE_DONE || rc == SQLITE_ROW;
    }

    void Checkpoint() {
        sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        _logFrames = 0;
    }

    sqlite3* _db;
    int64_t _pageBytes = 4096;
    int64_t _logFrames = 0;
    bool _syncSet = false;
    bool _syncOff = false;
    Statement _begin{_db, "BEGIN IMMEDIATE"};
    Statement _commit{_db, "COMMIT"};
    Statement _rollback{_db, "ROLLBACK"};
    Statement _clear{_db, "DELETE FROM prefs"};
    Statement _upsert{_db, "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value"};
    Statement _remove{_db, "DELETE FROM prefs WHERE key = ?1"};
};

void WriterLoop(PrefsState& s) {
    BatchWriter writer(s.db);
    std::unique_lock lock(s.mutex);
    for (;;) {
        s.wake.wait(lock, [&] { return s.stop || (!s.outbox.Empty() && (s.outbox.ticket > s.failed || s.retryAsked)); });
        if (s.outbox.Empty()) {
            if (s.stop) return;
            continue;
        }
        Batch batch = std::move(s.outbox);
        s.outbox = {};
        s.retryAsked = false;
        s.writing = true;
        lock.unlock();
        const auto error = writer.Write(batch);
        lock.lock();
        s.writing = false;
        if (!error) {
            s.committed = std::max(s.committed, batch.ticket);
            if (s.failing && !s.recoverySaid) {
                Log::Info("[PlayerPrefs] Saving works again");
                s.recoverySaid = true;
            }
            s.failing = false;
        } else {
            s.failed = std::max(s.failed, batch.ticket);
            // One line when saving stops, not one per save while it stays stopped.
            if (!s.failureSaid) {
                Log::Error("[PlayerPrefs] Save failed: {}; the store keeps its last save and tries again at the next one",
                           *error);
                s.failureSaid = true;
            } else {
                ++s.laterFailures;
            }
            s.failing = true;
            // Back under anything flushed since, which is newer.
            Batch newer = std::move(s.outbox);
            s.outbox = std::move(batch);
            s.outbox.Merge(std::move(newer));
        }
        s.finished.notify_all();
        if (s.stop && (s.outbox.Empty() || error)) return;
    }
}

uint64_t FlushLocked(PrefsState& s) {
    if (!s.db || s.readOnly) return 0;
    const bool hasFailedWork = !s.outbox.Empty() && s.failed >= s.outbox.ticket;
    if (s.pending.Empty() && !hasFailedWork) {
        // Nothing new: the ticket of the newest flush, or one that reads as landed.
        if (s.flushes == 0) s.committed = s.flushes = 1;
        return s.flushes;
    }
    Batch batch = std::move(s.pending);
    s.pending = {};
    batch.ticket = ++s.flushes;
    s.outbox.Merge(std::move(batch));
    s.retryAsked = true;
    return s.flushes;
}

std::optional<bool> ResultLocked(const PrefsState& s, uint64_t ticket) {
    if (ticket == 0) return false;
    if (s.committed >= ticket) return true;
    if (s.failed >= ticket && !s.writing && s.outbox.ticket <= s.failed) return false;
    return std::nullopt;
}

bool SaveLocked(PrefsState& s, std::unique_lock<std::mutex>& lock) {
    if (!s.db || s.readOnly) return false;
    if (s.pending.Empty() && s.outbox.Empty() && !s.writing) return true;
    const uint64_t ticket = FlushLocked(s);
    s.wake.notify_one();
    std::optional<bool> result;
    s.finished.wait(lock, [&] { return (result = ResultLocked(s, ticket)).has_value(); });
    return *result;
}

void StartWriter(PrefsState& s) {
    s.stop = false;
    s.writer = std::thread([&s] {
        // Below the frame loop: a commit never takes the main thread's core from it.
        setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
        WriterLoop(s);
    });
}

void CloseLocked(PrefsState& s, std::unique_lock<std::mutex>& lock) {
    if (s.db && !s.readOnly && !SaveLocked(s, lock))
        Log::Error("[PlayerPrefs] Closing {} with {} unsaved changes", s.path, s.outbox.changes.size());
    if (s.laterFailures > 0)
        Log::Warning("[PlayerPrefs] {} more saves failed after the first this session", s.laterFailures);
    if (s.writer.joinable()) {
        s.stop = true;
        s.wake.notify_all();
        lock.unlock();
        s.writer.join();
        lock.lock();
    }
    if (s.db) sqlite3_close(s.db);
    s.db = nullptr;
    s.path.clear();
    s.readOnly = false;
    s.values.clear();
    s.pending = {};
    s.outbox = {};
    s.retryAsked = false;
    s.writing = false;
    s.stop = false;
    s.committed = s.failed = s.flushes = 0;
    s.failing = s.failureSaid = s.recoverySaid = false;
    s.laterFailures = 0;
}

void SetLocked(std::string_view key, Value value) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::string k(key);
    s.pending.changes[k] = value;
    s.values[std::move(k)] = std::move(value);
}

}  // namespace

bool PlayerPrefs::Open(const std::string& directory) {
    auto& s = State();
    std::unique_lock lock(s.mutex);
    CloseLocked(s, lock);

    std::error_code ec;
    fs::create_directories(directory, ec);
    const std::string path = (fs::path(directory) / FileName).string();

    OpenAttempt attempt;
    const auto space = fs::space(directory, ec);
    if (!ec && fs::is_regular_file(path, ec) && space.available < RoomForASave(path)) {
        // Too little room for a commit and its log: writing would fail save after save, or
        // fill the disk for everything else. Saving is off; the player's game still loads.
        attempt.Error = fmt::format("{} bytes free on its disk, {} needed for a save", space.available, RoomForASave(path));
    } else {
        attempt = TryOpen(path, s.db, s.values);
    }
    if (attempt.Result == OpenResult::Corrupt) {
        if (MoveAside(path)) {
            Log::Error("[PlayerPrefs] {} is damaged ({}); moved it aside and started a new store", path, attempt.Error);
            attempt = TryOpen(path, s.db, s.values);
        } else {
            attempt.Result = OpenResult::Failed;
        }
    }
    if (attempt.Result == OpenResult::Failed && fs::is_regular_file(path, ec)) {
        // The store is there but cannot be written (a read-only folder, a disk with no room):
        // the player's progress still loads.
        const std::string why = attempt.Error;
        for (OpenMode mode : {OpenMode::ReadOnly, OpenMode::Immutable}) {
            attempt = TryOpen(path, s.db, s.values, mode);
            if (attempt.Result == OpenResult::Opened) break;
        }
        if (attempt.Result == OpenResult::Opened) {
            Log::Error("[PlayerPrefs] {} cannot be written ({}): the saved game loads, but saving is off this session",
                       path, why);
            s.readOnly = true;
            s.path = path;
            return true;
        }
    }
    if (attempt.Result != OpenResult::Opened) {
        Log::Error("[PlayerPrefs] Cannot open {}: {}; preferences live in memory this session", path, attempt.Error);
        return false;
    }
    s.path = path;
    StartWriter(s);
    return true;
}

void PlayerPrefs::Close() {
    auto& s = State();
    std::unique_lock lock(s.mutex);
    CloseLocked(s, lock);
}

bool PlayerPrefs::IsOpen() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.db != nullptr;
}

bool PlayerPrefs::IsReadOnly() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.db != nullptr && s.readOnly;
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
    const auto* v = std::get_if<Text>(&it->second);
    return v ? **v : std::string(defaultValue);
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

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    SetLocked(key, std::make_shared<const std::string>(value));
}

void PlayerPrefs::TakeString(std::string_view key, std::string&& value) {
    SetLocked(key, std::make_shared<const std::string>(std::move(value)));
}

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
    s.pending.changes[std::string(key)] = std::nullopt;
}

void PlayerPrefs::DeleteAll() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.values.clear();
    s.pending.changes.clear();
    s.pending.clear = true;
}

bool PlayerPrefs::Save() {
    auto& s = State();
    std::unique_lock lock(s.mutex);
    return SaveLocked(s, lock);
}

void PlayerPrefs::SetFlushWaits(bool waits) { g_flushWaits = waits; }

uint64_t PlayerPrefs::Flush() {
    auto& s = State();
    uint64_t ticket = 0;
    {
        std::lock_guard lock(s.mutex);
        ticket = FlushLocked(s);
    }
    // A fast-forwarded run waits for the commit when it asks for the result: a save's flushes
    // (the level time's, then the document's) go out as one commit, and the main thread wakes
    // the writer and waits for it once a save instead of once a flush.
    if (g_flushWaits) return ticket;
    // Woken after the lock is let go, so the writer does not start by waiting for the caller.
    s.wake.notify_one();
    return ticket;
}

std::optional<bool> PlayerPrefs::CommitResult(uint64_t ticket) {
    auto& s = State();
    std::unique_lock lock(s.mutex);
    auto result = ResultLocked(s, ticket);
    // Only a flush of the open store is waited for; one of a store closed since stays pending.
    if (result || !g_flushWaits || ticket > s.flushes || !s.writer.joinable()) return result;
    s.wake.notify_one();
    s.finished.wait(lock, [&] { return (result = ResultLocked(s, ticket)).has_value(); });
    return result;
}

}  // namespace Engine
