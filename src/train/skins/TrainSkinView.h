#pragma once
// One model variant of a skin with its front and back reference points, between which the chain
// measures its gaps and the seats are laid out.
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace Game::Runtime::Gameplay::Train {

class TrainSkinView : public Engine::Component {
public:
    Engine::Transform* Front = nullptr;
    Engine::Transform* Back = nullptr;

    void FlipPoints() { std::swap(Front, Back); }
};

}  // namespace Game::Runtime::Gameplay::Train
