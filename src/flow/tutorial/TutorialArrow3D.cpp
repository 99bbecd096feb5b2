/*
 * Builds an arrow from simple meshes and bounces it over a world position, once or in a loop. The
 * component's own transform takes the position, while the child _arrowView is switched on and off
 * and moved by the bounce, so the two movements do not disturb each other. Show starts a
 * cancellable coroutine that times the passes and starts a tween for each; Hide ends both.
 */
#include "flow/tutorial/TutorialArrow3D.h"

#include "platform/async/Async.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/TweenShortcuts.h"

namespace Game::Runtime::Systems {

namespace {

constexpr glm::vec4 kArrowColor{1.0f, 0.72f, 0.12f, 1.0f};
constexpr glm::vec4 kRimColor{1.0f, 0.95f, 0.75f, 1.0f};

void AddPart(Engine::GameObject& parent, const char* name, Engine::Mesh mesh, glm::vec3 at, glm::vec3 euler) {
    auto& part = Engine::GameObject::Create(name, &parent.transform());
    part.transform().SetLocalPosition(at);
    part.transform().SetLocalEulerAngles(euler);
    // The colour is already in the mesh from the builder, so a default material is enough.
    part.AddComponent<Engine::MeshRenderer>(std::make_shared<Engine::Mesh>(std::move(mesh)), Engine::Material{});
}

}  // namespace

// The model: a fat head pointing down on a short shaft, with a pale collar between them, all
// tall enough to read from the follow camera.
void TutorialArrow3D::Awake() {
    auto& view = Engine::GameObject::Create("ArrowView", &transform());
    // The half turn about X points the cone down. For meshes centred on their own origin, the head
    // spans heights 0 to 3.4, the collar 3.3 to 3.8 and the shaft 3.8 to 7.0, which puts the tip
    // at the position given to Show.
    AddPart(view, "Head", Engine::MeshBuilder::Cone(2.2f, 3.4f, 20, kArrowColor), {0.0f, 1.7f, 0.0f}, {180.0f, 0.0f, 0.0f});
    AddPart(view, "Collar", Engine::MeshBuilder::Cylinder(1.15f, 0.5f, 20, kRimColor), {0.0f, 3.55f, 0.0f}, glm::vec3(0.0f));
    AddPart(view, "Shaft", Engine::MeshBuilder::Cylinder(0.95f, 3.2f, 20, kArrowColor), {0.0f, 5.4f, 0.0f}, glm::vec3(0.0f));
    _arrowView = &view;
    Hide();
}

void TutorialArrow3D::OnDestroy() {
    // The coroutine and the tween both reach into the model, so both must end with the component.
    StopRoutine();
    KillBounce();
}

void TutorialArrow3D::StopRoutine() {
    if (_animationRoutine) _animationRoutine->Cancel();
    _animationRoutine.reset();
}

void TutorialArrow3D::KillBounce() {
    if (!_sequence) return;
    // The field is emptied before Kill, so code run by the kill callback finds no sequence here to
    // kill a second time.
    auto sequence = std::move(_sequence);
    _sequence = nullptr;
    sequence->Kill();
}

void TutorialArrow3D::Show(glm::vec3 position, bool loop) {
    // A new Show replaces the old one; without this, two coroutines would move and toggle the same
    // model.
    StopRoutine();
    _isAnimationsStop = false;
    // The linked token ends the routine on StopRoutine or at the end of the component's life,
    // whichever comes first. The routine passes it to its two delays, the points where it can be
    // cancelled.
    _animationRoutine.emplace(Engine::CancellationTokenSource::CreateLinked({Engine::Async::LifetimeToken(*this)}));
    AnimationRoutine(this, position, loop, _animationRoutine->Token()).Forget();
}

void TutorialArrow3D::Hide() {
    _isAnimationsStop = true;
    StopRoutine();
    KillBounce();
    if (_arrowView) _arrowView->SetActive(false);
}

// False before Awake has built the model, and also while a parent object is inactive.
bool TutorialArrow3D::IsModelShown() const { return _arrowView && _arrowView->ActiveInHierarchy(); }

Engine::Task<void> TutorialArrow3D::AnimationRoutine(TutorialArrow3D* self, glm::vec3 position, bool loop,
                                                     Engine::CancellationToken token) {
    while (true) {
        // A single showing hides the model during the delay; a looping one leaves it as it is, so
        // it stays visible between bounces.
        if (!loop) self->_arrowView->SetActive(false);
        self->transform().SetPosition(position);
        co_await Engine::Async::Delay(ShowDelay, token);
        self->_arrowView->SetActive(true);
        self->PlayBounce();
        // The wait equals the length of the sequence, so the model is not hidden or restarted in
        // the middle of a bounce.
        co_await Engine::Async::Delay(BounceDuration, token);
        if (!loop) {
            self->_arrowView->SetActive(false);
            co_return;
        }
        if (self->_isAnimationsStop) co_return;
    }
}

void TutorialArrow3D::PlayBounce() {
    KillBounce();
    auto& model = _arrowView->transform();
    model.SetLocalPosition(glm::vec3(0.0f));
    // The kill callback may run after the model is gone, so it holds a handle and checks it
    // instead of keeping a raw pointer.
    Engine::Handle<Engine::GameObject> view(_arrowView);
    // Four equal moves, down, up, down and up, make two dips that together fill BounceDuration.
    constexpr float quarter = BounceDuration / 4.0f;
    _sequence = Engine::Tween::NewSequence();
    _sequence->Append(Engine::TweenShortcuts::LocalMoveY(model, -BounceDepth, quarter)->SetEase(Engine::Ease::InOutSine))
        ->Append(Engine::TweenShortcuts::LocalMoveY(model, 0.0f, quarter)->SetEase(Engine::Ease::InOutSine))
        ->Append(Engine::TweenShortcuts::LocalMoveY(model, -BounceDepth, quarter)->SetEase(Engine::Ease::InOutSine))
        ->Append(Engine::TweenShortcuts::LocalMoveY(model, 0.0f, quarter)->SetEase(Engine::Ease::InOutSine));
    // The link ties the tween to this component, and the callback puts a model stopped halfway
    // back at height 0.
    _sequence->SetLink(*this)->OnKill([view] {
        if (auto* v = view.Get()) v->transform().SetLocalPosition(glm::vec3(0.0f));
    });
}

}  // namespace Game::Runtime::Systems
