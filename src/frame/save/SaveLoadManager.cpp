#include "frame/save/SaveLoadManager.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "shared/analytics/GameAnalyticsService.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace Game::Runtime::Services::SaveLoad {

using Engine::Log;
using Engine::Task;

SaveLoadManager::SaveLoadManager(Repository& repository, Migration::MigrationDataManager& migrationDataProvider,
                                 std::vector<ISaveLoader*> saveLoaders, std::function<int32_t()> generalLevel)
    : _repository(repository), _migrationDataProvider(migrationDataProvider), _generalLevel(std::move(generalLevel)),
      _shared(std::make_shared<Shared>()) {
    if (saveLoaders.size() != LoaderCount) throw std::invalid_argument("[SaveLoadManager] Seven loaders expected");
    _shared->repository = &repository;
    _shared->saveLoaders = std::move(saveLoaders);
}

SaveLoadManager::~SaveLoadManager() { Dispose(); }

void SaveLoadManager::LoadData() {
    _repository.LoadState();
    _migrationDataProvider.TryMigrationData();
    auto& state = _repository.Get();
    for (auto* loader : _shared->saveLoaders) loader->LoadData(state);

    GameDataLoadedReport report;
    report.Location = state.CurrentLocation.value_or(std::string());
    if (state.Locations) {
        if (const auto* location = state.Locations->TryGet(report.Location)) report.LocationLevel = location->LocationLevel;
    }
    report.GeneralLevel = _generalLevel ? _generalLevel() : 0;
    if (state.LocationQuests) {
        if (const auto* groups = state.LocationQuests->TryGet(report.Location)) {
            if (const auto* group = groups->TryGet(0); group && group->CompletedQuests)
                report.CompletedQuests = static_cast<int32_t>(group->CompletedQuests->size());
        }
    }
    // From here on every analytics event carries this location and level.
    Analytics::GameAnalyticsService::Instance().GameDataLoaded(report.Location, report.LocationLevel,
                                                               report.GeneralLevel, report.CompletedQuests);
    _lastLoadReport = std::move(report);
}

Task<void> SaveLoadManager::SaveData(bool forced) { return SaveRoutine(_shared, forced); }

// A purchase asks for several forced saves in one go (the grant, the offer's features, the
// gems), a station upgrade finishing for one more: each of them copying and writing the whole
// state in the same frame is work nobody needs. One save at the frame's end writes all of it.
void SaveLoadManager::ForceSave() {
    auto& shared = *_shared;
    if (shared.isSaving || shared.disposed) {
        SaveData(true).Forget();  // folded into the running save, or said and ignored
        return;
    }
    if (std::exchange(shared.forceAsked, true)) return;
    shared.endOfFrameHook = Engine::FrameLoop::AddHook(Engine::FramePhase::EndOfFrame,
                                                       [shared = _shared] { RunAsked(shared); });
}

void SaveLoadManager::RunAsked(const std::shared_ptr<Shared>& shared) {
    DropEndOfFrameHook(*shared);
    if (!std::exchange(shared->forceAsked, false)) return;  // a save took the parts since
    SaveRoutine(shared, true).Forget();
}

void SaveLoadManager::DropEndOfFrameHook(Shared& shared) {
    if (shared.endOfFrameHook != 0) Engine::FrameLoop::RemoveHook(std::exchange(shared.endOfFrameHook, 0));
}

void SaveLoadManager::Dispose() {
    if (_shared->disposed) return;
    _cts.Cancel();
    DropEndOfFrameHook(*_shared);
    // A forced save folded into the running one (the location change's, for example), or one
    // asked this frame, must not die with the scene: take the providers' parts now, while they
    // exist; the running routine, or one started here, then writes them.
    const bool asked = std::exchange(_shared->forceAsked, false);
    if (asked && !_shared->isSaving) {
        CollectParts(*_shared);
        _shared->disposed = true;
        RunSave(_shared).Forget();
        return;
    }
    if (asked) _shared->forceQueued = true;
    if (_shared->isSaving && _shared->forceQueued) CollectParts(*_shared);
    _shared->disposed = true;
}

Task<void> SaveLoadManager::SaveRoutine(std::shared_ptr<Shared> shared, bool forced) {
    if (forced) {
        if (shared->isSaving) {
            shared->forceQueued = true;
            co_return;
        }
        if (shared->disposed) {
            Log::Warning("[SaveLoadManager] A forced save was asked after the scene ended; ignored");
            co_return;
        }
        co_await RunForcedSave(shared);
    } else {
        if (shared->isSaving || shared->disposed) co_return;
        if (Engine::Time::TimeSinceStart() - shared->lastSaveTime < MinSaveDelay) co_return;
        co_await RunSave(shared);
    }
    co_await RunQueued(shared);
}

Task<void> SaveLoadManager::RunForcedSave(std::shared_ptr<Shared> shared) {
    shared->forceQueued = false;
    co_await RunSave(shared);
}

// Several forced requests during one save fold into one further save.
Task<void> SaveLoadManager::RunQueued(std::shared_ptr<Shared> shared) {
    while (shared->forceQueued) {
        shared->forceQueued = false;
        co_await RunSave(shared);
    }
}

void SaveLoadManager::CollectParts(Shared& shared) {
    auto& state = shared.repository->Get();
    for (auto* loader : shared.saveLoaders) loader->SaveData(state);
}

Task<void> SaveLoadManager::RunSave(std::shared_ptr<Shared> shared) {
    shared->isSaving = true;
    try {
        if (!shared->disposed) {
            CollectParts(*shared);
            shared->forceAsked = false;  // these parts carry what was asked
        }
        const bool written = co_await shared->repository->Save();
        // A write that failed does not count: the next ordinary save may try again at once.
        if (written) shared->lastSaveTime = Engine::Time::TimeSinceStart();
    } catch (const std::exception& e) {
        Log::Error("[SaveLoadManager] Save failed: {0}", e.what());
    } catch (...) {
        Log::Error("[SaveLoadManager] Save failed: {0}", "unknown exception");
    }
    shared->isSaving = false;
}

}  // namespace Game::Runtime::Services::SaveLoad
