#include "frame/save/Repository.h"

#include "frame/save/data/GameStateWrapper.h"
#include "platform/async/Awaitables.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/prefs/PlayerPrefs.h"

#include <exception>
#include <memory>

namespace Game::Runtime::Services::SaveLoad {

using Engine::Log;
using Engine::PlayerPrefs;

Repository::Repository(Data::GameStateData& state) : _state(state) {}

bool Repository::IsHasState() const { return _state.Version > 0; }

void Repository::LoadState() {
    if (_isLoaded) return;
    _isLoaded = true;  // no second attempt in a run, whatever happens below
    if (!PlayerPrefs::HasKey(GAME_STATE_KEY)) return;

    const std::string text = PlayerPrefs::GetString(GAME_STATE_KEY);
    try {
        const auto document = Engine::Json::Value::parse(text);
        const auto member = document.is_object() ? document.find("GameStateData") : document.end();
        if (member == document.end() || !member->is_object()) {
            KeepUnreadable(text, "the document has no GameStateData object");
            return;
        }
        Engine::Json::ReadOptions options;
        options.Source = std::string(GAME_STATE_KEY);
        Engine::Json::Populate(_state, *member, options);
    } catch (const std::exception& e) {
        KeepUnreadable(text, e.what());
    }
}

// The next save would replace the document with a new game; the player's text must survive that
// for someone to recover it.
void Repository::KeepUnreadable(const std::string& text, std::string_view reason) {
    std::string key(UNREADABLE_STATE_KEY);
    for (int n = 2; PlayerPrefs::HasKey(key) && PlayerPrefs::GetString(key) != text; ++n)
        key = std::string(UNREADABLE_STATE_KEY) + "_" + std::to_string(n);
    PlayerPrefs::SetString(key, text);
    // If this flush fails, the copy stays pending and goes out in the same transaction as the
    // first save that replaces the document.
    PlayerPrefs::Save();
    _unreadableBackupKey = key;
    Log::Error("[Repository] Load failed: {0}; the unreadable document is kept under \"{1}\"", reason, key);
}

std::string Repository::Serialize(const Data::GameStateData& state) {
    Engine::Json::Value document = Engine::Json::Value::object();
    document["GameStateData"] = Engine::Json::ToJson(state);
    return Engine::Json::Dump(document);
}

Engine::Task<bool> Repository::Save() {
    try {
        // The copy is taken here, on the main thread; the worker reads nothing else.
        auto snapshot = std::make_shared<const Data::GameStateData>(_state);
        const uint64_t ticket = ++_snapshotsTaken;
        // Named first: gcc 12 destroys a capturing lambda temporary in a co_await operand twice.
        auto serialize = [snapshot] { return Serialize(*snapshot); };
        std::string text = co_await Engine::Async::RunOnThreadPool(std::move(serialize));
        co_return Write(ticket, text);
    } catch (const std::exception& e) {
        Log::Error("[Repository] Save failed: {0}", e.what());
        _failing = true;
        co_return false;
    }
}

bool Repository::Write(uint64_t ticket, const std::string& text) {
    if (ticket < _lastWritten) {
        Log::Debug("[Repository] Skipped an older snapshot; a newer one is already stored");
        return true;
    }
    PlayerPrefs::SetString(GAME_STATE_KEY, text);
    if (!PlayerPrefs::Save()) {
        // One line per run of failures, not one every few seconds while the store stays down.
        if (!_failing) Log::Error("[Repository] Save failed: {0}", "the preference store did not write the document");
        _failing = true;
        return false;
    }
    if (_failing) Log::Info("[Repository] Saving works again");
    _failing = false;
    _lastWritten = ticket;
    return true;
}

}  // namespace Game::Runtime::Services::SaveLoad
