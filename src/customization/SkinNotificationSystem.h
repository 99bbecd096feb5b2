/*
 * Declares the store of "new" marks, which live in the shared game state and so survive a restart.
 * Marks are added from SkinService's unlock event between Initialize and Dispose, and MarkSeen
 * takes them away.
 */
#pragma once
// Newly owned skins the player has not looked at yet: the badges on the depot button and slots.
#include "customization/SkinService.h"
#include "platform/di/Hooks.h"

namespace Game::Runtime::Services::SaveLoad {
class SaveLoadManager;
}

namespace Game::Runtime::Gameplay::Customization {

class SkinNotificationSystem final : public Engine::Di::IInitializable, public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IInitializable, Engine::Di::IDisposable>;

    SkinNotificationSystem(SkinService& skinService, Data::GameStateData& data,
                           Services::SaveLoad::SaveLoadManager& saveLoadManager);

    void Initialize() override;
    void Dispose() override;

    void MarkSeen(TrainId id);
    bool IsNotSeen(TrainId id) const;
    bool HasAny() const { return _data.NotSeenSkins && !_data.NotSeenSkins->empty(); }

    // Carries no id, so listeners ask IsNotSeen or HasAny again.
    Engine::Event<> OnChanged;

private:
    void OnUnlocked(TrainId id);
    // Creates a missing set, so the const readers go to _data directly and take a missing set as
    // empty.
    Engine::OrderedSet<std::string>& NotSeen();

    SkinService& _skinService;
    Data::GameStateData& _data;
    Services::SaveLoad::SaveLoadManager& _saveLoadManager;
    Engine::Subscription _unlockSubscription;
};

}  // namespace Game::Runtime::Gameplay::Customization
