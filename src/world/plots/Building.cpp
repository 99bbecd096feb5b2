#include "world/plots/Building.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/TweenShortcuts.h"

#include <algorithm>

namespace Game::Runtime::Gameplay::World {

void Building::Awake() {}

// The pop is one half metre over the model's height, so tall and short buildings pop alike.
void Building::MeasurePop() {
    if (!Model) return;
    float top = 0.0f, bottom = 0.0f;
    for (auto* renderer : Model->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        const auto& mesh = renderer->Mesh;
        if (!mesh || mesh->Empty()) continue;
        const Engine::Bounds bounds = mesh->ComputeBounds();
        const float y = renderer->transform().Position().y;
        top = std::max(top, bounds.Center.y + bounds.Extents.y + y + 0.1f);
        bottom = std::min(bottom, y);
    }
    const float height = top - bottom;
    if (height > 0.0f) _popTweenScale = 1.0f + 0.5f / height;
}

void Building::OnDestroy() {
    if (_popTween) _popTween->Kill();
    if (_constructionTween) _constructionTween->Kill();
}

void Building::Init() {
    MeasurePop();
    _stage = ConstructionStage::Closed;
    UpdateProgress();
}

void Building::UpdateProgress() {
    if (ConstructionSign) ConstructionSign->SetActive(!HideConstructionSign && _stage == ConstructionStage::Closed);
    if (Model) {
        const bool open = _stage != ConstructionStage::Closed;
        Model->SetActive(open);
        if (open && !(_constructionTween && _constructionTween->IsActive())) Model->transform().SetLocalScale(glm::vec3(1.0f));
    }
    ChangeProgressEvent(this);
}

void Building::Open() {
    OnCompleteBuild(true, this);
    _stage = ConstructionStage::Completed;
    UpdateProgress();
}

// The model grows out of the ground.
void Building::TryAnimateOpeningBuilding() {
    if (!Model) return;
    Model->SetActive(true);
    auto& t = Model->transform();
    Engine::Tween::KillTarget(&t);
    t.SetLocalScale(glm::vec3(0.01f));
    _constructionTween = Engine::TweenShortcuts::Scale(t, 1.0f, 0.3f)->SetEase(Engine::Ease::OutBack);
}

glm::vec3 Building::Destination() const {
    return UnitPointDestination ? UnitPointDestination->Position() : transform().Position();
}

void Building::AddUnit(Units::IUnit& unit) {
    ++_receivedUnits;
    PopAnimate();
    if (_stage != ConstructionStage::Completed)
        _units.erase(std::remove(_units.begin(), _units.end(), &unit), _units.end());
}

void Building::PopAnimate() {
    if (!Model || !Model->ActiveInHierarchy()) return;
    if (_popTween) _popTween->Kill(true);
    auto& t = Model->transform();
    _popTween = Engine::TweenShortcuts::Scale(t, glm::vec3(1.0f, _popTweenScale, 1.0f), 0.12f)
                    ->SetEase(Engine::Ease::OutSine)
                    ->SetLoops(2, Engine::LoopType::Yoyo);
}

}  // namespace Game::Runtime::Gameplay::World
