#include "world/plots/views/Stadium.h"

#include "platform/core/Transform.h"
#include "platform/core/GameObject.h"
#include "world/plots/Building.h"

namespace Game::Runtime::Gameplay::World {

// The match object stays as the world template left it (hidden) until the stadium stands.
void Stadium::Awake() {
    if (!_building) return;
    _progressSubscription = _building->ChangeProgressEvent.Subscribe([this](Building* building) {
        if (building->Stage() == ConstructionStage::Completed && _football && !_football->ActiveSelf())
            _football->SetActive(true);
    });
}

}  // namespace Game::Runtime::Gameplay::World
