/*
 * Builds a timeline of child tweens and callbacks and plays it as a single tween. The building
 * methods adopt a tween, place it by start time and stretch _duration to cover it, and the next
 * Append starts at that _duration. During playback the base class turns time into a from/position
 * pair within one cycle, and Render passes it on to the children through their own SetTime.
 * Adopted children are no longer advanced by the frame update, so Render is what moves them.
 */
#include "platform/tween/Sequence.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Engine {

Sequence::Sequence() = default;

// Covers the child's delay and all its loops, with an endless tween counted as one loop. A
// callback takes no time, so it ends where it starts.
float Sequence::Child::End() const { return Tween ? Start + Tween->Delay() + Tween->Duration() : Start; }

std::shared_ptr<Sequence> Sequence::Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

bool Sequence::Adopt(const TweenPtr& tween) {
    if (!tween || tween.get() == this) return false;
    if (tween->_inSequence || !tween->IsActive()) {
        Log::Warning("[Sequence] A tween already in a sequence or finished was not added");
        return false;
    }
    if (tween->IsInfinite()) Log::Warning("[Sequence] A tween looping for ever plays one loop inside a sequence");
    // From here on Tween::Advance ignores the tween and UpdateAll drops it from the registry,
    // leaving the sequence's own pointer to keep it alive.
    tween->_inSequence = true;
    return true;
}

void Sequence::Place(float start, TweenPtr tween) {
    Child child;
    child.Start = start;
    child.Tween = std::move(tween);
    // upper_bound puts a child after those with an equal start, so ties play in the order they
    // were added.
    auto at = std::upper_bound(_children.begin(), _children.end(), start,
                               [](float s, const Child& c) { return s < c.Start; });
    _children.insert(at, std::move(child));
    for (auto& c : _children) _duration = std::max(_duration, c.End());
}

std::shared_ptr<Sequence> Sequence::Append(TweenPtr tween) {
    if (Adopt(tween)) {
        // Join reads this later. After appending 1 s and 2 s tweens it is 1 and _duration is 3;
        // joining a 3 s tween then runs it from 1 to 4.
        _lastStart = _duration;
        Place(_duration, std::move(tween));
    }
    return Self();
}

std::shared_ptr<Sequence> Sequence::Join(TweenPtr tween) {
    if (Adopt(tween)) Place(_lastStart, std::move(tween));
    return Self();
}

std::shared_ptr<Sequence> Sequence::Insert(float atTime, TweenPtr tween) {
    if (Adopt(tween)) Place(std::max(0.0f, atTime), std::move(tween));
    return Self();
}

std::shared_ptr<Sequence> Sequence::Prepend(TweenPtr tween) {
    if (!Adopt(tween)) return Self();
    // Must be read before the tween is moved into Place.
    const float shift = tween->Delay() + tween->Duration();
    for (auto& c : _children) c.Start += shift;
    _duration += shift;
    _lastStart += shift;
    Place(0.0f, std::move(tween));
    return Self();
}

std::shared_ptr<Sequence> Sequence::AppendInterval(float seconds) {
    // Adds no child: the gap exists only because the next Append starts at the longer _duration.
    _duration += std::max(0.0f, seconds);
    return Self();
}

std::shared_ptr<Sequence> Sequence::PrependInterval(float seconds) {
    const float shift = std::max(0.0f, seconds);
    for (auto& c : _children) c.Start += shift;
    _duration += shift;
    _lastStart += shift;
    return Self();
}

std::shared_ptr<Sequence> Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(_duration, std::move(callback));
}

std::shared_ptr<Sequence> Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    Child child;
    child.Start = std::max(0.0f, atTime);
    child.Callback = std::move(callback);
    auto at = std::upper_bound(_children.begin(), _children.end(), child.Start,
                               [](float s, const Child& c) { return s < c.Start; });
    _children.insert(at, std::move(child));
    _duration = std::max(_duration, _children.back().End());
    for (auto& c : _children) _duration = std::max(_duration, c.End());
    return Self();
}

bool Sequence::LinkExpired() const {
    // One expired child link ends the whole sequence, not just that child.
    if (Tween::LinkExpired()) return true;
    for (auto& c : _children)
        if (c.Tween && c.Tween->LinkExpired()) return true;
    return false;
}

void Sequence::Render(float from, float position) {
    // A callback may drop the last outside reference to this sequence, so it is held until Render
    // returns.
    auto keep = shared_from_this();
    if (position >= from) {
        for (size_t i = 0; i < _children.size(); ++i) {
            Child& c = _children[i];
            if (c.Start > position) break;
            if (!c.Tween) {
                const bool atZero = c.Start == 0.0f && from == 0.0f && !_firedAtZero;
                // Fires for starts after from and up to position, so stepping 0.4 to 0.6 and on to
                // 0.8 fires a callback at 0.6 once. One at 0 can never be after from, hence the
                // flag.
                if (c.Start > from || atZero) {
                    if (c.Start == 0.0f) _firedAtZero = true;
                    if (c.Callback) c.Callback();
                    if (!IsActive()) return;
                }
                continue;
            }
            if (c.End() < from) continue;
            if (c.Tween->LinkExpired()) {
                Finish(false);
                return;
            }
            // Clamped to the child's end so that a large step still lands it exactly on its final
            // value.
            c.Tween->SetTime(std::min(position - c.Start, c.Tween->Delay() + c.Tween->Duration()));
            if (!IsActive()) return;
        }
    } else {
        // Rewinds last to first, so where children change the same value the earliest one has the
        // final say. Callbacks don't fire backwards.
        for (size_t i = _children.size(); i-- > 0;) {
            Child& c = _children[i];
            if (!c.Tween || c.Start > from || c.End() < position) continue;
            if (c.Tween->LinkExpired()) {
                Finish(false);
                return;
            }
            c.Tween->SetTime(std::max(0.0f, position - c.Start));
            if (!IsActive()) return;
        }
        // Lets a callback at 0 fire again on the next pass.
        if (position <= 0.0f) _firedAtZero = false;
    }
}

}  // namespace Engine
