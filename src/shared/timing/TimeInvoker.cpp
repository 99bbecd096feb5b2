/*
 * Turns each frame's time into frame ticks and synced seconds for its subscribers. instance()
 * creates the component on a persistent object when none exists, Update feeds Tick, and OnDestroy
 * clears the handle.
 */
#include "shared/timing/TimeInvoker.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace Utils::Timing {

TimeInvoker& TimeInvoker::instance() {
    if (!_instance) {
        auto& object = Engine::GameObject::CreateIn(Engine::SceneManager::Persistent(), "[TIME INVOKER]");
        _instance = &object.AddComponent<TimeInvoker>();
    }
    return *_instance;
}

void TimeInvoker::Update() { Tick(Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime()); }

void TimeInvoker::Tick(float deltaTime, float unscaledDeltaTime) {
    const float d = deltaTime * TimeMultiplier;
    OnUpdateTimeTickedEvent.Invoke(d);
    // One second at most per frame: after a long frame the rest is delivered in later frames.
    _oneSecTimer += d;
    if (_oneSecTimer >= 1.0f) {
        // Subtracting instead of setting to 0 keeps the fraction: 0.9 + 0.3 = 1.2 fires once and
        // leaves 0.2 for the next second.
        _oneSecTimer -= 1.0f;
        OnOneSyncedSecondTickedEvent.Invoke();
    }

    const float u = unscaledDeltaTime * TimeMultiplier;
    OnUpdateTimeUnscaledTickedEvent.Invoke(u);
    _oneSecUnscaledTimer += u;
    if (_oneSecUnscaledTimer >= 1.0f) {
        _oneSecUnscaledTimer -= 1.0f;
        OnOneSyncedSecondUnscaledTickedEvent.Invoke();
    }
}

void TimeInvoker::OnDestroy() {
    // Only the registered ticker clears the handle; another instance being destroyed leaves it
    // alone.
    if (_instance.Get() == this) _instance.Reset();
}

}  // namespace Utils::Timing
