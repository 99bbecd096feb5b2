// The gameplay scope's constructor of SaveLoadManager, apart from the rest so the save logic
// builds and tests without the data providers.
#include "frame/providers/LocationDataProvider.h"
#include "frame/save/BoosterDataSaveLoadProvider.h"
#include "frame/save/LocationDataSaveLoadProvider.h"
#include "frame/save/PlayerStatsSaveLoadProvider.h"
#include "frame/save/PurchasesDataSaveLoadProvider.h"
#include "frame/save/QuestSaveLoadProvider.h"
#include "frame/save/SaveLoadManager.h"
#include "frame/save/TrainStatsSaveLoadProvider.h"
#include "frame/save/TutorialSaveLoadProvider.h"

namespace Game::Runtime::Services::SaveLoad {

// Turns the scope's seven typed loaders into the ordered list that the general constructor takes,
// and delegates to it. LoadData and CollectParts walk that list front to back; the constructor
// checks only that it holds LoaderCount entries, so a swapped pair would go unnoticed. The level
// lambda keeps a reference and is called in LoadData after the loaders have run, so it reads the
// level as it stands after loading, and the location provider must still exist then.
SaveLoadManager::SaveLoadManager(Repository& repository, Migration::MigrationDataManager& migrationDataProvider,
                                 PlayerStatsSaveLoadProvider& playerStats, TutorialSaveLoadProvider& tutorial,
                                 LocationDataSaveLoadProvider& locations, TrainStatsSaveLoadProvider& trainStats,
                                 QuestSaveLoadProvider& quests, PurchasesDataSaveLoadProvider& purchases,
                                 BoosterDataSaveLoadProvider& boosters,
                                 Data::Providers::LocationDataProvider& locationDataProvider)
    : SaveLoadManager(repository, migrationDataProvider,
                      {&playerStats, &tutorial, &locations, &trainStats, &quests, &purchases, &boosters},
                      [&locationDataProvider] { return locationDataProvider.GeneralLevel(); }) {}

}  // namespace Game::Runtime::Services::SaveLoad
