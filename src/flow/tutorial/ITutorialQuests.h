#pragma once
// What the tutorial needs of the quests: starting them early, whether the first main quest runs,
// rebuilding its cards, how many cards show and where the first stands, and the rewards taken.
// The composition answers over the quest manager.
#include "frame/types/MainQuestType.h"
#include "platform/core/Event.h"

#include <cstdint>
#include <functional>

namespace Engine {
class Transform;
}

namespace Game::Runtime::Systems {

class ITutorialQuests {
public:
    virtual ~ITutorialQuests() = default;
    virtual void TryActiveQuests() = 0;
    virtual bool IsHasRunningMainQuest() const = 0;
    virtual void UpdateMainQuestModel() = 0;
    // The first main-quest card on screen; null while there is none.
    virtual Engine::Transform* FirstQuestCard() const = 0;
    // The cards on screen at once: 1 to 3 (anything else is taken to the nearest), or the default.
    virtual void SetOnScreenMaxViewCount(int32_t count) = 0;
    virtual void SetOnScreenDefaultMaxCount() = 0;
    // A running main quest is completed and its reward not taken yet.
    virtual bool HasUncollectedReward() const = 0;
    // Told the kind of every main quest whose reward is taken, until the subscription goes.
    [[nodiscard]] virtual Engine::Subscription SubscribeRewardTaken(std::function<void(Data::MainQuestType)> handler) = 0;
};

}  // namespace Game::Runtime::Systems
