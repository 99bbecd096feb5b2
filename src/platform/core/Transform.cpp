/*
 * Keeps each object's place in the hierarchy and its pose, and works out world values from the
 * parent chain only when they are needed. Setters change local values and mark what depends on
 * them stale down the branch, with a new world version for each transform reached; the Clean
 * methods rebuild one part each, the world ones starting from the parent's. Transforms with
 * listeners wait in one shared queue, told when the outermost batch ends. Queue and version
 * counter are plain globals without locks, so changes must not run on several threads at once.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"
#include "platform/core/SameBits.h"
#include "platform/core/Scene.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {

// Z applies first, then X, then Y, as the rightmost factor meets the vector first; (0, 90, 0)
// turns +Z to +X. QuatToEuler undoes this very order, so the two must change together.
glm::quat EulerToQuat(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

glm::vec3 QuatToEuler(const glm::quat& qIn) {
    const glm::quat q = glm::normalize(qIn);
    // Inverse of Y * X * Z.
    const glm::mat3 m = glm::mat3_cast(q);
    const float sx = -m[2][1];
    float x, y, z;
    // m[2][1] is -sin(x) in this order. Both atan2 calls below read terms scaled by cos(x), which
    // fade to nothing towards 90 degrees, so from about 89.74 on the other branch takes over.
    if (std::abs(sx) < 0.99999f) {
        x = std::asin(std::clamp(sx, -1.0f, 1.0f));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Straight up or down, Y and Z turn about the same line and only their combination is
        // known. Z becomes 0 and Y takes it all: (90, 30, 10) reads back as (90, 20, 0).
        x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    auto wrap = [](float deg) {
        float w = std::fmod(deg, 360.0f);
        if (w < 0) w += 360.0f;
        // -30 becomes 330, but a rounding error such as -0.0001 would land just below 360; it
        // reads as 0 instead.
        if (w >= 359.9995f) w = 0.0f;
        return w;
    };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

glm::quat LookRotation(const glm::vec3& forwardIn, const glm::vec3& upIn) {
    // A direction of almost no length gives the identity, as it cannot be normalised.
    if (glm::dot(forwardIn, forwardIn) < 1e-12f) return glm::quat(1, 0, 0, 0);
    const glm::vec3 f = glm::normalize(forwardIn);
    glm::vec3 r = glm::cross(upIn, f);
    if (glm::dot(r, r) < 1e-12f) {
        // Forward parallel to up: pick any right that is perpendicular.
        r = glm::cross(std::abs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), f);
    }
    r = glm::normalize(r);
    // Perpendicular to both unit vectors, so the three form a clean basis. The up passed in is
    // only a hint and need not be at right angles to forward.
    const glm::vec3 u = glm::cross(f, r);
    glm::mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

namespace {
// Transforms whose listeners wait to be told of a move: told once the change has reached every
// child (and, for a re-parenting, once it is complete).
struct MoveQueue {
    // Raw pointers, not owned. A null entry is a transform already told or destroyed while it
    // waited.
    std::vector<Transform*> queued;
    // Counts open batches, plus a TellMoved that is running; notices go out only when a batch
    // brings it back to zero.
    int depth = 0;
};
// Constant-initialised, so ready before any transform is made.
constinit MoveQueue moveQueue;
MoveQueue& Moves() { return moveQueue; }

// One count for all transforms, so that a world version is never handed out twice.
constinit uint64_t lastWorldVersion = 0;
uint64_t NextWorldVersion() { return ++lastWorldVersion; }
}  // namespace

Transform::Transform(GameObject& owner)
    : _worldVersion(NextWorldVersion()), _gameObject(&owner), _poseStep(PoseInterpolation::CurrentStep()) {}

// Holds the move notices back while one change runs in several steps.
struct Transform::MoveBatch {
    MoveBatch() { ++Moves().depth; }
    ~MoveBatch() {
        if (--Moves().depth == 0) TellMoved();
    }
};

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    SnapPose();
    MoveBatch batch;
    // World values are read before anything is unlinked; later the same calls would answer for the
    // new parent.
    const glm::vec3 worldPos = Position();
    const glm::quat worldRot = Rotation();
    const glm::vec3 worldScale = LossyScale();
    const bool wasActive = _gameObject->ActiveInHierarchy();
    const int32_t phaseCount = _gameObject->_phaseCount;
    _gameObject->MarkPhasesDirty();

    if (parent && &parent->gameObject().scene() != &_gameObject->scene())
        SceneManager::MoveToScene(*_gameObject, parent->gameObject().scene());
    if (_parent) {
        // The old parent is dealt with while _parent still points to it, since DetachFromParent
        // clears the pointer.
        if (phaseCount > 0) _parent->gameObject().AddPhaseCount(-phaseCount);
        _parent->NotifyWatcher(true);
        DetachFromParent();
    } else {
        _gameObject->scene().RemoveRoot(_gameObject);
    }
    if (parent) {
        _parent = parent;
        parent->_children.push_back(this);
        if (phaseCount > 0) parent->gameObject().AddPhaseCount(phaseCount);
    } else {
        _gameObject->scene().AddRoot(_gameObject);
    }
    _gameObject->RefreshActiveInHierarchy();
    _gameObject->MarkPhasesDirty();
    Invalidate(StaleAll);
    NotifyWatcher(true);

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const glm::vec3 parentScale = _parent ? _parent->LossyScale() : glm::vec3(1.0f);
        // Undoes the new parent's scale per axis, sign included: world scale 2 under a parent of
        // -4 gives 2 / 4 * -1 = -0.5, and -0.5 * -4 is 2 again. The floor of 1e-6 avoids dividing
        // by zero; a parent axis of 0 gives a local 0.
        SetLocalScale(worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale));
    }

    const bool isActive = _gameObject->ActiveInHierarchy();
    // Comes last, so that the new parent and pose are in place by then. The batch is still open
    // here, so move listeners hear of the change after this.
    if (wasActive != isActive && !_gameObject->IsUnderConstruction()) {
        if (isActive)
            _gameObject->Activate();
        else
            _gameObject->Deactivate();
    }
}

// Only unlinks. The scene's root list is left alone, so an object that lives on must be given a
// parent or made a root by the caller, as SetParent does.
void Transform::DetachFromParent() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
}

size_t Transform::SiblingCount() const {
    return _parent ? _parent->_children.size() : _gameObject->scene().RootObjects().size();
}

// A linear search among the siblings. A transform missing from the list gets the list's size, not
// -1.
int Transform::GetSiblingIndex() const {
    if (_parent) {
        auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
        return static_cast<int>(it - _parent->_children.begin());
    }
    auto& roots = _gameObject->scene().RootObjects();
    auto it = std::find(roots.begin(), roots.end(), _gameObject);
    return static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (_parent) {
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        // Clamped after this transform has left the list, so the index is its final place: in A B
        // C, moving A to 1 gives B A C, and 9 puts it last.
        index = std::clamp(index, 0, static_cast<int>(siblings.size()));
        siblings.insert(siblings.begin() + index, this);
        _parent->NotifyWatcher(true);
    } else {
        Scene& scene = _gameObject->scene();
        scene.RemoveRoot(_gameObject);
        scene.AddRoot(_gameObject, index);
    }
    _gameObject->MarkPhasesDirty();  // the phases run in hierarchy order
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

// A transform counts as a child of itself, which is how SetParent also refuses an object as its
// own parent.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &other) return true;
    return false;
}

// Walks one name per level and takes the first child that matches, with no way back: if the first
// "a" has no "b", "a/b" fails even when a second "a" has one. An empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto* child : current->_children) {
            if (child->gameObject().Name() == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(current);
}

glm::vec3 Transform::LocalEulerAngles() const { return QuatToEuler(_localRotation); }
// A pose set again to the very same bits moves nothing, and nothing that was worked out from it
// needs working out again.

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    const glm::quat rotation = EulerToQuat(degrees);
    if (SameBits(rotation, _localRotation)) return;
    // Has to come before the write, while the fields still hold the old pose.
    KeepPose();
    _localRotation = rotation;
    // Set on this transform directly and not passed to Invalidate, which spreads its parts to the
    // children: their local matrices do not depend on this one.
    _stale |= StaleLocal;
    Invalidate(StaleMoved | StaleRotation);
    NotifyWatcher(false);
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    if (SameBits(p, _localPosition)) return;
    KeepPose();
    _localPosition = p;
    _stale |= StaleLocal;
    // A move changes neither world rotation nor lossy scale, here or below, so those stay valid
    // and are not marked.
    Invalidate(StaleMoved);
    NotifyWatcher(false);
}

void Transform::SetLocalRotation(const glm::quat& q) {
    const glm::quat normalized = glm::normalize(q);
    if (SameBits(normalized, _localRotation)) return;
    KeepPose();
    _localRotation = normalized;
    _stale |= StaleLocal;
    Invalidate(StaleMoved | StaleRotation);
    NotifyWatcher(false);
}

// Stores the values bit for bit: unlike SetLocalRotation it does not normalise, so the caller must
// pass a unit quaternion. It also skips KeepPose, which the other setters call.
void Transform::SetLocalPoseExactly(const glm::vec3& p, const glm::quat& q, const glm::vec3& s) {
    if (SameBits(p, _localPosition) && SameBits(q, _localRotation) && SameBits(s, _localScale)) return;
    _localPosition = p;
    _localRotation = q;
    _localScale = s;
    _stale |= StaleLocal;
    Invalidate(StaleMoved | StaleRotation | StaleScale);
    NotifyWatcher(false);
}

void Transform::SetLocalScale(const glm::vec3& s) {
    if (SameBits(s, _localScale)) return;
    KeepPose();
    _localScale = s;
    _stale |= StaleLocal;
    Invalidate(StaleMoved | StaleScale);
    NotifyWatcher(false);
}

// ---- The world pose, worked out from the parent's when stale ----

Transform::~Transform() {
    PoseInterpolation::Forget(_poseSlot, _poseStep);
    if (!_movedQueued) return;
    // Blanked rather than erased, because TellMoved may be walking this list by index.
    for (auto& queued : Moves().queued)
        if (queued == this) queued = nullptr;
}

// Stale already (the inline check): so is every child, and nothing new is queued for the listeners.
void Transform::InvalidateAndTell(uint8_t parts) {
    // Keeps the listeners waiting until the whole branch is marked, so none reads a child that
    // still looks up to date.
    MoveBatch batch;
    InvalidateTree(parts);
}

void Transform::TellMoved() {
    MoveQueue& moves = Moves();
    if (moves.queued.empty()) return;
    // Listeners that move transforms themselves only queue more; this loop tells them too.
    ++moves.depth;
    for (size_t i = 0; i < moves.queued.size(); ++i) {
        Transform* moved = moves.queued[i];
        if (!moved) continue;
        moves.queued[i] = nullptr;
        // Cleared before the listeners run, so a move made by one of them can queue this transform
        // again. A listener that answers each notice with another move could keep the loop going.
        moved->_movedQueued = false;
        for (size_t k = 0; k < moved->_listeners.size(); ++k) moved->_listeners[k]->OnTransformMoved(*moved);
    }
    moves.queued.clear();
    --moves.depth;
}

// Marks the branch and queues each transform with listeners at most once, however often it moves
// before the notices go out.
void Transform::InvalidateTree(uint8_t parts) {
    _stale |= parts;
    _worldVersion = NextWorldVersion();
    if (!_listeners.empty() && !_movedQueued) {
        _movedQueued = true;
        Moves().queued.push_back(this);
    }
    // A child with these parts stale already has every one of its children so too.
    for (Transform* child : _children)
        if ((child->_stale & parts) != parts) child->InvalidateTree(parts);
}

// The same listener is kept once. The pointer is not owned, so it must be removed before the
// listener is destroyed.
void Transform::AddListener(ITransformListener& listener) {
    if (std::find(_listeners.begin(), _listeners.end(), &listener) == _listeners.end()) _listeners.push_back(&listener);
}

void Transform::RemoveListener(ITransformListener& listener) {
    _listeners.erase(std::remove(_listeners.begin(), _listeners.end(), &listener), _listeners.end());
}

// Asking the parent for its matrix brings that up to date first. InvalidateTree relies on this
// when it stops at a stale child: nothing below a stale matrix may hold a fresh one.
void Transform::CleanMatrix() const {
    if (_parent) {
        const glm::mat4& parent = _parent->LocalToWorldMatrix();
        _localToWorld = parent * LocalMatrix();
    } else {
        _localToWorld = LocalMatrix();
    }
    _stale &= ~StaleMatrix;
}

void Transform::CleanRotation() const {
    if (_parent) {
        const glm::quat parent = _parent->Rotation();
        _worldRotation = parent * _localRotation;
    } else {
        _worldRotation = _localRotation;
    }
    _stale &= ~StaleRotation;
}

// Multiplies per axis and ignores rotation, so it can differ from the matrix: under a parent
// scaled (2, 1, 1), a child turned 90 degrees about Z reports (2, 1, 1), though its own Y axis is
// the one stretched.
void Transform::CleanScale() const {
    if (_parent) {
        const glm::vec3 parent = _parent->LossyScale();
        _lossyScale = parent * _localScale;
    } else {
        _lossyScale = _localScale;
    }
    _stale &= ~StaleScale;
}

void Transform::CleanLocal() const {
    // Scale applies first, then rotation, then translation. With scale 2, 90 degrees about Y and
    // position (5, 0, 0), the point (1, 0, 0) goes to (2, 0, 0), (0, 0, -2) and at last (5, 0,
    // -2).
    glm::mat4 m = glm::translate(glm::mat4(1.0f), _localPosition);
    m *= glm::mat4_cast(_localRotation);
    _localMatrix = glm::scale(m, _localScale);
    _stale &= ~StaleLocal;
}

void Transform::CleanInverse() const {
    _worldToLocal = glm::inverse(LocalToWorldMatrix());
    _stale &= ~StaleInverse;
}

void Transform::CleanPosition() const {
    if (_parent) {
        const glm::mat4& parent = _parent->LocalToWorldMatrix();
        // Needs only the parent's matrix, so reading a position does not build this transform's
        // own matrices.
        _worldPosition = glm::vec3(parent * glm::vec4(_localPosition, 1.0f));
    } else {
        _worldPosition = _localPosition;
    }
    _stale &= ~StalePosition;
}

void Transform::SetPosition(const glm::vec3& p) {
    SetLocalPosition(_parent ? glm::vec3(_parent->WorldToLocalMatrix() * glm::vec4(p, 1.0f)) : p);
}

void Transform::SetRotation(const glm::quat& q) {
    // World is parent * local, so the parent's turn is taken off on the left: for a world yaw of
    // 120 under a parent at 90, the local yaw is 30.
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * q : q);
}

// Does in one change what SetPosition and SetRotation would do in two, so listeners are not told
// of the new position with the old rotation.
void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    const glm::vec3 position = _parent ? glm::vec3(_parent->WorldToLocalMatrix() * glm::vec4(p, 1.0f)) : p;
    const glm::quat rotation = glm::normalize(_parent ? glm::inverse(_parent->Rotation()) * q : q);
    if (SameBits(position, _localPosition) && SameBits(rotation, _localRotation)) return;
    KeepPose();
    _localPosition = position;
    _localRotation = rotation;
    _stale |= StaleLocal;
    Invalidate(StaleMoved | StaleRotation);
    NotifyWatcher(false);
}

glm::vec3 Transform::EulerAngles() const { return QuatToEuler(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

// A target at this very position gives LookRotation no direction, and the world rotation becomes
// the identity.
void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
    SetRotation(LookRotation(target - Position(), up));
}

void Transform::Translate(const glm::vec3& offset, Space space) {
    // Self turns the offset by the rotation but does not scale it: (0, 0, 1) moves one world unit
    // along Forward at any scale.
    if (space == Space::Self)
        SetPosition(Position() + Rotation() * offset);
    else
        SetPosition(Position() + offset);
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    const glm::quat delta = EulerToQuat(eulerDegrees);
    // A delta on the right turns about the transform's own axes; on the left, as below, about the
    // world's.
    if (space == Space::Self)
        SetLocalRotation(_localRotation * delta);
    else
        SetRotation(delta * Rotation());
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return Rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(Rotation()) * d; }
// With w = 0 the position drops out but scale stays: at scale 2 without rotation, (1, 0, 0)
// becomes (2, 0, 0), while TransformDirection keeps its length.
glm::vec3 Transform::TransformVector(const glm::vec3& v) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(v, 0.0f));
}

}  // namespace Engine
