#pragma once
// The one ticker behind every countdown: once per frame a scaled and an unscaled frame tick and,
// at most once per frame each, a scaled and an unscaled synced second. Because all timers of a
// type hear the same second, they move their whole seconds in the same frame.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Utils::Timing {

class TimeInvoker final : public Engine::Component {
public:
    // The ticker, made on first use on its own object that survives scene loads.
    static TimeInvoker& instance();

    Engine::Event<float> OnUpdateTimeTickedEvent;
    Engine::Event<float> OnUpdateTimeUnscaledTickedEvent;
    Engine::Event<> OnOneSyncedSecondTickedEvent;
    Engine::Event<> OnOneSyncedSecondUnscaledTickedEvent;

    // The development panel runs time ten times faster.
    float TimeMultiplier = 1.0f;

    // One step with the frame's scaled and unscaled seconds (Update passes the engine's).
    void Tick(float deltaTime, float unscaledDeltaTime);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static inline Engine::Handle<TimeInvoker> _instance;
    float _oneSecTimer = 0.0f;
    float _oneSecUnscaledTimer = 0.0f;
};

}  // namespace Utils::Timing
