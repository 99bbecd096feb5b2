/*
 * Lets SaveLoadManager load and save the completed tutorials as the second of its loaders.
 */
#pragma once
#include "frame/providers/TutorialDataProvider.h"
#include "frame/save/ISaveLoader.h"

namespace Game::Runtime::Services::SaveLoad {

class TutorialSaveLoadProvider final : public ISaveLoader {
public:
    explicit TutorialSaveLoadProvider(Data::Providers::TutorialDataProvider& provider) : _provider(provider) {}

    void LoadData(Data::GameStateData& state) override;
    void SaveData(Data::GameStateData& state) override;

private:
    // Not owned; it must outlive the last SaveData, which the manager's Dispose can trigger.
    Data::Providers::TutorialDataProvider& _provider;
};

}  // namespace Game::Runtime::Services::SaveLoad
