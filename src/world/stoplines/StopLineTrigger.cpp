/*
 * Builds the line's mesh on demand and scales it in and out with a tween. ShowLine switches the
 * model on, mirrors it for the train's side and grows it from nothing; HideLine shrinks it, and
 * ResetLineSettings then switches it off and undoes the mirroring. Both drive the same fade value
 * and keep their tween in one member, so each ends the previous one first. The tween callbacks go
 * through a handle and do nothing once the trigger is gone.
 */
#include "world/stoplines/StopLineTrigger.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweener.h"
#include "world/build/MeshParts.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Game::Runtime::Gameplay::World {

namespace {

using Engine::MeshBuilder;
using MeshParts::At;

// The stripe across the track (local z), laid over the rails.
Engine::Mesh StripeMesh() {
    Engine::Mesh mesh;
    MeshBuilder::Append(mesh, MeshBuilder::Box({0.9f, 0.06f, 3.8f}, glm::vec4(1.0f)), At({0.0f, 0.56f, 0.0f}));
    return mesh;
}

// A stop sign painted on the ground beside the track on the +z side, read from above: a red
// octagon in a white rim with a white bar.
Engine::Mesh SignMesh() {
    Engine::Mesh mesh;
    const glm::vec4 white{0.97f, 0.97f, 0.96f, 1.0f};
    // Turned by half of the 45 degrees between two corners of the octagon, which swaps corners and
    // flat sides along the axes.
    const glm::mat4 at = glm::rotate(At({0.0f, 0.06f, 3.1f}), glm::radians(22.5f), glm::vec3(0, 1, 0));
    MeshBuilder::Append(mesh, MeshBuilder::Cylinder(1.05f, 0.06f, 8, white), at);
    // Each layer is taller than the one beneath it (0.06, 0.08, 0.1), so the red face and the bar
    // are not buried in the rim.
    MeshBuilder::Append(mesh, MeshBuilder::Cylinder(0.9f, 0.08f, 8, {0.86f, 0.12f, 0.1f, 1.0f}), at);
    MeshBuilder::Append(mesh, MeshBuilder::Box({0.3f, 0.1f, 1.1f}, white), At({0.0f, 0.07f, 3.1f}));
    return mesh;
}

}  // namespace

StopLineTrigger& StopLineTrigger::Build(Engine::GameObject& root, bool withMeshes) {
    // Three nested objects keep the transforms apart: the controller shifts the outer one,
    // mirroring scales the view, and the fade scales the model. On a single object the mirroring
    // and the fade would overwrite each other's scale.
    auto& object = Engine::GameObject::Create("LineTrigger", &root.transform());
    auto& view = Engine::GameObject::Create("LineView", &object.transform());
    auto& model = Engine::GameObject::Create("LineModel", &view.transform());
    auto& trigger = object.AddComponent<StopLineTrigger>();
    trigger._lineViewRoot = &view;
    trigger._lineModel = &model;
    // The mesh is made the first time the line shows: most lines of a world never do.
    trigger._withMesh = withMeshes;
    trigger.HideLine(true);
    // Even an immediate hide is a tween of 0.1, so the model is switched off directly to start out
    // hidden.
    trigger.ResetLineSettings();
    return trigger;
}

void StopLineTrigger::Awake() { HideLine(true); }

void StopLineTrigger::OnDestroy() { KillActive(); }

bool StopLineTrigger::IsShown() const { return _lineModel && _lineModel->ActiveSelf(); }

void StopLineTrigger::EnsureMesh() {
    if (_lineRenderer || !_withMesh || !_lineModel) return;
    // One mesh: the stripe first (its vertices take the line colour), then the sign.
    auto mesh = std::make_shared<Engine::Mesh>(StripeMesh());
    mesh->KeepCpuCopy = true;  // recoloured in place when the line's colour changes
    // Counted before the sign is appended, so it marks where recolouring has to stop and the sign
    // keeps its own colours.
    _stripeVertices = mesh->VertexCount();
    MeshBuilder::Append(*mesh, SignMesh());
    _lineRenderer = &_lineModel->AddComponent<Engine::MeshRenderer>(mesh, Engine::Material{});
    _lineRenderer->CastShadows = false;
    // Applies the colour that was set while there was no mesh yet.
    SetLineColor(_color);
}

void StopLineTrigger::SetLineColor(const glm::vec4& color) {
    // Stored before the renderer check, so a line that has not been shown yet still remembers its
    // colour for EnsureMesh.
    _color = color;
    if (!_lineRenderer || !_lineRenderer->Mesh) return;
    auto& colors = _lineRenderer->Mesh->Colors;
    for (size_t i = 0; i < _stripeVertices && i < colors.size(); ++i) colors[i] = color;
    _lineRenderer->Mesh->MarkChanged();
}

void StopLineTrigger::SetFade(float fade) {
    _fade = fade;
    if (_lineModel) {
        // The floor keeps the scale from collapsing to zero. Only x and y follow the fade; the
        // extent across the track stays full.
        const float s = std::max(fade, 0.001f);
        _lineModel->transform().SetLocalScale({s, std::max(fade, 0.001f), 1.0f});
    }
}

void StopLineTrigger::KillActive() {
    if (_tween && _tween->IsActive()) _tween->Kill(true);
    _tween.reset();
}

void StopLineTrigger::ShowLine(Orient orient) {
    EnsureMesh();
    if (_lineModel) _lineModel->SetActive(true);
    // The sign is built on the +z side, so a z scale of -1 moves it to the other side of the track
    // for Right.
    const float m = orient == Orient::Right ? -1.0f : 1.0f;
    if (_lineViewRoot) _lineViewRoot->transform().SetLocalScale({1.0f, 1.0f, m});
    KillActive();
    SetFade(0.0f);
    Engine::Handle<StopLineTrigger> self(this);
    // A dead trigger reads as the end value, leaving the tween nothing to change.
    _tween = Engine::Tween::To<float>([self] { return self ? self->_fade : 1.0f; },
                                      [self](float f) {
                                          if (auto* me = self.Get()) me->SetFade(f);
                                      },
                                      1.0f, 0.15f)
                 ->SetLink(*this);
}

void StopLineTrigger::HideLine(bool isImmediately) {
    KillActive();
    Engine::Handle<StopLineTrigger> self(this);
    auto tween = Engine::Tween::To<float>([self] { return self ? self->_fade : 0.0f; },
                                          [self](float f) {
                                              if (auto* me = self.Get()) me->SetFade(f);
                                          },
                                          0.0f, isImmediately ? 0.1f : 0.15f);
    // The model has to stay active while it shrinks, so switching it off waits for the end of the
    // tween.
    tween->OnComplete([self] {
        if (auto* me = self.Get()) me->ResetLineSettings();
    });
    _tween = tween->SetLink(*this);
}

void StopLineTrigger::ResetLineSettings() {
    if (_lineViewRoot) _lineViewRoot->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (_lineModel) _lineModel->SetActive(false);
}

}  // namespace Game::Runtime::Gameplay::World
