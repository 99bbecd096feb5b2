#pragma once
// The main quest runner's one ask of the player whether they like the game: an ordinary window
// request that ends with the given token. The HUD implements and binds it.
#include "platform/async/CancellationToken.h"

namespace Game::Runtime::Gameplay::Quests {

class IRateUsRequest {
public:
    virtual ~IRateUsRequest() = default;
    virtual void RequestRateUs(Engine::CancellationToken token) = 0;
};

}  // namespace Game::Runtime::Gameplay::Quests
