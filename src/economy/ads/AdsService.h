#pragma once
// The awaitable face of rewarded ads for systems and windows: true once the placement has paid
// (the ad was watched with its reward, or the no-ads pass granted it), false when it failed. A
// request still open when the scene ends is cancelled with it.
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"

#include <string>
#include <vector>

namespace Game::Runtime::Services::Economy {

class AdsManager;

class AdsService final : public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IDisposable>;

    explicit AdsService(AdsManager& adsManager);

    bool IsRewardedAvailable() const;
    Engine::Task<bool> ShowRewarded(std::string placement);
    void Dispose() override;

    Engine::Event<bool> OnRewardedAvailabilityChanged;

private:
    AdsManager& _adsManager;
    Engine::Subscription _availability;
    std::vector<Engine::CompletionSource<bool>> _pending;
};

}  // namespace Game::Runtime::Services::Economy
