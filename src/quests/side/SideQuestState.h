#pragma once
// Where the side-quest runner stands, and how an order ended.
#include <cstdint>

namespace Game::Runtime::Gameplay::Quests::Side {

enum class SideQuestState : int32_t { None = 0, Ready = 1, Executed = 2, PrepareNext = 3 };
enum class SideQuestResult : int32_t { None = 0, Completed = 1, Failure = 2, Aborted = 3 };

}  // namespace Game::Runtime::Gameplay::Quests::Side
