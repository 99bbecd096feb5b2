#include "stations/view/StationView.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TweenShortcuts.h"
#include "shared/factories/ItemGenerator.h"
#include "shared/localization/LocKeys.h"
#include "stations/view/SafeFormat.h"

namespace Game::Runtime::Gameplay::Stations {

void StationView::Init(Services::Items::ItemGenerator* itemGenerator, const std::string& stationName, bool) {
    _itemGenerator = itemGenerator;
    _closedCaption = SafeFormat(LocKeys::Nstation(), stationName);
}

void StationView::SetActive(StationViewType look) {
    _state = look;
    if (_model) _model->SetActive(look == StationViewType::Purchased);
    if (_closedView) _closedView->SetActive(look == StationViewType::NotPurchased);
}

void StationView::PlayShowCloseViewBump() {
    if (!_closedView || !_closedView->ActiveInHierarchy()) return;
    auto& t = _closedView->transform();
    const glm::vec3 rest = t.LocalPosition();
    t.SetLocalPosition(rest + glm::vec3(0.0f, 0.1f, 0.0f));
    t.SetLocalScale(glm::vec3(0.5f));
    if (_bump) _bump->Kill();
    _bump = Engine::TweenShortcuts::Scale(t, 1.0f, 0.3f)->SetEase(Engine::Ease::OutBack)->OnComplete([&t, rest] {
        t.SetLocalPosition(rest);
    });
}

void StationView::PlayBuyVfx() {
    if (_model) {
        auto& t = _model->transform();
        if (_punch) _punch->Kill();
        _punch = Engine::TweenShortcuts::PunchScale(t, glm::vec3(0.02f), 0.2f, 10, 1.0f)->OnComplete([&t] {
            t.SetLocalScale(glm::vec3(1.0f));
        });
    }
    if (_itemGenerator) {
        const auto& t = transform();
        _itemGenerator->GetVFX(Data::VFXType::BuyStation, t.Position() + 3.0f * t.Up() + 3.0f * t.Forward(), t.Rotation());
    }
}

void StationView::OnDestroy() {
    if (_bump) _bump->Kill();
    if (_punch) _punch->Kill();
}

}  // namespace Game::Runtime::Gameplay::Stations
