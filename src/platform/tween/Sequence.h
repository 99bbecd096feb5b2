#pragma once
// A timeline of tweens: appended one after another, joined to start with the previous one, or
// inserted at a time; intervals and callbacks in between. A tween put in a sequence is driven by
// it alone. Loops of the sequence replay the whole timeline; its own ease is not used.
#include "platform/tween/Tween.h"

namespace Engine {

class Sequence final : public Tween {
public:
    Sequence();

    std::shared_ptr<Sequence> Append(TweenPtr tween);
    std::shared_ptr<Sequence> Join(TweenPtr tween);  // starts with the last appended or joined one
    std::shared_ptr<Sequence> Insert(float atTime, TweenPtr tween);
    std::shared_ptr<Sequence> Prepend(TweenPtr tween);  // shifts everything later
    std::shared_ptr<Sequence> AppendInterval(float seconds);
    std::shared_ptr<Sequence> PrependInterval(float seconds);
    std::shared_ptr<Sequence> AppendCallback(std::function<void()> callback);
    std::shared_ptr<Sequence> InsertCallback(float atTime, std::function<void()> callback);

    size_t ChildCount() const { return _children.size(); }

protected:
    void Render(float from, float position) override;
    bool LinkExpired() const override;

private:
    struct Child {
        float Start = 0.0f;
        TweenPtr Tween;                 // null for a callback
        std::function<void()> Callback;
        float End() const;
    };
    std::shared_ptr<Sequence> Self();
    bool Adopt(const TweenPtr& tween);
    void Place(float start, TweenPtr tween);

    std::vector<Child> _children;  // kept ordered by start
    float _lastStart = 0.0f;  // start of the last appended tween, where Join starts
    bool _firedAtZero = false;
};

}  // namespace Engine
