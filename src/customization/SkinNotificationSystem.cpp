/*
 * Keeps the names of unlocked but not yet viewed skins in the saved record. An unlock adds a name
 * and a viewing removes it; a real change is saved at once and then announced. Calls that change
 * nothing end early, without a save or an event.
 */
#include "customization/SkinNotificationSystem.h"

#include "frame/save/SaveLoadManager.h"

namespace Game::Runtime::Gameplay::Customization {

SkinNotificationSystem::SkinNotificationSystem(SkinService& skinService, Data::GameStateData& data,
                                               Services::SaveLoad::SaveLoadManager& saveLoadManager)
    : _skinService(skinService), _data(data), _saveLoadManager(saveLoadManager) {
    // Creates the set up front when the save has none.
    NotSeen();
}

void SkinNotificationSystem::Initialize() {
    _unlockSubscription = _skinService.OnUnlocked.Subscribe([this](TrainId id) { OnUnlocked(id); });
}

void SkinNotificationSystem::Dispose() { _unlockSubscription.Reset(); }

Engine::OrderedSet<std::string>& SkinNotificationSystem::NotSeen() {
    if (!_data.NotSeenSkins) _data.NotSeenSkins.emplace();
    return *_data.NotSeenSkins;
}

// A skin that is already marked stops here, so a repeated unlock event costs nothing.
void SkinNotificationSystem::OnUnlocked(TrainId id) {
    // The mark's save writes the owned set too.
    if (!NotSeen().insert(Engine::EnumName(id))) return;
    _saveLoadManager.ForceSave();
    OnChanged();
}

void SkinNotificationSystem::MarkSeen(TrainId id) {
    if (!NotSeen().erase(Engine::EnumName(id))) return;
    _saveLoadManager.ForceSave();
    OnChanged();
}

bool SkinNotificationSystem::IsNotSeen(TrainId id) const {
    return _data.NotSeenSkins && _data.NotSeenSkins->contains(Engine::EnumName(id));
}

}  // namespace Game::Runtime::Gameplay::Customization
