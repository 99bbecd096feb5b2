#pragma once
// The main quest runner's rate-us request is an ordinary request of the HUD's rate-us window.
#include "quests/ui/IRateUsRequest.h"

namespace Engine::Di {
class Container;
}

namespace Game::Runtime::UI {

class RateUsRequestAdapter final : public Gameplay::Quests::IRateUsRequest {
public:
    explicit RateUsRequestAdapter(Engine::Di::Container& container);

    void RequestRateUs(Engine::CancellationToken token) override;

private:
    Engine::Di::Container& _container;
};

}  // namespace Game::Runtime::UI
