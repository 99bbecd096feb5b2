#pragma once
// The place finders one quest registers with the target navigation, for the resources its task
// asks for: a tap on such a resource's line flies the camera to where it is got right now. The
// quest drops them when they no longer matter and when it stops; a finder outliving its quest
// finds nothing.
#include "frame/types/ResourceType.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Transform;
}

namespace Game::Runtime::Gameplay::Quests {

class QuestShowInfoProvider;

class QuestPositionProviders final {
public:
    using Finder = std::function<Engine::Transform*(Data::ResourceType)>;

    explicit QuestPositionProviders(QuestShowInfoProvider* infoProvider) : _infoProvider(infoProvider) {}
    QuestPositionProviders(const QuestPositionProviders&) = delete;
    QuestPositionProviders& operator=(const QuestPositionProviders&) = delete;

    void Add(Data::ResourceType type, Finder finder);
    void Remove(Data::ResourceType type);
    // Every finder this quest registered.
    void Clear();
    bool Has(Data::ResourceType type) const;

private:
    QuestShowInfoProvider* _infoProvider;
    std::vector<Data::ResourceType> _registered;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game::Runtime::Gameplay::Quests
