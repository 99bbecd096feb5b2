#pragma once
// What the offline-earnings flow needs of its window: opened with the reward, answered with gems,
// an ad or close, let go to a newer flow, closed, and the point the coins fly from. The HUD's
// offline-earnings presenter answers; the HUD binds it.
#include "platform/async/Task.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace Game::Runtime::Systems {

class IOfflineEarningsPresentation {
public:
    enum class Result { Gems = 0, Ads = 1, Close = 2, Cancel = 3 };

    virtual ~IOfflineEarningsPresentation() = default;

    // Completes once the window is open and filled.
    virtual Engine::Task<void> Show(int32_t reward, int32_t passedSeconds, int32_t maxSeconds, int32_t gemsMultiplier,
                                    int32_t gemsPrice, int32_t adsMultiplier) = 0;
    virtual Engine::Task<Result> WaitForAction() = 0;
    // The waiting flow (if any) is answered Cancel and let go.
    virtual void TryCancel() = 0;
    virtual void Hide() = 0;
    // Where the coins fly from: the coins on the held window.
    virtual glm::vec3 From() const = 0;
};

}  // namespace Game::Runtime::Systems
