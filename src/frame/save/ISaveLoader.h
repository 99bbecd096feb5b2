#pragma once
// One part of the saved state: handed to its data provider at load, taken back at save.
#include "frame/save/data/GameStateData.h"

namespace Game::Runtime::Services::SaveLoad {

class ISaveLoader {
public:
    virtual ~ISaveLoader() = default;
    virtual void LoadData(Data::GameStateData& state) = 0;
    virtual void SaveData(Data::GameStateData& state) = 0;
};

}  // namespace Game::Runtime::Services::SaveLoad
