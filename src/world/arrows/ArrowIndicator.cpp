/*
 * Keeps an arrow floating above a target, bobbing and turned towards the camera, and gives it back
 * to its pool when it is no longer needed. AttachTo sets the target, size and height, Show plays
 * the appearing tween, and Update then places the arrow each frame. Hide plays the closing tween
 * and calls Reclaim at its end; Update starts it by itself when the target is gone. Show and Hide
 * share one tween slot, and _hiding tells which of them is running.
 */
#include "world/arrows/ArrowIndicator.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/di/Container.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/templates/TemplateLibrary.h"
#include "shared/util/extensions/UIExtensions.h"
#include "world/camera/MainCameraHolder.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace Game::Runtime::Gameplay::ArrowIndicator {

using Util::Extensions::UIExtensions;

namespace {

// Shaft on top, head below with its tip at the model's origin, so the arrow points at its target.
std::shared_ptr<Engine::Mesh> ArrowMesh() {
    // Built on the first call and shared by the arrows' renderers, so it must not be changed for a
    // single arrow.
    static std::shared_ptr<Engine::Mesh> mesh = [] {
        const glm::vec4 body{1.0f, 0.74f, 0.12f, 1.0f};
        const glm::vec4 rim{0.86f, 0.36f, 0.08f, 1.0f};
        auto result = std::make_shared<Engine::Mesh>();
        // Scaled up as a whole: a big arrow stands about as tall as a station's roof is wide.
        const glm::mat4 scale = glm::scale(glm::mat4(1.0f), glm::vec3(1.8f));
        // The cone is turned upside down and raised by half its height of 1.7, which puts the tip
        // at 0 and the base at 1.7, where the rim covers the joint with the shaft.
        const glm::mat4 headDown = glm::rotate(glm::translate(glm::mat4(1.0f), {0.0f, 0.85f, 0.0f}), glm::pi<float>(),
                                               glm::vec3(1.0f, 0.0f, 0.0f));
        Engine::MeshBuilder::Append(*result, Engine::MeshBuilder::Cone(1.25f, 1.7f, 10, body), scale * headDown);
        Engine::MeshBuilder::Append(*result, Engine::MeshBuilder::Cylinder(1.3f, 0.22f, 10, rim),
                                    scale * glm::translate(glm::mat4(1.0f), {0.0f, 1.75f, 0.0f}));
        Engine::MeshBuilder::Append(*result, Engine::MeshBuilder::Cylinder(0.52f, 2.0f, 10, body),
                                    scale * glm::translate(glm::mat4(1.0f), {0.0f, 2.85f, 0.0f}));
        Engine::MeshBuilder::Append(*result, Engine::MeshBuilder::Cylinder(0.6f, 0.25f, 10, rim),
                                    scale * glm::translate(glm::mat4(1.0f), {0.0f, 3.9f, 0.0f}));
        return result;
    }();
    return mesh;
}

}  // namespace

void ArrowIndicator::Register(Engine::TemplateLibrary& library, const std::string& configured) {
    // The configured name wins, and an empty one falls back to the built-in name. If the library
    // already has a template of that name, it is kept.
    const std::string name = configured.empty() ? std::string(TemplateName) : configured;
    if (library.Find(name)) return;
    library.Add(name, Engine::ObjectTemplate(name, [](Engine::GameObject& root) {
                    auto& model = Engine::GameObject::Create("Model", &root.transform());
                    // Leaning away from the camera it faces, so from the follow camera's height the
                    // arrow shows its side (head and shaft) rather than its top.
                    model.transform().SetLocalRotation(glm::angleAxis(glm::radians(-40.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
                    auto& renderer = model.AddComponent<Engine::MeshRenderer>();
                    renderer.Mesh = ArrowMesh();
                    renderer.CastShadows = false;
                    root.AddComponent<ArrowIndicator>()._model = &model.transform();
                }));
}

void ArrowIndicator::InjectDependencies(Engine::Di::Container& container) {
    // The camera is optional: without it the arrow still follows its target but does not turn.
    _camera = container.TryResolve<World::MainCameraHolder>();
}

void ArrowIndicator::Awake() {
    // SetSize needs something to scale, so an arrow without a separate model scales its own
    // transform.
    if (!_model) _model = &transform();
}

void ArrowIndicator::SetSize(Size size) {
    if (_model) _model->SetLocalScale(glm::vec3(size == Size::Small ? 0.5f : 1.0f));
}

// The enum's number is itself the height above the target: an enumerator with value 7 would lift
// the arrow by 7.
void ArrowIndicator::SetHeight(Height height) { _offset.y = static_cast<float>(static_cast<int32_t>(height)); }

// Does not make the arrow visible; that is left to Show. The target is held by handle, so its
// destruction can be noticed. _following stays set after that, which lets Update tell a lost
// target from one that was never given.
void ArrowIndicator::AttachTo(Engine::Transform& target, Size size, Height height) {
    _target = Engine::Handle<Engine::GameObject>(target.gameObject());
    _following = true;
    SetSize(size);
    SetHeight(height);
}

Engine::Transform* ArrowIndicator::Target() const {
    auto* target = _target.Get();
    return target ? &target->transform() : nullptr;
}

void ArrowIndicator::Show() {
    // A hide still running is stopped, not completed: completing it would pool the arrow.
    if (_hiding && _tween)
        _tween->Kill();
    else
        UIExtensions::KillActive(_tween);
    // Cleared only after the check above, which needs the old value to choose how the running
    // tween ends.
    _hiding = false;
    _tween = UIExtensions::Show(transform());
    _tween->SetLink(gameObject());
    // Places the arrow at once, so it does not appear for a frame where it last stood.
    Update();
}

void ArrowIndicator::Hide() {
    UIExtensions::KillActive(_tween);
    // Set before the tween starts, so that Update does not start another hide on each frame while
    // the target is missing.
    _hiding = true;
    // The tween's callback may run after the arrow is destroyed, so it goes through a handle and
    // not through this.
    Engine::Handle<ArrowIndicator> self(this);
    _tween = UIExtensions::Hide(transform(), [self] {
        if (auto* arrow = self.Get()) arrow->Reclaim();
    });
    _tween->SetLink(gameObject());
}

// Drops the target and both flags before the arrow goes back, so its next user gets it unattached.
// An arrow without a pool is only deactivated and can be attached again.
void ArrowIndicator::Reclaim() {
    _hiding = false;
    _following = false;
    _target.Reset();
    if (_pool)
        _pool->Reclaim(*this);
    else
        gameObject().SetActive(false);
}

void ArrowIndicator::Update() {
    Engine::Transform* target = Target();
    if (!gameObject().ActiveInHierarchy()) return;
    if (!target) {
        // The target was lost while being followed: the arrow fades out where it stands.
        if (_following && !_hiding) Hide();
        return;
    }
    glm::vec3 position = target->Position() + _offset;
    // The bob is added to the target's current position and not to the arrow's own, so it cannot
    // drift. It uses the time since start, so arrows with the same bob speed move in step.
    position.y += _bobAmplitude * std::sin(static_cast<float>(Engine::Time::TimeSinceStart()) * _bobSpeed);
    transform().SetPosition(position);
    if (!_camera) return;
    glm::vec3 toCamera = _camera->Camera().transform().Position() - position;
    // Dropping the height difference keeps the arrow upright: it turns only about the vertical
    // axis.
    toCamera.y = 0.0f;
    // With the camera almost straight above, less than about 0.03 away horizontally, there is no
    // usable direction, so the last rotation stays.
    if (glm::dot(toCamera, toCamera) < 0.001f) return;
    transform().SetRotation(Engine::LookRotation(glm::normalize(toCamera), {0.0f, 1.0f, 0.0f}));
}

void ArrowIndicator::OnDestroy() {
    // Stops the tween without completing it, so no further step touches the destroyed arrow's
    // transform.
    if (_tween) _tween->Kill();
}

}  // namespace Game::Runtime::Gameplay::ArrowIndicator
