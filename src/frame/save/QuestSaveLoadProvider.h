/*
 * Binds the location quests of the saved state to the quest data provider for loading and saving.
 */
#pragma once
#include "frame/providers/QuestDataProvider.h"
#include "frame/save/ISaveLoader.h"

namespace Game::Runtime::Services::SaveLoad {

class QuestSaveLoadProvider final : public ISaveLoader {
public:
    explicit QuestSaveLoadProvider(Data::Providers::QuestDataProvider& provider) : _provider(provider) {}

    void LoadData(Data::GameStateData& state) override;
    void SaveData(Data::GameStateData& state) override;

private:
    // Not owned, and must outlive this object.
    Data::Providers::QuestDataProvider& _provider;
};

}  // namespace Game::Runtime::Services::SaveLoad
