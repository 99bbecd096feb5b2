#pragma once
// Stand-in for the reward flights until the HUD's flying icons exist: the parts of an amount
// "land" on the flight's schedule (the first after 1 s, the others 0.07 s apart) and each landing
// is reported to the caller; nothing is drawn. The flight is only a picture: callers credit the
// wallet when they decide the grant, not in these callbacks.
#include "frame/types/ResourceCost.h"
#include "platform/async/Async.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

namespace Game::Runtime::UI {

class RewardPresentation final {
public:
    using OnApply = std::function<void(int32_t)>;

    static constexpr float FirstLandingSeconds = 1.0f;
    static constexpr float PartIntervalSeconds = 0.07f;

    ~RewardPresentation() { _scope.Cancel(); }

    // Below 6: that many parts of 1; otherwise 5 parts of amount / 5 and the remainder last.
    static std::vector<int32_t> SplitIntoParts(int32_t amount) {
        std::vector<int32_t> parts;
        if (amount <= 0) return parts;
        if (amount < 6) return std::vector<int32_t>(static_cast<size_t>(amount), 1);
        const int32_t part = amount / 5;
        parts.assign(5, part);
        if (amount - part * 5 > 0) parts.push_back(amount - part * 5);
        return parts;
    }

    Engine::Task<void> PlayCurrencyFly(int32_t amount, glm::vec3 from, OnApply onApply) {
        return Fly(amount, from, std::move(onApply));
    }
    Engine::Task<void> PlayGemsFly(int32_t amount, glm::vec3 from, OnApply onApply) {
        return Fly(amount, from, std::move(onApply));
    }
    Engine::Task<void> PlayResourcesFly(Data::Configs::ResourceCost cost, glm::vec3 from, OnApply onApply) {
        return Fly(cost.Amount, from, std::move(onApply));
    }
    // One icon with the whole amount; completes as soon as it starts moving.
    Engine::Task<void> PlayResourceFly(Data::Configs::ResourceCost cost, glm::vec3, OnApply onApply) {
        LandLater(cost.Amount, std::move(onApply)).Forget();
        co_return;
    }

    int32_t FlightsStarted() const { return _flightsStarted; }

private:
    Engine::Task<void> Fly(int32_t amount, glm::vec3, OnApply onApply) {
        ++_flightsStarted;
        const auto token = _scope.Token();
        const auto parts = SplitIntoParts(amount);
        for (size_t i = 0; i < parts.size(); ++i) {
            co_await Engine::Async::Delay(i == 0 ? FirstLandingSeconds : PartIntervalSeconds, token);
            if (onApply) onApply(parts[i]);
        }
    }
    Engine::Task<void> LandLater(int32_t amount, OnApply onApply) {
        ++_flightsStarted;
        co_await Engine::Async::Delay(FirstLandingSeconds, _scope.Token());
        if (onApply) onApply(amount);
    }

    Engine::CancellationTokenSource _scope;
    int32_t _flightsStarted = 0;
};

}  // namespace Game::Runtime::UI
