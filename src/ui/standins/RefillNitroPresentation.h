#pragma once
// Stand-in for the nitro refill offer until its window and payment exist: the request is counted
// and logged, and the offer answers nothing, so the tank stays as it is.
#include "platform/core/Log.h"

namespace Game::Runtime::UI {

class RefillNitroPresentation final {
public:
    void Show() {
        ++_requests;
        Engine::Log::Info("[RefillNitroPresentation] Out of nitro: the refill offer is asked for");
    }
    int Requests() const { return _requests; }

private:
    int _requests = 0;
};

}  // namespace Game::Runtime::UI
