#pragma once
// The link between the shared saved state and the preference store: fills the state from the
// document once per run and writes the document on request. App-wide, so it outlives every save
// it starts.
#include "frame/save/data/GameStateData.h"
#include "platform/async/Task.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Game::Runtime::Services::SaveLoad {

class Repository {
public:
    static constexpr std::string_view GAME_STATE_KEY = "GameState";
    // An unreadable document is kept under this key (or this key + "_" + n when taken) before
    // anything can overwrite it.
    static constexpr std::string_view UNREADABLE_STATE_KEY = "GameState_unreadable";

    explicit Repository(Data::GameStateData& state);

    bool IsHasState() const;
    Data::GameStateData& Get() { return _state; }
    const Data::GameStateData& Get() const { return _state; }

    // At most once per run; a missing document leaves the state as constructed.
    void LoadState();
    // Copies the state now, builds the text on a worker, stores and flushes it on the main
    // thread. True when the document reached the disk; a failure is logged and leaves the
    // earlier document as it was.
    Engine::Task<bool> Save();

    // The document text of `state` (exactly what Save stores).
    static std::string Serialize(const Data::GameStateData& state);
    // Where LoadState kept an unreadable document this run, if it met one.
    const std::optional<std::string>& UnreadableBackupKey() const { return _unreadableBackupKey; }

private:
    void KeepUnreadable(const std::string& text, std::string_view reason);
    bool Write(uint64_t ticket, const std::string& text);

    bool _isLoaded = false;
    Data::GameStateData& _state;
    std::optional<std::string> _unreadableBackupKey;
    // Snapshots are numbered when taken; an older one never replaces a newer one on disk, even
    // if two saves overlap (for example across a scene reload).
    uint64_t _snapshotsTaken = 0;
    uint64_t _lastWritten = 0;
    bool _failing = false;
};

}  // namespace Game::Runtime::Services::SaveLoad
