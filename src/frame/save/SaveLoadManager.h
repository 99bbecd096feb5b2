#pragma once
// Moves the saved state between the shared record and the data providers, and decides when a
// save actually runs: ordinary saves at most every MinSaveDelay seconds of game time, forced
// saves always, folded into one further save while another one runs. The forced saves services
// ask for (ForceSave) while none runs are folded too: the first one of a frame is written once,
// at the end of that frame, with everything the frame changed.
#include "frame/migrations/MigrationDataManager.h"
#include "frame/save/ISaveLoader.h"
#include "frame/save/Repository.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/di/Hooks.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Game::Runtime::Data::Providers {
class LocationDataProvider;
}

namespace Game::Runtime::Services::SaveLoad {

class PlayerStatsSaveLoadProvider;
class TutorialSaveLoadProvider;
class LocationDataSaveLoadProvider;
class TrainStatsSaveLoadProvider;
class QuestSaveLoadProvider;
class PurchasesDataSaveLoadProvider;
class BoosterDataSaveLoadProvider;

// What the load reports to analytics.
struct GameDataLoadedReport {
    std::string Location;
    int32_t LocationLevel = 0;
    int32_t GeneralLevel = 0;
    int32_t CompletedQuests = 0;
};

class SaveLoadManager final : public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IDisposable>;
    static constexpr float MinSaveDelay = 2.0f;
    static constexpr size_t LoaderCount = 7;

    // The gameplay scope's form: the seven loaders in their fixed order.
    SaveLoadManager(Repository& repository, Migration::MigrationDataManager& migrationDataProvider,
                    PlayerStatsSaveLoadProvider& playerStats, TutorialSaveLoadProvider& tutorial,
                    LocationDataSaveLoadProvider& locations, TrainStatsSaveLoadProvider& trainStats,
                    QuestSaveLoadProvider& quests, PurchasesDataSaveLoadProvider& purchases,
                    BoosterDataSaveLoadProvider& boosters, Data::Providers::LocationDataProvider& locationDataProvider);
    // `saveLoaders` in this order: player stats, tutorial, locations, train stats, quests,
    // purchases, boosters. `generalLevel` reads the location provider's general level.
    SaveLoadManager(Repository& repository, Migration::MigrationDataManager& migrationDataProvider,
                    std::vector<ISaveLoader*> saveLoaders, std::function<int32_t()> generalLevel);
    ~SaveLoadManager() override;
    SaveLoadManager(const SaveLoadManager&) = delete;
    SaveLoadManager& operator=(const SaveLoadManager&) = delete;

    // Once per gameplay scene: load (once per run), migrate, hand every part to its provider.
    void LoadData();
    // Completes when the save it asked for is written, or at once when it is folded into the
    // running save (forced) or skipped (ordinary, too soon or while another one runs). Never
    // throws: failures are logged.
    Engine::Task<void> SaveData(bool forced);
    // A forced save without waiting: at the end of this frame (served sooner by any save that
    // takes the parts before then), or right after the running one.
    void ForceSave();
    void Dispose() override;

    // A save is running, or a forced one waits behind it: a save started now would be folded.
    bool IsSaving() const { return _shared->isSaving || _shared->forceQueued; }
    // Something asked to be saved is not written yet, including a forced save due at the end of
    // this frame: the quit and a purchase's confirmation wait for this.
    bool HasPendingSave() const { return IsSaving() || _shared->forceAsked; }
    const GameDataLoadedReport& LastLoadReport() const { return _lastLoadReport; }

private:
    // Lives as long as any save routine, so a save still running when the scene ends finishes
    // without touching the manager.
    struct Shared {
        Repository* repository = nullptr;
        std::vector<ISaveLoader*> saveLoaders;
        bool isSaving = false;
        bool forceQueued = false;
        bool forceAsked = false;  // by ForceSave this frame, no save has taken the parts since
        int endOfFrameHook = 0;   // runs the asked save
        bool disposed = false;  // the loaders' providers may be gone
        double lastSaveTime = 0.0;
    };

    static Engine::Task<void> SaveRoutine(std::shared_ptr<Shared> shared, bool forced);
    static Engine::Task<void> RunForcedSave(std::shared_ptr<Shared> shared);
    static Engine::Task<void> RunSave(std::shared_ptr<Shared> shared);
    static Engine::Task<void> RunQueued(std::shared_ptr<Shared> shared);
    static void CollectParts(Shared& shared);
    static void RunAsked(const std::shared_ptr<Shared>& shared);
    static void DropEndOfFrameHook(Shared& shared);

    Repository& _repository;
    Migration::MigrationDataManager& _migrationDataProvider;
    std::function<int32_t()> _generalLevel;
    std::shared_ptr<Shared> _shared;
    Engine::CancellationTokenSource _cts;
    GameDataLoadedReport _lastLoadReport;
};

}  // namespace Game::Runtime::Services::SaveLoad
