#pragma once
// The link between the shared saved state and the preference store: fills the state from the
// document once per run and writes the document on request. App-wide, so it outlives every save
// it starts.
#include "frame/save/data/GameStateData.h"
#include "platform/async/Task.h"

#include <cstdint>
#include <memory>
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
    // A document that loads with something dropped, reset or clamped is kept under this key (or
    // this key + "_" + n when taken) before the first save replaces it.
    static constexpr std::string_view BACKUP_STATE_KEY = "GameState_backup";
    // Nesting of the saved document beyond this is damage; no real document comes near it.
    static constexpr size_t MaxDocumentDepth = 64;

    explicit Repository(Data::GameStateData& state);

    bool IsHasState() const;
    Data::GameStateData& Get() { return _state; }
    const Data::GameStateData& Get() const { return _state; }

    // At most once per run; a missing document leaves the state as constructed.
    void LoadState();
    // Copies the state now, builds the text on a worker, stores and flushes it on the main
    // thread; the store's writer thread commits it while frames go on. True when the document
    // reached the disk; a failure is logged and leaves the earlier document as it was.
    Engine::Task<bool> Save();

    // The document text of `state` (exactly what Save stores).
    static std::string Serialize(const Data::GameStateData& state);
    // Where LoadState kept an unreadable document this run, if it met one.
    const std::optional<std::string>& UnreadableBackupKey() const { return _unreadableBackupKey; }

    // Called by whatever drops, resets or clamps a part of the loaded document (the reader, the
    // migrations, the range checks): the document as it was on disk is kept first, once per run.
    void KeepOriginal(std::string_view reason);
    // Where the loaded document was kept by KeepOriginal, if it was.
    const std::optional<std::string>& BackupKey() const { return _backupKey; }
    // Whether a document was read from the store this run (a first launch has none).
    bool HasLoadedDocument() const { return _loadedText.has_value(); }

    // A document newer than this game is loaded for play but never overwritten this run.
    bool IsReadOnly() const { return _readOnly; }

private:
    void KeepUnreadable(const std::string& text, std::string_view reason);
    static std::string FreeKey(std::string_view base, const std::string& text);
    // Stores the text and hands it to the store's writer; the flush's ticket, or nothing when a
    // newer snapshot was stored first.
    std::optional<uint64_t> Write(uint64_t ticket, std::string text);
    bool Landed(uint64_t ticket, bool committed);

    bool _isLoaded = false;
    Data::GameStateData& _state;
    std::optional<std::string> _unreadableBackupKey;
    std::optional<std::string> _backupKey;
    std::optional<std::string> _loadedText;  // until the first save that writes
    bool _readOnly = false;
    // Snapshots are numbered when taken; an older one never replaces a newer one on disk, even
    // if two saves overlap (for example across a scene reload).
    uint64_t _snapshotsTaken = 0;
    std::unique_ptr<Data::GameStateData> _spareSnapshot;  // the last save's copy, to copy over
    uint64_t _lastWritten = 0;
    bool _failing = false;
    bool _failureSaid = false;
    bool _recoverySaid = false;
};

}  // namespace Game::Runtime::Services::SaveLoad
