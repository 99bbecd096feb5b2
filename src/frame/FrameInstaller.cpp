/*
 * Registers the save system and the data providers with the gameplay container, in two steps
 * chosen by the caller. The SaveLoad step binds the save manager, its loaders and the providers;
 * the Saving step adds the scheduler alone. Other steps leave the container as it was, so Install
 * can be called for each step in turn.
 */
#include "frame/FrameInstaller.h"

#include "frame/migrations/MigrationDataManager.h"
#include "frame/providers/BoosterDataProvider.h"
#include "frame/providers/GameDataProvider.h"
#include "frame/providers/LocationDataProvider.h"
#include "frame/providers/PlayerStatsDataProvider.h"
#include "frame/providers/PurchasesDataProvider.h"
#include "frame/providers/QuestDataProvider.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "frame/providers/TutorialDataProvider.h"
#include "frame/save/BoosterDataSaveLoadProvider.h"
#include "frame/save/LocationDataSaveLoadProvider.h"
#include "frame/save/PlayerStatsSaveLoadProvider.h"
#include "frame/save/PurchasesDataSaveLoadProvider.h"
#include "frame/save/QuestSaveLoadProvider.h"
#include "frame/save/SaveLoadManager.h"
#include "frame/save/SavingScheduler.h"
#include "frame/save/TrainStatsSaveLoadProvider.h"
#include "frame/save/TutorialSaveLoadProvider.h"

#include <memory>
#include <utility>
#include <vector>

namespace Game::Runtime::Data {

using Engine::Di::Container;
using Engine::Di::Form;

namespace {
namespace SaveLoad = Services::SaveLoad;

void BindSaveLoad(Container& container) {
    container.Bind<SaveLoad::Migration::MigrationDataManager>();
    // The factory resolves types that are bound further down, so the manager must not be resolved
    // before this function has finished. It also needs a Repository, which is not bound here and
    // has to be in reach of the container by then.
    container.BindFactory<SaveLoad::SaveLoadManager>(
        [](Container& c) {
            auto& locations = c.Resolve<Providers::LocationDataProvider>();
            // The manager gets plain pointers to objects the container hands out, so the loaders
            // must live as long as it uses them. A new loader needs an entry in this list as well
            // as its binding below; with the binding alone the manager is never given it.
            std::vector<SaveLoad::ISaveLoader*> loaders{
                &c.Resolve<SaveLoad::PlayerStatsSaveLoadProvider>(), &c.Resolve<SaveLoad::TutorialSaveLoadProvider>(),
                &c.Resolve<SaveLoad::LocationDataSaveLoadProvider>(), &c.Resolve<SaveLoad::TrainStatsSaveLoadProvider>(),
                &c.Resolve<SaveLoad::QuestSaveLoadProvider>(), &c.Resolve<SaveLoad::PurchasesDataSaveLoadProvider>(),
                &c.Resolve<SaveLoad::BoosterDataSaveLoadProvider>()};
            // The level is passed as a function, so the manager reads the current value whenever
            // it asks and not the one from the time it was built.
            return std::make_unique<SaveLoad::SaveLoadManager>(
                c.Resolve<SaveLoad::Repository>(), c.Resolve<SaveLoad::Migration::MigrationDataManager>(),
                std::move(loaders), [&locations] { return locations.GeneralLevel(); });
        },
        Form::SelfAndInterfaces);
    container.Bind<SaveLoad::LocationDataSaveLoadProvider>(Form::SelfAndInterfaces);
    container.Bind<SaveLoad::TutorialSaveLoadProvider>(Form::SelfAndInterfaces);
    container.Bind<SaveLoad::PlayerStatsSaveLoadProvider>(Form::SelfAndInterfaces);
    container.Bind<SaveLoad::TrainStatsSaveLoadProvider>(Form::SelfAndInterfaces);
    container.Bind<SaveLoad::QuestSaveLoadProvider>(Form::SelfAndInterfaces);
    container.Bind<SaveLoad::PurchasesDataSaveLoadProvider>(Form::SelfAndInterfaces);
    container.Bind<SaveLoad::BoosterDataSaveLoadProvider>(Form::SelfAndInterfaces);
    container.Bind<Providers::LocationDataProvider>();
    container.Bind<Providers::PlayerStatsDataProvider>();
    container.Bind<Providers::TrainStatsDataProvider>();
    container.Bind<Providers::QuestDataProvider>();
    container.Bind<Providers::TutorialDataProvider>();
    container.Bind<Providers::GameDataProvider>();
    container.Bind<Providers::PurchasesDataProvider>();
    // The one provider here that is explicitly bound under its interfaces too.
    container.Bind<Providers::BoosterDataProvider>(Form::SelfAndInterfaces);
}
}  // namespace

void Install(Container& container, Installers::InstallStep step) {
    if (step == Installers::InstallStep::SaveLoad) BindSaveLoad(container);
    if (step == Installers::InstallStep::Saving) container.Bind<Services::SaveLoad::SavingScheduler>(Form::SelfAndInterfaces);
}

}  // namespace Game::Runtime::Data
