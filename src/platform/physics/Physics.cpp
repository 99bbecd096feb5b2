#include "platform/physics/Physics.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BroadPhase.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ICollisionListener.h"
#include "platform/physics/ITriggerListener.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {
namespace {

enum class PairKind : uint8_t { Trigger, Contact };
enum class Phase : uint8_t { Enter, Stay, Exit };

struct Pair {
    uint64_t Key;
    Collider* A;  // the collider with the lower instance id
    Collider* B;
    PairKind Kind;
    bool Delivered;  // the enter callback has gone out
    ShapeContact Contact;  // normal points from B toward A
};

struct Entry {
    Collider* C;
    Rigidbody* Body;
    // The collider's kept shape, or the step's own copy once the step moves it (its body is
    // pushed) or something asks the collider for a newer one while the step still reads this.
    const ColliderShape* Shape;
    int32_t Own;  // index of that copy, or -1
    // Read once per step for the pair search, which asks them of every nearby pair.
    const GameObject* Owner;
    int32_t Id;
    bool Trigger;
    bool Dynamic;
    // The box of Shape, kept beside the rest so that the search reads one list (moved with it).
    glm::vec3 Min, Max;
};

// Enter, stay or exit of one pair, as the step hands them out.
struct PairEvent {
    Pair P;
    Phase Ph;
    Handle<Collider> A, B;  // a callback may destroy either
};

struct Pose {
    glm::vec3 p;
    glm::quat q;
};

struct PhysicsState {
    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    std::vector<Pair> pairs;  // sorted by key
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    bool groundEnabled = true;
    float groundHeight = 0.0f;
    int hookId = 0;
    // Scratch, reused every step.
    std::vector<Entry> entries;
    std::vector<ColliderShape> ownShapes;  // room for one per entry, so none moves
    BroadPhase broad;  // its order is kept from step to step
    std::vector<Pair> nextPairs;
    std::vector<PairEvent> events;
    std::vector<Rigidbody*> dynamic;
    std::vector<int> depths;
    std::vector<Pose> poses;
    std::vector<std::pair<Rigidbody*, uint32_t>> solidOfBodies;  // (body, entry) of solid colliders
    // The colliders as the last search of pairs read them. While none has moved, changed its
    // shape, kind or body, none has come or gone and no body is pushed, that search's pairs are
    // this step's too: the second step of a frame mostly finds the world as the first left it.
    bool searchedValid = false;
    bool shapesChanged = false;  // a kept shape was worked out again since the last search
    bool stepUnderWay = false;
};

PhysicsState& S() {
    // Never destroyed: a scene kept in another static may be torn down after this one at exit,
    // and its colliders and bodies still unregister then.
    static PhysicsState& state = *new PhysicsState;
    return state;
}

uint64_t PairKey(const Collider& a, const Collider& b) {
    auto ia = static_cast<uint32_t>(a.GetInstanceID()), ib = static_cast<uint32_t>(b.GetInstanceID());
    if (ia > ib) std::swap(ia, ib);
    return (static_cast<uint64_t>(ia) << 32) | ib;
}

bool Passes(const Collider& c, uint32_t layerMask, QueryTriggers triggers) {
    if (triggers == QueryTriggers::Ignore && c.IsTrigger) return false;
    return (Physics::LayerBit(c.Layer()) & layerMask) != 0;
}

template <class Listener>
const std::vector<std::pair<Component*, Listener*>>& ListenersOf(const Collider& c);
template <>
const std::vector<std::pair<Component*, ITriggerListener*>>& ListenersOf(const Collider& c) {
    return c.HeardBy().triggers;
}
template <>
const std::vector<std::pair<Component*, ICollisionListener*>>& ListenersOf(const Collider& c) {
    return c.HeardBy().contacts;
}

template <class Listener, class F>
void Notify(Collider& self, F&& call) {
    // Listeners on the collider's object, then on its body's object. Held weakly: a callback may
    // destroy the others (or change the kept list). Few colliders have more than a handful.
    const auto& heard = ListenersOf<Listener>(self);
    if (heard.empty()) return;  // most colliders have nobody listening for one of the two kinds
    constexpr size_t kInline = 8;
    struct Heard {
        Handle<Component> component;
        Listener* listener = nullptr;
    };
    Heard first[kInline];
    size_t count = 0;
    std::vector<Heard> more;
    for (const auto& [component, listener] : heard) {
        if (count < kInline) first[count++] = {component, listener};
        else more.push_back({component, listener});
    }
    auto tell = [&](const Heard& h) {
        Component* c = h.component.Get();
        if (c && c->IsActiveAndEnabled()) call(*h.listener);
    };
    for (size_t i = 0; i < count; ++i) tell(first[i]);
    for (auto& h : more) tell(h);
}

glm::vec3 BodyVelocity(Collider& c) {
    Rigidbody* rb = c.AttachedRigidbody();
    return rb ? rb->Velocity : glm::vec3(0.0f);
}

void Deliver(const Pair& p, Phase phase, bool toA, bool toB) {
    if (p.Kind == PairKind::Trigger) {
        auto send = [phase](Collider& self, Collider& other) {
            Notify<ITriggerListener>(self, [&](ITriggerListener& l) {
                if (phase == Phase::Enter) l.OnTriggerEnter(other);
                else if (phase == Phase::Stay) l.OnTriggerStay(other);
                else l.OnTriggerExit(other);
            });
        };
        if (toA) send(*p.A, *p.B);
        if (toB) send(*p.B, *p.A);
        return;
    }
    const glm::vec3 rel = BodyVelocity(*p.A) - BodyVelocity(*p.B);
    auto send = [phase](Collider& self, const Collision& c) {
        Notify<ICollisionListener>(self, [&](ICollisionListener& l) {
            if (phase == Phase::Enter) l.OnCollisionEnter(c);
            else if (phase == Phase::Stay) l.OnCollisionStay(c);
            else l.OnCollisionExit(c);
        });
    };
    if (toA) send(*p.A, Collision{p.B, p.Contact.Point, p.Contact.Normal, rel});
    if (toB) send(*p.B, Collision{p.A, p.Contact.Point, -p.Contact.Normal, -rel});
}

auto FindPair(std::vector<Pair>& pairs, uint64_t key) {
    auto it = std::lower_bound(pairs.begin(), pairs.end(), key, [](const Pair& p, uint64_t k) { return p.Key < k; });
    return it != pairs.end() && it->Key == key ? it : pairs.end();
}

int Depth(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.Parent(); p; p = p->Parent()) ++d;
    return d;
}

ColliderShape& OwnShape(PhysicsState& s, Entry& e) {
    if (e.Own < 0) {
        e.Own = static_cast<int32_t>(s.ownShapes.size());
        s.ownShapes.push_back(*e.Shape);
        e.Shape = &s.ownShapes.back();
    }
    return s.ownShapes[e.Own];
}

void MoveBody(Rigidbody& rb, const glm::vec3& delta, PhysicsState& s) {
    rb.transform().SetPosition(rb.transform().Position() + delta);
    for (auto& e : s.entries) {
        if (e.Body != &rb) continue;
        ColliderShape& shape = OwnShape(s, e);
        shape.A += delta;
        shape.B += delta;
        shape.Center += delta;
        shape.Min += delta;
        shape.Max += delta;
        e.Min = shape.Min;
        e.Max = shape.Max;
    }
}

void IntegrateBodies(PhysicsState& s, float dt) {
    std::vector<Rigidbody*>& dynamic = s.dynamic;
    dynamic.clear();
    for (Rigidbody* rb : s.bodies)
        if (rb->IsDynamic()) dynamic.push_back(rb);
        else rb->Integrate(dt, s.gravity);
    // Parents before children, so a child body's world pose is written after its parent moved:
    // by depth, bodies of one depth in the order they came (a stable insertion sort, as the list
    // is short and mostly of one depth; a library stable sort takes a buffer every step).
    std::vector<int>& depths = s.depths;
    depths.clear();
    for (Rigidbody* rb : dynamic) depths.push_back(Depth(rb->transform()));
    for (size_t i = 1; i < dynamic.size(); ++i) {
        Rigidbody* const body = dynamic[i];
        const int depth = depths[i];
        size_t j = i;
        for (; j > 0 && depths[j - 1] > depth; --j) {
            dynamic[j] = dynamic[j - 1];
            depths[j] = depths[j - 1];
        }
        dynamic[j] = body;
        depths[j] = depth;
    }
    std::vector<Pose>& poses = s.poses;
    poses.clear();
    for (Rigidbody* rb : dynamic) poses.push_back({rb->transform().Position(), rb->transform().Rotation()});
    for (size_t i = 0; i < dynamic.size(); ++i) {
        Rigidbody& rb = *dynamic[i];
        rb.Integrate(dt, s.gravity);
        const glm::vec3 w = rb.AngularVelocity;
        glm::quat q = poses[i].q;
        q = glm::normalize(q + glm::quat(0.0f, w.x, w.y, w.z) * q * (0.5f * dt));
        rb.transform().SetPositionAndRotation(poses[i].p + rb.Velocity * dt, q);
    }
}

void GroundBodies(PhysicsState& s, float dt) {
    // Only bodies the step integrated meet the ground (they are in s.dynamic, in another order).
    if (!s.groundEnabled || s.dynamic.empty()) return;
    const float g = glm::length(s.gravity);
    // The solid entries of each body, in list order: one sort instead of a walk over every
    // entry for every body. A body's grounding moves only its own entries.
    auto& solid = s.solidOfBodies;
    solid.clear();
    for (uint32_t i = 0; i < s.entries.size(); ++i)
        if (s.entries[i].Body && !s.entries[i].Trigger) solid.push_back({s.entries[i].Body, i});
    auto byBody = [](const std::pair<Rigidbody*, uint32_t>& a, const std::pair<Rigidbody*, uint32_t>& b) {
        return a.first != b.first ? std::less<Rigidbody*>()(a.first, b.first) : a.second < b.second;
    };
    std::sort(solid.begin(), solid.end(), byBody);
    for (Rigidbody* rb : s.bodies) {
        if (!rb->IsDynamic()) continue;
        float minY = std::numeric_limits<float>::max();
        glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
        bool any = false;
        auto it = std::lower_bound(solid.begin(), solid.end(), std::pair<Rigidbody*, uint32_t>{rb, 0u}, byBody);
        for (; it != solid.end() && it->first == rb; ++it) {
            const Entry& e = s.entries[it->second];
            minY = std::min(minY, e.Shape->Min.y);
            lo = glm::min(lo, e.Shape->Min);
            hi = glm::max(hi, e.Shape->Max);
            any = true;
        }
        if (any) rb->SetInertiaRadius(std::max(0.05f, glm::length(hi - lo) * 0.5f));
        else minY = rb->Position().y;
        if (minY >= s.groundHeight) continue;
        MoveBody(*rb, glm::vec3(0.0f, s.groundHeight - minY, 0.0f), s);
        glm::vec3& v = rb->Velocity;
        if (v.y < 0.0f) {
            v.y = -v.y * rb->Bounciness;
            // Too slow to leave the ground again within a step: it rests.
            if (v.y < g * dt * 2.0f) v.y = 0.0f;
        }
        glm::vec2 flat(v.x, v.z);
        const float speed = glm::length(flat), slow = rb->Friction * g * dt;
        flat = speed > slow ? flat * ((speed - slow) / speed) : glm::vec2(0.0f);
        v.x = flat.x;
        v.z = flat.y;
        rb->AngularVelocity *= std::max(0.0f, 1.0f - rb->Friction * dt * 2.0f);
    }
}

void Resolve(Pair& p, Rigidbody* ra, Rigidbody* rb, PhysicsState& s) {
    const float ia = ra ? ra->InverseMass() : 0.0f, ib = rb ? rb->InverseMass() : 0.0f;
    const float sum = ia + ib;
    if (sum <= 0.0f) return;
    const glm::vec3 n = p.Contact.Normal;
    if (ia > 0.0f) MoveBody(*ra, n * (p.Contact.Depth * ia / sum), s);
    if (ib > 0.0f) MoveBody(*rb, -n * (p.Contact.Depth * ib / sum), s);
    const glm::vec3 va = ra ? ra->Velocity : glm::vec3(0.0f), vb = rb ? rb->Velocity : glm::vec3(0.0f);
    const glm::vec3 rel = va - vb;
    const float vn = glm::dot(rel, n);
    if (vn >= 0.0f) return;
    float e = 0.0f;
    int count = 0;
    for (Rigidbody* body : {ra, rb})
        if (body && body->IsDynamic()) {
            e += body->Bounciness;
            ++count;
        }
    e = count ? e / static_cast<float>(count) : 0.0f;
    const float j = -(1.0f + e) * vn / sum;
    glm::vec3 impulse = n * j;
    const glm::vec3 vt = rel - n * vn;
    const float vtLen = glm::length(vt);
    if (vtLen > 1e-5f) {
        const float mu = std::max(ra ? ra->Friction : 0.0f, rb ? rb->Friction : 0.0f);
        impulse -= vt / vtLen * std::min(vtLen / sum, mu * j);
    }
    if (ia > 0.0f) ra->Velocity += impulse * ia;
    if (ib > 0.0f) rb->Velocity -= impulse * ib;
}

void FindPairs(PhysicsState& s) {
    s.nextPairs.clear();
    // Entries by the low end of their box along x, ties by their place in the list. Nothing below
    // adds or removes entries (a pushed body only moves its own), so the list is walked in place.
    std::span<Entry> entries(s.entries);
    s.broad.Sort(std::span<const Entry>(entries));
    auto skip = [entries](uint32_t a, uint32_t b) {
        const Entry& ea = entries[a];
        const Entry& eb = entries[b];
        if (ea.Owner == eb.Owner) return true;
        if (ea.Body && ea.Body == eb.Body) return true;
        return !ea.Trigger && !eb.Trigger && !ea.Dynamic && !eb.Dynamic;  // two solids standing still
    };
    s.broad.Sweep(entries, skip, [&s, entries](uint32_t a, uint32_t b) {
        Entry& ea = entries[a];
        Entry& eb = entries[b];
        const bool trigger = ea.Trigger || eb.Trigger;
        const bool aFirst = ea.Id < eb.Id;
        Entry& first = aFirst ? ea : eb;
        Entry& second = aFirst ? eb : ea;
        if (trigger) {
            // A trigger hears that the two touch, not where: most pairs are of this kind.
            if (ColliderShape::Touch(*first.Shape, *second.Shape))
                s.nextPairs.push_back({PairKey(*first.C, *second.C), first.C, second.C, PairKind::Trigger, false, {}});
            return;
        }
        auto contact = ColliderShape::Intersect(*first.Shape, *second.Shape);
        if (!contact) return;
        Pair p{PairKey(*first.C, *second.C), first.C, second.C, PairKind::Contact, false, *contact};
        // A push moves the body's entries, which the pairs still to come read where they now are.
        Resolve(p, first.Body, second.Body, s);
        s.nextPairs.push_back(p);
    });
    std::sort(s.nextPairs.begin(), s.nextPairs.end(), [](const Pair& a, const Pair& b) { return a.Key < b.Key; });
}

template <class Shape>
int Overlap(const Shape& query, std::span<Collider*> results, std::vector<Collider*>* all, uint32_t layerMask,
            QueryTriggers triggers) {
    int written = 0;
    for (Collider* c : S().colliders) {
        if (!Passes(*c, layerMask, triggers)) continue;
        const ColliderShape& shape = c->Shape();
        if (!shape.BoundsOverlap(query) || !ColliderShape::Intersect(query, shape)) continue;
        if (all) {
            all->push_back(c);
        } else {
            if (written >= static_cast<int>(results.size())) break;
            results[written] = c;
        }
        ++written;
    }
    return written;
}

}  // namespace

void Physics::Install() {
    auto& s = S();
    if (s.hookId) FrameLoop::RemoveHook(s.hookId);
    s.hookId = FrameLoop::AddHook(FramePhase::FixedStep, [] { Step(Time::FixedDeltaTime()); });
}

void Physics::Uninstall() {
    auto& s = S();
    if (s.hookId) FrameLoop::RemoveHook(s.hookId);
    s.hookId = 0;
}

void Physics::Reset() {
    auto& s = S();
    s.pairs.clear();
    s.searchedValid = false;
    s.gravity = {0.0f, -9.81f, 0.0f};
    s.groundEnabled = true;
    s.groundHeight = 0.0f;
}

glm::vec3 Physics::Gravity() { return S().gravity; }
void Physics::SetGravity(const glm::vec3& gravity) { S().gravity = gravity; }
void Physics::SetGroundPlane(bool enabled, float height) {
    S().groundEnabled = enabled;
    S().groundHeight = height;
}
size_t Physics::ColliderCount() { return S().colliders.size(); }
size_t Physics::BodyCount() { return S().bodies.size(); }

void Physics::Step(float dt) {
    auto& s = S();
    if (dt <= 0.0f) return;
    // From now on every kept shape worked out again is heard of, between steps too, so that a
    // step can tell whether the last search still holds.
    _stepReadsShapes = true;
    IntegrateBodies(s, dt);
    // Last step's entries, in the order of the colliders, which stay as they were unless one came or went.
    const size_t before = s.entries.size();
    bool unchanged = s.searchedValid && !s.shapesChanged && s.dynamic.empty() && before == s.colliders.size();
    s.ownShapes.clear();
    s.ownShapes.reserve(s.colliders.size());
    s.entries.resize(s.colliders.size());
    for (size_t i = 0; i < s.colliders.size(); ++i) {
        Collider* c = s.colliders[i];
        Rigidbody* body = c->AttachedRigidbody();
        const ColliderShape& shape = c->Shape();
        Entry& e = s.entries[i];
        // A trigger turned solid (or back) is the one change of a collider nothing tells of.
        if (unchanged && e.Trigger != c->IsTrigger) unchanged = false;
        e = {c, body, &shape, -1, &c->gameObject(), c->GetInstanceID(), c->IsTrigger, body && body->IsDynamic(),
             shape.Min, shape.Max};
    }
    // Without a moving body the search pushes nothing and finds only triggers touching, which
    // their shapes alone decide; no collider came, went or changed body since (each of those
    // starts the search over), and none of their shapes was worked out again.
    if (unchanged && !s.shapesChanged) {
        s.nextPairs.assign(s.pairs.begin(), s.pairs.end());
        for (Pair& p : s.nextPairs) p.Delivered = false;
    } else {
        s.stepUnderWay = true;
        GroundBodies(s, dt);
        FindPairs(s);
        s.stepUnderWay = false;
        s.searchedValid = s.dynamic.empty();
        s.shapesChanged = false;
    }

    // Compare with the last step: enter, stay and exit in key order. A callback may step the
    // physics again (a test's listener does): the list is taken out for the walk.
    std::vector<PairEvent> events = std::move(s.events);
    events.clear();
    size_t i = 0, j = 0;
    while (i < s.pairs.size() || j < s.nextPairs.size()) {
        if (j >= s.nextPairs.size() || (i < s.pairs.size() && s.pairs[i].Key < s.nextPairs[j].Key)) {
            events.push_back({s.pairs[i], Phase::Exit, s.pairs[i].A, s.pairs[i].B});
            ++i;
        } else if (i >= s.pairs.size() || s.nextPairs[j].Key < s.pairs[i].Key) {
            events.push_back({s.nextPairs[j], Phase::Enter, s.nextPairs[j].A, s.nextPairs[j].B});
            ++j;
        } else {
            // A pair that turned from trigger to contact (or back) starts over.
            if (s.pairs[i].Kind != s.nextPairs[j].Kind) {
                events.push_back({s.pairs[i], Phase::Exit, s.pairs[i].A, s.pairs[i].B});
                events.push_back({s.nextPairs[j], Phase::Enter, s.nextPairs[j].A, s.nextPairs[j].B});
            } else {
                s.nextPairs[j].Delivered = s.pairs[i].Delivered;
                events.push_back({s.nextPairs[j], s.pairs[i].Delivered ? Phase::Stay : Phase::Enter, s.nextPairs[j].A,
                                  s.nextPairs[j].B});
            }
            ++i;
            ++j;
        }
    }
    s.pairs.swap(s.nextPairs);
    struct KeepList {
        std::vector<PairEvent>& list;
        PhysicsState& state;
        ~KeepList() {
            list.clear();  // let go of the handles now
            if (state.events.capacity() < list.capacity()) state.events = std::move(list);
        }
    } keep{events, s};
    for (auto& e : events) {
        if (!e.A || !e.B) continue;
        if (e.Ph == Phase::Exit) {
            if (e.P.Delivered && e.P.A->IsRegistered() && e.P.B->IsRegistered()) Deliver(e.P, Phase::Exit, true, true);
            continue;
        }
        auto it = FindPair(s.pairs, e.P.Key);
        if (it == s.pairs.end() || it->Kind != e.P.Kind) continue;  // gone during an earlier callback
        if (e.Ph == Phase::Enter) it->Delivered = true;
        Deliver(e.P, e.Ph, true, true);
    }
}

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                           uint32_t layerMask, QueryTriggers triggers) {
    const float len = glm::length(direction);
    if (!(len > 1e-6f) || !(maxDistance > 0.0f)) return std::nullopt;
    const glm::vec3 dir = direction / len;
    std::optional<RaycastHit> best;
    float limit = maxDistance;
    for (Collider* c : S().colliders) {
        if (!Passes(*c, layerMask, triggers)) continue;
        const ColliderShape& shape = c->Shape();
        glm::vec3 normal;
        if (auto t = shape.Raycast(origin, dir, limit, normal)) {
            limit = *t;
            best = RaycastHit{c, origin + dir * *t, normal, *t};
        }
    }
    return best;
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                                              QueryTriggers triggers) {
    std::vector<Collider*> out;
    Overlap(ColliderShape::Capsule(center, center, std::abs(radius)), {}, &out, layerMask, triggers);
    return out;
}

std::vector<Collider*> Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                           const glm::quat& rotation, uint32_t layerMask, QueryTriggers triggers) {
    std::vector<Collider*> out;
    Overlap(ColliderShape::Box(center, glm::mat3_cast(glm::normalize(rotation)), glm::abs(halfExtents)), {}, &out,
            layerMask, triggers);
    return out;
}

int Physics::OverlapSphereNonAlloc(const glm::vec3& center, float radius, std::span<Collider*> results,
                                   uint32_t layerMask, QueryTriggers triggers) {
    return Overlap(ColliderShape::Capsule(center, center, std::abs(radius)), results, nullptr, layerMask, triggers);
}

int Physics::OverlapBoxNonAlloc(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                                std::span<Collider*> results, uint32_t layerMask, QueryTriggers triggers) {
    return Overlap(ColliderShape::Box(center, glm::mat3_cast(glm::normalize(rotation)), glm::abs(halfExtents)),
                   results, nullptr, layerMask, triggers);
}

void Physics::KeepStepCopy(const Collider& collider) {
    auto& s = S();
    s.shapesChanged = true;
    if (!s.stepUnderWay) return;
    for (auto& e : s.entries)
        if (e.C == &collider) OwnShape(s, e);
}

void Physics::Register(Collider& collider) {
    if (collider._registered) return;
    collider._registered = true;
    collider._attachmentValid = false;
    S().colliders.push_back(&collider);
    S().searchedValid = false;
}

void Physics::Unregister(Collider& collider) {
    auto& s = S();
    if (!collider._registered) return;
    collider._registered = false;
    s.searchedValid = false;
    s.colliders.erase(std::remove(s.colliders.begin(), s.colliders.end(), &collider), s.colliders.end());
    // The other side hears the exit now, while this collider still exists. This side hears it too
    // when only the collider was switched off and its object lives on.
    const bool selfHears = !collider.Enabled() && !collider.gameObject().IsDestroyPending();
    std::vector<Pair> ended;
    for (auto it = s.pairs.begin(); it != s.pairs.end();) {
        if (it->A == &collider || it->B == &collider) {
            if (it->Delivered) ended.push_back(*it);
            it = s.pairs.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& p : ended) {
        const bool selfIsA = p.A == &collider;
        Deliver(p, Phase::Exit, selfIsA ? selfHears : true, selfIsA ? true : selfHears);
    }
}

void Physics::Register(Rigidbody& body) {
    auto& s = S();
    if (body._registered) return;
    body._registered = true;
    s.searchedValid = false;
    s.bodies.push_back(&body);
    for (Collider* c : s.colliders) c->InvalidateAttachment();
}

void Physics::Unregister(Rigidbody& body) {
    auto& s = S();
    if (!body._registered) return;
    body._registered = false;
    s.searchedValid = false;
    s.bodies.erase(std::remove(s.bodies.begin(), s.bodies.end(), &body), s.bodies.end());
    for (Collider* c : s.colliders) c->InvalidateAttachment();
}

}  // namespace Engine
