/*
 * Registers finders with the shared navigation on behalf of one owner and remembers their resource
 * types, so that the owner can withdraw its own registrations.
 */
#include "quests/navigation/QuestPositionProviders.h"

#include "quests/navigation/QuestShowInfoProvider.h"

#include <algorithm>

namespace Game::Runtime::Gameplay::Quests {

void QuestPositionProviders::Add(Data::ResourceType type, Finder finder) {
    if (!_infoProvider || !finder) return;
    std::weak_ptr<bool> alive = _alive;
    // The wrapper holds a weak reference, so once this object is destroyed the finder is no longer
    // called and the lookup gives null.
    _infoProvider->AddObjectPositionProvider(type, [alive, finder = std::move(finder)](Data::ResourceType key) {
        return alive.expired() ? nullptr : finder(key);
    });
    // Adding a type twice replaces the finder but lists the type once, so one Remove is enough.
    if (!Has(type)) _registered.push_back(type);
}

void QuestPositionProviders::Remove(Data::ResourceType type) {
    auto it = std::find(_registered.begin(), _registered.end(), type);
    if (it == _registered.end()) return;
    _registered.erase(it);
    if (_infoProvider) _infoProvider->RemoveObjectPositionProvider(type);
}

void QuestPositionProviders::Clear() {
    while (!_registered.empty()) Remove(_registered.back());
}

bool QuestPositionProviders::Has(Data::ResourceType type) const {
    return std::find(_registered.begin(), _registered.end(), type) != _registered.end();
}

}  // namespace Game::Runtime::Gameplay::Quests
