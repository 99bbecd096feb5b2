#pragma once
// Tweens: a value animated over time with an ease, loops, a delay and callbacks, ticked by the
// frame loop in its Tweens phase in scaled or unscaled time. A tween is alive until it completes
// or is killed; the handle (a shared pointer) may outlive it and then only reads as inactive.
//
//   auto t = Tween::To<float>([&] { return x; }, [&](float v) { x = v; }, 10.0f, 0.5f);
//   t->SetEase(Ease::OutBack)->SetLoops(2, LoopType::Yoyo)->OnComplete([] { ... });
#include "platform/tween/Easing.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Object;
class Tween;
class Sequence;
template <class T>
class Tweener;
using TweenPtr = std::shared_ptr<Tween>;

enum class LoopType { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings; each returns the tween for chaining.
    TweenPtr SetEase(Ease ease);
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: for ever
    TweenPtr SetDelay(float seconds);
    TweenPtr SetUnscaled(bool unscaled = true);  // real time, unaffected by the time scale
    TweenPtr SetTarget(const void* target);
    // Killed (without completing) once the object is destroyed.
    TweenPtr SetLink(const Object& owner);
    TweenPtr SetLink(std::weak_ptr<void> lifeToken);
    TweenPtr OnStart(std::function<void()> callback);
    TweenPtr OnUpdate(std::function<void()> callback);
    TweenPtr OnStepComplete(std::function<void()> callback);  // after every loop
    TweenPtr OnComplete(std::function<void()> callback);
    TweenPtr OnKill(std::function<void()> callback);  // when it ends either way, after OnComplete
    // Any number of listeners, each called once when the tween ends: true when it completed.
    void AddFinishListener(std::function<void(bool completed)> listener);

    // Jumps to the end (values, OnComplete, OnKill). A tween looping for ever ends with its current loop.
    void Complete();
    void Kill(bool complete = false);
    void Pause() { _playing = false; }
    void Play() { _playing = true; }
    // Moves to `seconds` past the delay; beyond the end it completes.
    void Goto(float seconds);

    bool IsActive() const { return !_finished; }
    bool IsPlaying() const { return !_finished && _playing; }
    bool IsComplete() const { return _completed; }
    bool IsInfinite() const { return _loops < 0; }
    bool IsUnscaled() const { return _unscaled; }
    const void* Target() const { return _target; }
    Ease GetEase() const { return _ease; }
    float Delay() const { return _delay; }
    float CycleDuration() const { return _duration; }
    float Duration() const;  // delay excluded, all loops; infinite loops count one
    float Elapsed() const { return _time > _delay ? _time - _delay : 0.0f; }
    int CompletedLoops() const { return _completedLoops; }

    // Creation.
    template <class T>
    static std::shared_ptr<Tweener<T>> To(std::function<T()> getter, std::function<void(T)> setter, T end,
                                          float duration);
    static std::shared_ptr<Sequence> NewSequence();
    static TweenPtr DelayedCall(float delay, std::function<void()> callback);

    // Every running tween.
    static void UpdateAll(float deltaTime, float unscaledDeltaTime);
    static int KillAll(bool complete = false);
    static int KillTarget(const void* target, bool complete = false);
    static bool IsTweening(const void* target);
    static int ActiveCount();
    // Ticks every tween in the frame loop's Tweens phase (again after FrameLoop::ClearHooks).
    static void Install();
    static void Uninstall();

protected:
    Tween();
    void Register();

    // Captures start values; called the first time the tween passes its delay.
    virtual void Startup() {}
    // Shows the cycle at `position` (0..CycleDuration), reached moving from `from`.
    virtual void Render(float from, float position) = 0;
    virtual bool LinkExpired() const;

    // Places the tween at `time` since its start (delay included).
    void SetTime(float time);
    void Finish(bool completed);

    float _duration = 0.0f;
    bool _inSequence = false;

private:
    friend class Sequence;
    void Advance(float delta);
    // Cycle index and position within it (yoyo cycles mirrored) at `local` seconds past the delay.
    void Locate(float local, int& cycle, float& position, bool& ended) const;

    Ease _ease = Easing::Default;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    float _delay = 0.0f;
    float _time = 0.0f;
    bool _unscaled = false;
    bool _playing = true;
    bool _started = false;
    bool _finished = false;
    bool _completed = false;
    bool _hasLink = false;
    int _completedLoops = 0;
    const void* _target = nullptr;
    std::weak_ptr<void> _link;
    std::function<void()> _onStart, _onUpdate, _onStepComplete, _onComplete, _onKill;
    std::vector<std::function<void(bool)>> _finishListeners;
};

}  // namespace Engine

#include "platform/tween/Tweener.h"
