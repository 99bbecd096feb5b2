#pragma once
// Makes the worker of a main quest kind. A kind without a worker is a fault of the designer
// data: std::invalid_argument "There is no worker for the quest type [n]".
#include "frame/types/MainQuestType.h"
#include "quests/main/IMainQuestWorker.h"

#include <memory>

namespace Game::Runtime::Gameplay::Quests {

class QuestWorkerDataProvider;

class MainQuestWorkerFactory {
public:
    static std::unique_ptr<IMainQuestWorker> Create(Data::MainQuestType type, const QuestWorkerDataProvider& data);
};

}  // namespace Game::Runtime::Gameplay::Quests
