#pragma once
// Plays named states whose procedural clips pose the object's transforms. Parameters (trigger,
// bool, float, int) drive the transitions; CrossFade and Play switch states from code. During a
// cross-fade both clips run and their poses are blended by the fade's progress.
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorTransition.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorStateInfo {
    std::string Name;
    float NormalizedTime = 0.0f;  // whole loops in the integer part
    float Length = 0.0f;
    bool Loop = false;
    bool IsName(std::string_view name) const { return Name == name; }
};

class Animator : public Component {
public:
    float Speed = 1.0f;
    bool UseUnscaledTime = false;

    // The first state added is the one the animator starts in.
    void AddState(std::string name, AnimationClip clip, float speed = 1.0f);
    void AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0.0f);
    void AddTransition(AnimatorTransition transition);

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    // An unknown state name is logged once and ignored.
    void Play(std::string_view state, float normalizedTime = 0.0f);
    void CrossFade(std::string_view state, float durationSeconds, float normalizedTime = 0.0f);

    AnimatorStateInfo GetCurrentState() const;
    std::optional<AnimatorStateInfo> GetNextState() const;
    bool IsInTransition() const { return _next >= 0; }
    float TransitionWeight() const;  // weight of the next state, 0..1
    const AnimationClip* FindClip(std::string_view name) const;
    std::vector<const AnimationClip*> Clips() const;

    // The name of each clip event as its time is passed.
    Event<const std::string&> AnimationEventRaised;

    // Advances by dt seconds (before Speed) and poses the transforms; Update calls it.
    void Evaluate(float dt);

protected:
    void Update() override;

private:
    struct State {
        std::string Name;
        AnimationClip Clip;
        float Speed;
    };
    struct Parameter {
        AnimatorParameterType Type;
        float Value;
    };
    struct Bind {
        glm::vec3 Position;
        glm::quat Rotation;
        glm::vec3 Scale;
        uint8_t Animated = 0;  // channels some clip has set; the others are never touched
    };
    int FindState(std::string_view name) const;
    Parameter* FindParameter(std::string_view name, AnimatorParameterType type);
    const Parameter* FindParameter(std::string_view name) const;
    void Warn(std::string_view what, std::string_view name) const;
    void Advance(int state, float& time, float dt);
    bool Holds(const AnimatorTransition& t) const;
    void Consume(const AnimatorTransition& t);
    void CheckTransitions();
    void BeginState(int state, float duration, float normalizedTime);
    AnimatorStateInfo Info(int state, float time) const;
    void Pose();
    Bind& BindOf(Transform& t);

    std::vector<State> _states;
    std::vector<AnimatorTransition> _transitions;
    std::unordered_map<std::string, Parameter> _parameters;
    std::unordered_map<Transform*, Bind> _binds;
    int _current = -1;
    float _currentTime = 0.0f;
    int _next = -1;
    float _nextTime = 0.0f;
    float _fadeDuration = 0.0f;
    float _fadeElapsed = 0.0f;
    mutable std::set<std::string, std::less<>> _warned;
};

}  // namespace Engine
