/*
 * Runs a state machine over clips: Evaluate moves the playing state's clock, and during a fade the
 * incoming one's, raises the clip events passed on the way, checks transitions and writes one pose
 * to the transforms. `_current` and `_next` are indices into `_states`, with -1 for none, and a
 * fade is running while `_next` is set. Callers steer it through parameters, or directly through
 * Play and CrossFade. `_binds` keeps the rest pose of animated transforms, so that channels a clip
 * leaves alone can return to it.
 */
#include "platform/anim/Animator.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <cmath>

namespace Engine {

void Animator::AddState(std::string name, AnimationClip clip, float speed) {
    // Must come before the name is moved from. FindClip searches by this name, which may differ
    // from the state's.
    if (clip.Name.empty()) clip.Name = name;
    _states.push_back({std::move(name), std::move(clip), speed});
    // The first state added becomes the playing one.
    if (_current < 0) _current = 0;
}

void Animator::AddParameter(std::string name, AnimatorParameterType type, float defaultValue) {
    // Adding a name again replaces its type and value.
    _parameters[std::move(name)] = {type, defaultValue};
}

void Animator::AddTransition(AnimatorTransition transition) { _transitions.push_back(std::move(transition)); }

void Animator::Warn(std::string_view what, std::string_view name) const {
    // One warning per kind and name, since a missing name may be asked for every frame.
    std::string key = std::string(what) + ":" + std::string(name);
    if (_warned.count(key)) return;
    Log::Warning("[Animator] {} '{}' does not exist on {}", what, name, gameObject().Name());
    _warned.insert(std::move(key));
}

Animator::Parameter* Animator::FindParameter(std::string_view name, AnimatorParameterType type) {
    auto it = _parameters.find(std::string(name));
    // A wrong type counts as missing, so SetFloat on a Bool parameter warns and changes nothing.
    if (it == _parameters.end() || it->second.Type != type) {
        Warn("Parameter", name);
        return nullptr;
    }
    return &it->second;
}

const Animator::Parameter* Animator::FindParameter(std::string_view name) const {
    // Unlike the lookup used by the setters, this one neither checks the type nor warns.
    auto it = _parameters.find(std::string(name));
    return it == _parameters.end() ? nullptr : &it->second;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (auto* p = FindParameter(name, AnimatorParameterType::Float)) p->Value = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    // All parameter types share one float, so integers are exact only up to 16,777,216 in size.
    if (auto* p = FindParameter(name, AnimatorParameterType::Int)) p->Value = static_cast<float>(value);
}
void Animator::SetBool(std::string_view name, bool value) {
    if (auto* p = FindParameter(name, AnimatorParameterType::Bool)) p->Value = value ? 1.0f : 0.0f;
}
void Animator::SetTrigger(std::string_view name) {
    if (auto* p = FindParameter(name, AnimatorParameterType::Trigger)) p->Value = 1.0f;
}
void Animator::ResetTrigger(std::string_view name) {
    if (auto* p = FindParameter(name, AnimatorParameterType::Trigger)) p->Value = 0.0f;
}
float Animator::GetFloat(std::string_view name) const {
    auto* p = FindParameter(name);
    return p ? p->Value : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
    auto* p = FindParameter(name);
    return p ? static_cast<int>(std::lround(p->Value)) : 0;
}
bool Animator::GetBool(std::string_view name) const {
    auto* p = FindParameter(name);
    return p && p->Value != 0.0f;
}

int Animator::FindState(std::string_view name) const {
    // With duplicate names the first state added wins.
    for (size_t i = 0; i < _states.size(); ++i)
        if (_states[i].Name == name) return static_cast<int>(i);
    return -1;
}

void Animator::BeginState(int state, float duration, float normalizedTime) {
    const float time = normalizedTime * _states[state].Clip.Length;
    // A cut: without a duration, or with nothing playing, the state takes over at once and any
    // running fade is dropped.
    if (duration <= 0.0f || _current < 0) {
        _current = state;
        _currentTime = time;
        _next = -1;
        return;
    }
    if (_next >= 0) {
        // A fade during a fade continues from the state that was fading in.
        _current = _next;
        _currentTime = _nextTime;
    }
    _next = state;
    _nextTime = time;
    _fadeDuration = duration;
    _fadeElapsed = 0.0f;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const int index = FindState(state);
    if (index < 0) return Warn("State", state);
    BeginState(index, 0.0f, normalizedTime);
    // Poses now, so the new state shows without waiting for the next Evaluate. CrossFade leaves
    // posing to that call.
    Pose();
}

void Animator::CrossFade(std::string_view state, float durationSeconds, float normalizedTime) {
    const int index = FindState(state);
    if (index < 0) return Warn("State", state);
    // Only outside a fade; during one, `_current` is the state fading out, and asking for it
    // starts a new fade back to it.
    if (index == _current && _next < 0 && durationSeconds > 0.0f) {
        // Fading into the playing state restarts it from the given time.
        _currentTime = normalizedTime * _states[index].Clip.Length;
        return;
    }
    BeginState(index, durationSeconds, normalizedTime);
}

AnimatorStateInfo Animator::Info(int state, float time) const {
    const auto& s = _states[state];
    const float length = s.Clip.Length;
    // Not wrapped for loops: a 2-second clip at 3 seconds reports 1.5. A clip without length
    // reports 0.
    return {s.Name, length > 0.0f ? time / length : 0.0f, length, s.Clip.Loop};
}

AnimatorStateInfo Animator::GetCurrentState() const {
    if (_current < 0) return {};
    return Info(_current, _currentTime);
}

std::optional<AnimatorStateInfo> Animator::GetNextState() const {
    if (_next < 0) return std::nullopt;
    return Info(_next, _nextTime);
}

float Animator::TransitionWeight() const {
    if (_next < 0) return 0.0f;
    // The incoming state's share: 0.1 seconds into a 0.4-second fade gives 0.25.
    return _fadeDuration > 0.0f ? std::min(_fadeElapsed / _fadeDuration, 1.0f) : 1.0f;
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
    for (auto& s : _states)
        if (s.Clip.Name == name) return &s.Clip;
    return nullptr;
}

std::vector<const AnimationClip*> Animator::Clips() const {
    std::vector<const AnimationClip*> out;
    for (auto& s : _states) out.push_back(&s.Clip);
    return out;
}

void Animator::Advance(int state, float& time, float dt) {
    const auto& clip = _states[state].Clip;
    const float before = time;
    time += dt * _states[state].Speed;
    // The clock has already moved here; standing still or running backwards raises no events.
    if (clip.Events.empty() || time <= before || clip.Length <= 0.0f) return;
    // Copy: a handler may change the animator.
    const auto events = clip.Events;
    const float length = clip.Length;
    for (const auto& e : events) {
        if (!clip.Loop) {
            // The start is excluded and the end included, so an event on a frame boundary fires
            // once. An event at 0 does not fire when play starts from 0.
            if (before < e.Time && e.Time <= time) AnimationEventRaised.Invoke(e.Name);
            continue;
        }
        // Each pass of the event's time within (before, time].
        const double first = std::floor((before - e.Time) / length) + 1.0;
        // With length 2, an event at 0.5 and time going from 1.9 to 4.6, `first` is floor(0.7) + 1
        // = 1. The event fires at 2.5 and 4.5, and stops at 6.5, so a long frame loses no pass.
        for (double k = first; e.Time + k * length <= time; k += 1.0) AnimationEventRaised.Invoke(e.Name);
    }
}

bool Animator::Holds(const AnimatorTransition& t) const {
    // Normalized time keeps growing over loops, so an exit time of 0.75 stays met after the first
    // pass reaches it.
    if (t.HasExitTime && GetCurrentState().NormalizedTime < t.ExitTime) return false;
    // Every condition must hold; a transition without conditions passes on exit time alone.
    for (const auto& c : t.Conditions) {
        const Parameter* p = FindParameter(c.Parameter);
        if (!p) {
            Warn("Parameter", c.Parameter);
            return false;
        }
        bool ok = false;
        switch (c.Test) {
            case AnimatorCondition::Mode::If: ok = p->Value != 0.0f; break;
            case AnimatorCondition::Mode::IfNot: ok = p->Value == 0.0f; break;
            case AnimatorCondition::Mode::Greater: ok = p->Value > c.Threshold; break;
            case AnimatorCondition::Mode::Less: ok = p->Value < c.Threshold; break;
            case AnimatorCondition::Mode::Equals: ok = p->Value == c.Threshold; break;
            case AnimatorCondition::Mode::NotEqual: ok = p->Value != c.Threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Consume(const AnimatorTransition& t) {
    for (const auto& c : t.Conditions) {
        auto it = _parameters.find(c.Parameter);
        // Only triggers are reset; other parameters keep their values.
        if (it != _parameters.end() && it->second.Type == AnimatorParameterType::Trigger) it->second.Value = 0.0f;
    }
}

void Animator::CheckTransitions() {
    // No transition is looked for during a fade, so triggers set meanwhile wait until it ends.
    if (_current < 0 || _next >= 0) return;
    const std::string& current = _states[_current].Name;
    // Transitions from any state first, then those of the playing state, each in the order added.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : _transitions) {
            const bool fromAny = t.From.empty();
            if (pass == 0 ? !fromAny : (fromAny || t.From != current)) continue;
            // Otherwise a condition that stays true would restart the playing state on each check.
            if (fromAny && t.To == current) continue;
            if (!Holds(t)) continue;
            const int to = FindState(t.To);
            if (to < 0) {
                Warn("State", t.To);
                continue;
            }
            // Triggers are spent only once the target is known to exist, and at most one
            // transition starts per call.
            Consume(t);
            BeginState(to, t.Duration, 0.0f);
            return;
        }
    }
}

Animator::Bind& Animator::BindOf(Transform& t) {
    auto it = _binds.find(&t);
    // The rest pose is taken at the first request, which Pose makes before applying anything to
    // that transform.
    if (it == _binds.end()) it = _binds.emplace(&t, Bind{t.LocalPosition(), t.LocalRotation(), t.LocalScale()}).first;
    return it->second;
}

void Animator::Pose() {
    if (_current < 0) return;
    AnimationPose a(transform());
    const auto& cur = _states[_current].Clip;
    if (cur.Sample) cur.Sample(a, cur.ClipTime(_currentTime));
    if (_next < 0) {
        // Channels an earlier clip animated and this one leaves alone go back to their rest pose.
        for (auto& target : a.Targets()) BindOf(*target.Where).Animated |= target.Channels;
        for (auto& [where, bind] : _binds) {
            const auto* target = a.Find(*where);
            // Example: Animated is 3 (position and rotation) and the clip drives rotation, 2, so 1
            // is left and position is restored. Computed before the writes below, which may grow
            // the target list and invalidate `target`.
            const uint8_t rest = bind.Animated & ~(target ? target->Channels : 0);
            if (rest & AnimationPose::Position) a.SetLocalPosition(*where, bind.Position);
            if (rest & AnimationPose::Rotation) a.SetLocalRotation(*where, bind.Rotation);
            if (rest & AnimationPose::Scale) a.SetLocalScale(*where, bind.Scale);
        }
        a.Apply();
        return;
    }
    // While fading, a channel that neither clip drives is left as it is; the branch above restores
    // it after the fade.
    AnimationPose b(transform());
    const auto& nxt = _states[_next].Clip;
    if (nxt.Sample) nxt.Sample(b, nxt.ClipTime(_nextTime));
    const float w = TransitionWeight();
    AnimationPose out(transform());
    auto blend = [&](const AnimationPose::Target* ta, const AnimationPose::Target* tb, Transform& where) {
        Bind& bind = BindOf(where);
        const uint8_t channels = (ta ? ta->Channels : 0) | (tb ? tb->Channels : 0);
        bind.Animated |= channels;
        auto has = [](const AnimationPose::Target* t, uint8_t c) { return t && (t->Channels & c); };
        if (channels & AnimationPose::Position) {
            // A side that does not drive the channel contributes the rest value: height 2 fading
            // towards a rest of 0 at weight 0.25 gives 1.5.
            const glm::vec3 pa = has(ta, AnimationPose::Position) ? ta->LocalPosition : bind.Position;
            const glm::vec3 pb = has(tb, AnimationPose::Position) ? tb->LocalPosition : bind.Position;
            out.SetLocalPosition(where, glm::mix(pa, pb, w));
        }
        if (channels & AnimationPose::Rotation) {
            const glm::quat ra = has(ta, AnimationPose::Rotation) ? ta->LocalRotation : bind.Rotation;
            const glm::quat rb = has(tb, AnimationPose::Rotation) ? tb->LocalRotation : bind.Rotation;
            out.SetLocalRotation(where, glm::slerp(ra, rb, w));
        }
        if (channels & AnimationPose::Scale) {
            const glm::vec3 sa = has(ta, AnimationPose::Scale) ? ta->LocalScale : bind.Scale;
            const glm::vec3 sb = has(tb, AnimationPose::Scale) ? tb->LocalScale : bind.Scale;
            out.SetLocalScale(where, glm::mix(sa, sb, w));
        }
    };
    for (auto& ta : a.Targets()) blend(&ta, b.Find(*ta.Where), *ta.Where);
    // Only transforms missing from the first pose, so shared ones are blended once.
    for (auto& tb : b.Targets())
        if (!a.Find(*tb.Where)) blend(nullptr, &tb, *tb.Where);
    out.Apply();
}

void Animator::Evaluate(float dt) {
    if (_current < 0) return;
    // Speed scales fades as well as clips: at 2, a 0.5-second fade takes 0.25 seconds.
    dt *= Speed;
    Advance(_current, _currentTime, dt);
    if (_next >= 0) {
        Advance(_next, _nextTime, dt);
        _fadeElapsed += dt;
        if (_fadeElapsed >= _fadeDuration) {
            _current = _next;
            // The incoming clock carries over, so the clip plays on instead of restarting.
            _currentTime = _nextTime;
            _next = -1;
        }
    }
    // Checked after the clocks move, so exit times see the new time, and before posing, so a
    // transition without duration shows in this frame.
    CheckTransitions();
    Pose();
}

void Animator::Update() { Evaluate(UseUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

}  // namespace Engine
