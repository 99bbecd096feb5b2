/*
 * Shows and animates one plot building through its model, sign and effects. Building switches the
 * model on and refreshes its scale, then starts the growth; the growth tween is kept so that
 * refreshes leave the scale alone while it runs. The pop strength is measured once on waking.
 * Missing model, sign, item generator or audio manager just drops that part of the show.
 */
#include "world/plots/BuildingView.h"

#include "frame/settings/GameSettings.h"
#include "platform/app/Haptics.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "shared/factories/ItemGenerator.h"
#include "shared/util/extensions/UIExtensions.h"
#include "world/audio/AudioManager.h"

#include <algorithm>
#include <limits>

namespace Game::Runtime::Gameplay::World {

namespace {
constexpr float GrowSeconds = 0.3f;
constexpr float HiddenScale = 0.01f;
}  // namespace

void BuildingView::InjectDependencies(Engine::Di::Container& container) {
    Construct(container.TryResolve<Services::Items::ItemGenerator>());
}

void BuildingView::Awake() { MeasurePop(); }

void BuildingView::OnDestroy() {
    // Both tweens work on the model's transform, so they are stopped before the view goes away.
    if (_popTween) _popTween->Kill();
    if (_constructionTween) _constructionTween->Kill();
}

// The pop is half a metre over the model's height, so tall and short buildings squash alike. A
// part's top is found along whichever of its axes points up.
void BuildingView::MeasurePop() {
    if (!_model) return;
    float top = 0.0f;
    float bottom = std::numeric_limits<float>::max();
    bool any = false;
    for (auto* renderer : _model->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        const auto& mesh = renderer->Mesh;
        if (!mesh || mesh->Empty()) continue;
        const Engine::Bounds bounds = mesh->ComputeBounds();
        const auto& t = renderer->transform();
        float partTop = 0.0f;
        // Bounds are in the mesh's own axes, so a part lying on its side needs its Z or X extent
        // as height. A part with none of the three axes pointing up counts with a top of 0 above
        // its pivot.
        if (t.Up().y > 0.1f) partTop = bounds.Center.y + bounds.Extents.y;
        else if (t.Forward().y > 0.1f) partTop = bounds.Center.z + bounds.Extents.z;
        else if (t.Right().y > 0.1f) partTop = bounds.Center.x + bounds.Extents.x;
        const float y = t.Position().y;
        top = std::max(top, partTop + y + 0.1f);
        bottom = std::min(bottom, y);
        any = true;
    }
    if (!any) return;
    const float height = top - bottom;
    // A single upright part at ground level with centre and extent 1.5 gives a top of 3.1 and a
    // height of 3.1, so the scale is about 1.16. With no usable mesh the default 1.05 stays.
    if (height > 0.0f) _popTweenScale = 1.0f + 0.5f / height;
}

void BuildingView::PopAnimate() {
    if (!_model || !_model->ActiveInHierarchy()) return;
    // The running pop is ended first, so quick arrivals don't leave two pops driving the same
    // scale.
    if (_popTween) _popTween->Kill(true);
    _popTween = Util::Extensions::UIExtensions::Pop(_model->transform(), _popTweenScale);
}

Engine::TweenPtr BuildingView::PlayConstructionSpawnVfx() {
    PlayVfx(Data::VFXType::ConstructionSpawn, transform().Position());
    if (!_model) return nullptr;
    _model->SetActive(true);
    auto& t = _model->transform();
    // Clears whatever tween still drives this transform, a pop included, before the scale is set
    // to the start of the growth.
    Engine::Tween::KillTarget(&t);
    t.SetLocalScale(glm::vec3(HiddenScale));
    // OutBack overshoots full size a little before settling at 1.
    _constructionTween = Engine::TweenShortcuts::Scale(t, 1.0f, GrowSeconds)->SetEase(Engine::Ease::OutBack);
    return _constructionTween;
}

void BuildingView::PlayConstructionCompletedVfx() {
    if (auto* audio = Audio::AudioManager::Instance) audio->PlayBuildingCompleteSound();
    if (Data::GameSettings::Haptics()) Engine::Haptics::Pulse(0.35f, 25);
    PlayVfx(Data::VFXType::ConstructionCompleted, WidgetPosition());
}

// The effect is taken from its pool and played; it goes back to the pool by itself once it ends.
void BuildingView::PlayVfx(Data::VFXType type, const glm::vec3& point) {
    if (!_itemGenerator) return;
    if (auto* vfx = _itemGenerator->GetVFX(type, point, transform().Rotation())) vfx->Play();
}

// Progress never rises above 0 today, so every refresh keeps the model shrunk until its
// construction growth has run.
void BuildingView::UpdateProgress(float progress, bool) {
    if (!_model) return;
    auto& t = _model->transform();
    if (progress <= 0.01f) {
        // A refresh during the growth must not reset the scale, or the model would jump back to
        // almost nothing.
        if (!IsConstructing()) t.SetLocalScale(glm::vec3(HiddenScale));
        return;
    }
    if (!IsConstructing()) t.SetLocalScale(glm::vec3(1.0f));
    if (!_model->ActiveSelf()) _model->SetActive(true);
}

void BuildingView::SetEnableSignConstruction(bool enable) {
    if (_constructionSign) _constructionSign->SetActive(enable);
}

void BuildingView::SetEnableMainBuilding(bool enable) {
    if (_model) _model->SetActive(enable);
}

glm::vec3 BuildingView::WidgetPosition() const {
    return WidgetPoint ? WidgetPoint->Position() : transform().Position() + glm::vec3(0.0f, 4.0f, 0.0f);
}

}  // namespace Game::Runtime::Gameplay::World
