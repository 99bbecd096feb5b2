/*
 * Runs tweens from start to finish. A frame hook calls UpdateAll, which advances each registered
 * tween; Advance adds the frame's time and SetTime does the real work, using Locate to find the
 * loop cycle and position and then calling the virtual Render. Sequence children skip Advance and
 * get SetTime from their parent. Finish is the single way out: it sets _finished, after which the
 * time and kill calls do nothing, and UpdateAll removes the tween from the registry afterwards.
 */
#include "platform/tween/Tween.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
struct Registry {
    std::vector<TweenPtr> tweens;
    int hookId = 0;
};
Registry& Reg() {
    static Registry registry;
    return registry;
}

class DelayedCallTween final : public Tween {
public:
    // The wait is the duration rather than the delay, and the callback runs as the completion
    // callback, so Render has nothing to do.
    explicit DelayedCallTween(float delay) { _duration = delay < 0.0f ? 0.0f : delay; }
    void Render(float, float) override {}
    using Tween::Register;
};
}  // namespace

Tween::Tween() = default;
Tween::~Tween() = default;

// Needs a tween already owned by a shared_ptr, so it can't be called from a constructor.
void Tween::Register() { Reg().tweens.push_back(shared_from_this()); }

TweenPtr Tween::SetEase(Ease ease) {
    _ease = ease;
    return shared_from_this();
}
TweenPtr Tween::SetLoops(int loops, LoopType type) {
    // Any negative count means endless and is stored as -1; 0 becomes a single loop.
    _loops = loops < 0 ? -1 : std::max(1, loops);
    _loopType = type;
    return shared_from_this();
}
TweenPtr Tween::SetDelay(float seconds) {
    _delay = std::max(0.0f, seconds);
    return shared_from_this();
}
TweenPtr Tween::SetUnscaled(bool unscaled) {
    _unscaled = unscaled;
    return shared_from_this();
}
TweenPtr Tween::SetTarget(const void* target) {
    _target = target;
    return shared_from_this();
}
TweenPtr Tween::SetLink(const Object& owner) { return SetLink(owner.LifeToken()); }
TweenPtr Tween::SetLink(std::weak_ptr<void> lifeToken) {
    _link = std::move(lifeToken);
    // Kept apart from the pointer because an empty weak_ptr also reports expired, which would end
    // tweens that were never linked.
    _hasLink = true;
    return shared_from_this();
}
TweenPtr Tween::OnStart(std::function<void()> callback) {
    _onStart = std::move(callback);
    return shared_from_this();
}
TweenPtr Tween::OnUpdate(std::function<void()> callback) {
    _onUpdate = std::move(callback);
    return shared_from_this();
}
TweenPtr Tween::OnStepComplete(std::function<void()> callback) {
    _onStepComplete = std::move(callback);
    return shared_from_this();
}
TweenPtr Tween::OnComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return shared_from_this();
}
TweenPtr Tween::OnKill(std::function<void()> callback) {
    _onKill = std::move(callback);
    return shared_from_this();
}
void Tween::AddFinishListener(std::function<void(bool)> listener) {
    // A late listener is told the outcome at once, since Finish won't run again to call it.
    if (_finished) {
        listener(_completed);
        return;
    }
    _finishListeners.push_back(std::move(listener));
}

float Tween::Duration() const { return _duration * static_cast<float>(_loops < 0 ? 1 : _loops); }

bool Tween::LinkExpired() const { return _hasLink && _link.expired(); }

// Splits time after the delay into a cycle and a position in it. With a duration of 2 and 3 loops,
// local 2.5 gives cycle 1, position 0.5, or 1.5 under Yoyo, where odd cycles run backwards. Local
// 6 is the end: cycle 2, position 2, rather than the start of a fourth cycle.
void Tween::Locate(float local, int& cycle, float& position, bool& ended) const {
    ended = false;
    if (_loops > 0 && local >= _duration * static_cast<float>(_loops)) {
        ended = true;
        cycle = _loops - 1;
        position = _duration;
    } else if (_duration <= 0.0f) {
        // A zero-length tween that loops for ever just sits at its end.
        cycle = 0;
        position = 0.0f;
        ended = _loops > 0;
    } else {
        cycle = static_cast<int>(std::floor(local / _duration));
        position = local - static_cast<float>(cycle) * _duration;
    }
    if (_loopType == LoopType::Yoyo && (cycle % 2) == 1) position = _duration - position;
}

void Tween::SetTime(float time) {
    if (_finished) return;
    if (LinkExpired()) {
        Finish(false);
        return;
    }
    const float previous = _time;
    _time = std::max(0.0f, time);
    if (_time < _delay) {
        if (_started && previous >= _delay) Render(_duration, 0.0f);  // rewound by a sequence
        return;
    }
    // Startup runs once, after the delay and before the first Render. This branch comes before the
    // unchanged-time check so that a first call at time 0 still renders.
    if (!_started) {
        _started = true;
        Startup();
        if (_onStart) _onStart();
        // Callbacks can kill the tween, so _finished is checked again after each one that more
        // work follows.
        if (_finished) return;
    } else if (_time == previous) {
        return;
    }
    int oldCycle = 0, newCycle = 0;
    float oldPos = 0.0f, newPos = 0.0f;
    bool oldEnded = false, ended = false;
    Locate(std::max(0.0f, previous - _delay), oldCycle, oldPos, oldEnded);
    Locate(_time - _delay, newCycle, newPos, ended);
    // Leaving the delay counts from the first cycle. Locate would put a zero-length tween with 3
    // loops straight into cycle 2, and its earlier step callbacks would be lost.
    if (previous < _delay) {
        oldCycle = 0;
        oldPos = 0.0f;
    }
    // With a duration of 1 and Restart, going from 0.9 to 1.2 renders 0.9 to 1, then 1 back to 0,
    // and below 0 to 0.2. Under Yoyo it renders 0.9 to 1, then 1 to 0.8. The rewind matters to
    // sequences, which reset their children in it.
    if (newCycle != oldCycle && newCycle > oldCycle) {
        // Finish the cycle that was running, then enter the new one from its start.
        const bool oldForward = !(_loopType == LoopType::Yoyo && oldCycle % 2 == 1);
        const float oldEnd = oldForward ? _duration : 0.0f;
        Render(oldPos, oldEnd);
        if (_finished) return;
        if (_loopType == LoopType::Restart) {
            Render(_duration, 0.0f);
            oldPos = 0.0f;
        } else if (newCycle % 2 == 1) {
            oldPos = _duration;
        } else {
            if (oldForward) Render(_duration, 0.0f);  // skipped a whole backward cycle
            oldPos = 0.0f;
        }
        // A long frame can cross several cycles; the step callback runs for each, though skipped
        // cycles aren't rendered one by one.
        for (int c = oldCycle; c < newCycle; ++c) {
            ++_completedLoops;
            if (_onStepComplete) _onStepComplete();
            if (_finished) return;
        }
    }
    Render(oldPos, newPos);
    if (_finished) return;
    if (_onUpdate) _onUpdate();
    if (ended) {
        ++_completedLoops;
        if (_onStepComplete) _onStepComplete();
        // A child stays unfinished so that its sequence can rewind and replay it. _completed holds
        // back a second completion callback until a step short of the end clears it.
        if (_inSequence) {
            if (!_completed) {
                _completed = true;
                if (_onComplete) _onComplete();
            }
            return;
        }
        Finish(true);
    } else if (_inSequence) {
        _completed = false;
    }
}

void Tween::Finish(bool completed) {
    if (_finished) return;
    // Set before the callbacks run, so a Kill or Complete called from one of them returns at once.
    _finished = true;
    _completed = completed;
    if (completed && _onComplete) _onComplete();
    if (_onKill) _onKill();
    // Moved out first, so the loop doesn't depend on the member while listeners run.
    auto listeners = std::move(_finishListeners);
    _finishListeners.clear();
    for (auto& l : listeners) l(completed);
}

void Tween::Advance(float delta) {
    if (_finished || !_playing || _inSequence) return;
    if (LinkExpired()) {
        Finish(false);
        return;
    }
    SetTime(_time + delta);
}

void Tween::Complete() {
    if (_finished) return;
    auto keep = shared_from_this();
    if (_loops > 0) {
        // SetTime normally finishes the tween itself here, and the Finish below then does nothing.
        SetTime(_delay + Duration());
    } else {
        if (!_started) SetTime(_delay);
        if (_finished) return;
        int cycle = 0;
        float position = 0.0f;
        bool ended = false;
        Locate(Elapsed(), cycle, position, ended);
        const bool forward = !(_loopType == LoopType::Yoyo && cycle % 2 == 1);
        // An endless tween has no last loop, so it completes by running the current cycle out: to
        // 0 on a backward Yoyo cycle, otherwise to _duration.
        Render(position, forward ? _duration : 0.0f);
    }
    if (!_inSequence) Finish(!LinkExpired());
}

void Tween::Kill(bool complete) {
    if (complete)
        Complete();
    else
        Finish(false);
}

void Tween::Goto(float seconds) {
    if (_finished) return;
    auto keep = shared_from_this();
    // Seconds count from the end of the delay: with a delay of 1, Goto(0.5) sets the time to 1.5.
    // Works on a paused tween too, since only Advance checks _playing.
    SetTime(_delay + std::max(0.0f, seconds));
}

std::shared_ptr<Sequence> Tween::NewSequence() {
    auto s = std::make_shared<Sequence>();
    s->Register();
    return s;
}

TweenPtr Tween::DelayedCall(float delay, std::function<void()> callback) {
    auto t = std::make_shared<DelayedCallTween>(delay);
    t->OnComplete(std::move(callback));
    t->Register();
    return t;
}

void Tween::UpdateAll(float deltaTime, float unscaledDeltaTime) {
    auto& list = Reg().tweens;
    // Tweens created while this runs wait for the next frame.
    const size_t count = list.size();
    // The size is checked again each turn because a callback may call KillAll, which empties the
    // list.
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        // A copy, not a reference: a callback that creates a tween can reallocate the vector.
        TweenPtr t = list[i];
        t->Advance(t->_unscaled ? unscaledDeltaTime : deltaTime);
    }
    auto& again = Reg().tweens;
    again.erase(std::remove_if(again.begin(), again.end(), [](const TweenPtr& t) { return t->_finished || t->_inSequence; }),
                again.end());
}

int Tween::KillAll(bool complete) {
    // Works on a copy because kill callbacks may add tweens to the registry.
    auto list = Reg().tweens;
    int n = 0;
    for (auto& t : list) {
        if (t->_finished || t->_inSequence) continue;
        t->Kill(complete);
        ++n;
    }
    Reg().tweens.clear();
    return n;
}

int Tween::KillTarget(const void* target, bool complete) {
    if (!target) return 0;
    auto list = Reg().tweens;
    int n = 0;
    for (auto& t : list) {
        // Sequence children are passed over even when their target matches; only the sequence's
        // own target counts. IsTweening follows the same rule.
        if (t->_finished || t->_inSequence || t->_target != target) continue;
        t->Kill(complete);
        ++n;
    }
    return n;
}

bool Tween::IsTweening(const void* target) {
    for (auto& t : Reg().tweens)
        if (!t->_finished && !t->_inSequence && t->_target == target) return true;
    return false;
}

int Tween::ActiveCount() {
    int n = 0;
    for (auto& t : Reg().tweens)
        if (!t->_finished && !t->_inSequence) ++n;
    return n;
}

void Tween::Install() {
    // Removing the old hook first keeps a repeated Install from advancing tweens twice per frame.
    Uninstall();
    Reg().hookId = FrameLoop::AddHook(FramePhase::Tweens, [] { UpdateAll(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
}

void Tween::Uninstall() {
    // An id of 0 means no hook is installed. Registered tweens stay in the list and simply stop
    // advancing.
    if (Reg().hookId) FrameLoop::RemoveHook(Reg().hookId);
    Reg().hookId = 0;
}

}  // namespace Engine
