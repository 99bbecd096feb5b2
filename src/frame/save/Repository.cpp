#include "frame/save/Repository.h"

#include "frame/constants/GameConstants.h"
#include "frame/save/data/GameStateWrapper.h"
#include "platform/async/Awaitables.h"
#include "platform/async/OperationCanceled.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/prefs/PlayerPrefs.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Game::Runtime::Services::SaveLoad {

using Engine::Log;
using Engine::PlayerPrefs;

Repository::Repository(Data::GameStateData& state) : _state(state) {}

bool Repository::IsHasState() const { return _state.Version > 0; }

namespace {

// The text without those members of the saved object (the one object inside the top-level one)
// whose values nest deeper than `maxDepth`; their names go to `dropped`. Nothing when the text
// has no such object. Works on the text, since a value that deep cannot be parsed safely.
std::optional<std::string> WithoutDeepMembers(std::string_view text, size_t maxDepth, std::vector<std::string>& dropped) {
    struct Member {
        size_t Start = 0, End = 0;
        std::string Name;
        size_t Deepest = 0;
    };
    std::vector<Member> members;
    std::optional<Member> current;
    size_t depth = 0, open = std::string_view::npos, close = std::string_view::npos, stringStart = 0;
    bool inString = false, expectKey = false;
    for (size_t i = 0; i < text.size() && close == std::string_view::npos; ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
                if (depth == 2 && expectKey) {
                    current = Member{stringStart, 0, std::string(text.substr(stringStart + 1, i - stringStart - 1)), 2};
                    expectKey = false;
                }
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                stringStart = i;
                break;
            case '{':
            case '[':
                ++depth;
                if (depth == 2 && open == std::string_view::npos) {
                    if (c != '{') return std::nullopt;
                    open = i;
                    expectKey = true;
                }
                if (current) current->Deepest = std::max(current->Deepest, depth);
                break;
            case '}':
            case ']':
                if (depth == 2 && i > open) {
                    if (current) members.push_back({current->Start, i, current->Name, current->Deepest});
                    current.reset();
                    close = i;
                }
                if (depth > 0) --depth;
                break;
            case ',':
                if (depth == 2) {
                    if (current) members.push_back({current->Start, i, current->Name, current->Deepest});
                    current.reset();
                    expectKey = true;
                }
                break;
            default: break;
        }
    }
    if (open == std::string_view::npos || close == std::string_view::npos) return std::nullopt;
    std::string out(text.substr(0, open + 1));
    bool first = true;
    for (const auto& member : members) {
        if (member.Deepest > maxDepth) {
            dropped.push_back(member.Name);
            continue;
        }
        if (!first) out += ',';
        out += text.substr(member.Start, member.End - member.Start);
        first = false;
    }
    out += text.substr(close);
    return out;
}

}  // namespace

void Repository::LoadState() {
    if (_isLoaded) return;
    _isLoaded = true;  // no second attempt in a run, whatever happens below
    if (!PlayerPrefs::HasKey(GAME_STATE_KEY)) return;

    const std::string text = PlayerPrefs::GetString(GAME_STATE_KEY);
    _loadedText = text;
    // Whatever the load leaves out or reads otherwise is said here, in the one line that also
    // says where the document as it was is kept.
    std::vector<std::string> changes;
    Engine::Json::ParseLimits limits;
    limits.MaxDepth = MaxDocumentDepth;
    std::string readable = text;
    std::vector<std::string> dropped;
    if (auto over = Engine::Json::CheckLimits(text, limits)) {
        // One member nested too deep costs that member, not the whole game.
        auto trimmed = WithoutDeepMembers(text, MaxDocumentDepth, dropped);
        if (!trimmed || dropped.empty() || Engine::Json::CheckLimits(*trimmed, limits)) {
            KeepUnreadable(text, "the document is " + *over);
            return;
        }
        readable = std::move(*trimmed);
        changes.push_back(fmt::format("{} nested deeper than {} levels and started as in a new game", fmt::join(dropped, ", "),
                                      MaxDocumentDepth));
    }
    Engine::Json::ReadOptions options;
    options.Source = std::string(GAME_STATE_KEY);
    try {
        auto document = Engine::Json::Value::parse(readable);
        const auto member = document.is_object() ? document.find("GameStateData") : document.end();
        if (member == document.end() || !member->is_object()) {
            KeepUnreadable(text, "the document has no GameStateData object");
            return;
        }
        // A version written as a text is still the version it names.
        auto version = member->find("Version");
        if (version != member->end() && version->is_string()) {
            const std::string& written = version->get_ref<const std::string&>();
            int64_t number = 0;
            const auto [end, error] = std::from_chars(written.data(), written.data() + written.size(), number);
            if (error == std::errc{} && end == written.data() + written.size()) {
                changes.push_back(fmt::format("Version was the text \"{}\" and was read as {}", written.substr(0, 20), number));
                *version = number;
            }
        }
        Engine::Json::Populate(_state, *member, options);
        // A document this game wrote has every member; one that lacks some was cut or edited,
        // and what is missing starts as in a new game.
        if (_state.Version == Data::GameConstants::GAME_VERSION) {
            std::vector<std::string> missing;
            _state.VisitFields([&](std::string_view name, const auto&) {
                if (!member->contains(name) && std::find(dropped.begin(), dropped.end(), name) == dropped.end())
                    missing.emplace_back(name);
            });
            if (!missing.empty())
                changes.push_back(fmt::format("{} missing from the saved game and started as in a new game", fmt::join(missing, ", ")));
        }
    } catch (const std::exception& e) {
        KeepUnreadable(text, e.what());
        return;
    }
    if (options.Dropped > 0)
        changes.push_back(fmt::format("{} value(s) of the saved game were of the wrong type and were not read (each named "
                                      "above)",
                                      options.Dropped));
    if (!changes.empty()) {
        KeepOriginal(fmt::format("{}", fmt::join(changes, "; ")));
    }
    if (_state.Version > Data::GameConstants::GAME_VERSION) {
        _readOnly = true;
        Log::Error("[Repository] The saved game is of version {0}, newer than this game's {1}: it plays read-only and "
                   "nothing is saved this run",
                   _state.Version, Data::GameConstants::GAME_VERSION);
    }
}

std::string Repository::FreeKey(std::string_view base, const std::string& text) {
    std::string key(base);
    for (int n = 2; PlayerPrefs::HasKey(key) && PlayerPrefs::GetString(key) != text; ++n)
        key = std::string(base) + "_" + std::to_string(n);
    return key;
}

void Repository::KeepOriginal(std::string_view reason) {
    if (_backupKey || !_loadedText) return;
    if (_unreadableBackupKey) return;  // already kept whole
    const std::string key = FreeKey(BACKUP_STATE_KEY, *_loadedText);
    PlayerPrefs::SetString(key, *_loadedText);
    PlayerPrefs::Save();  // as for an unreadable one: on failure it goes out with the first save
    _backupKey = key;
    Log::Error("[Repository] {0}; the saved game as it was is kept under \"{1}\"", reason, key);
}

// The next save would replace the document with a new game; the player's text must survive that
// for someone to recover it.
void Repository::KeepUnreadable(const std::string& text, std::string_view reason) {
    const std::string key = FreeKey(UNREADABLE_STATE_KEY, text);
    PlayerPrefs::SetString(key, text);
    // If this flush fails, the copy stays pending and goes out in the same transaction as the
    // first save that replaces the document.
    PlayerPrefs::Save();
    _unreadableBackupKey = key;
    Log::Error("[Repository] Load failed: {0}; the unreadable document is kept under \"{1}\"", reason, key);
}

std::string Repository::Serialize(const Data::GameStateData& state) {
    // The document only grows by a few bytes between saves: room for the last one's size and a
    // little more spares the text its reallocations.
    static std::atomic<size_t> lastSize{0};
    std::string text;
    text.reserve(lastSize.load(std::memory_order_relaxed) + 256);
    text += R"({"GameStateData":)";
    Engine::Json::AppendText(text, state);
    text += '}';
    lastSize.store(text.size(), std::memory_order_relaxed);
    return text;
}

Engine::Task<bool> Repository::Save() {
    // Saving is off for the run (a newer game's document, a store that opened read-only); both
    // were said once when they were found.
    if (_readOnly || PlayerPrefs::IsReadOnly()) co_return false;
    try {
        // The copy is taken here, on the main thread; the worker reads nothing else. It is
        // copied over the last save's copy: the tree keeps its shape between saves, so its
        // strings and lists are mostly overwritten where they are instead of made anew.
        std::unique_ptr<Data::GameStateData> snapshot = std::move(_spareSnapshot);
        if (snapshot) *snapshot = _state;
        else snapshot = std::make_unique<Data::GameStateData>(_state);
        const uint64_t ticket = ++_snapshotsTaken;
        // Named first: gcc 12 destroys a capturing lambda temporary in a co_await operand twice.
        auto serialize = [snapshot = std::move(snapshot)]() mutable {
            std::string text = Serialize(*snapshot);
            return std::pair{std::move(text), std::move(snapshot)};
        };
        auto [text, used] = co_await Engine::Async::RunOnThreadPool(std::move(serialize));
        _spareSnapshot = std::move(used);
        const std::optional<uint64_t> commit = Write(ticket, std::move(text));
        if (!commit) co_return true;  // an older snapshot: a newer one is already on its way
        // The store's writer thread commits; the main thread only looks in once a frame.
        auto landed = [commit] { return PlayerPrefs::CommitResult(*commit).has_value(); };
        co_await Engine::Async::WaitUntil(std::move(landed));
        co_return Landed(ticket, PlayerPrefs::CommitResult(*commit).value_or(false));
    } catch (const Engine::OperationCanceled&) {
        // The frame loop stopped (shutdown) while the commit was on its way: the store's writer
        // still commits what it was handed when the store closes.
        Log::Debug("[Repository] A save was cut short by the shutdown");
        co_return false;
    } catch (const std::exception& e) {
        Log::Error("[Repository] Save failed: {0}", e.what());
        _failing = true;
        co_return false;
    }
}

std::optional<uint64_t> Repository::Write(uint64_t ticket, std::string text) {
    if (ticket < _lastWritten) {
        Log::Debug("[Repository] Skipped an older snapshot; a newer one is already stored");
        return std::nullopt;
    }
    _lastWritten = ticket;
    PlayerPrefs::TakeString(GAME_STATE_KEY, std::move(text));
    return PlayerPrefs::Flush();
}

bool Repository::Landed(uint64_t ticket, bool committed) {
    if (!committed) {
        // One line for the run, not one every few seconds while the store stays down or, on a
        // nearly full disk, comes and goes (the store counts those).
        if (!_failureSaid) Log::Error("[Repository] Save failed: {0}", "the preference store did not write the document");
        _failureSaid = _failing = true;
        return false;
    }
    if (_failing && !_recoverySaid) {
        Log::Info("[Repository] Saving works again");
        _recoverySaid = true;
    }
    _failing = false;
    if (ticket == _lastWritten) _loadedText.reset();  // the document on disk is now this game's
    return true;
}

}  // namespace Game::Runtime::Services::SaveLoad
