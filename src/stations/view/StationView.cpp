/*
 * Keeps a station's scene objects and its two HUD boards in step with one stored look. Texts and
 * state are held as members, so boards may be bound late: ApplySigns replays the stored values on
 * them. The two effects are short tweens, on the building site and on the model.
 */
#include "stations/view/StationView.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TweenShortcuts.h"
#include "shared/factories/ItemGenerator.h"
#include "shared/localization/LocKeys.h"
#include "shared/pools/IVfxItem.h"
#include "stations/view/SafeFormat.h"
#include "stations/view/StationSignView.h"

namespace Game::Runtime::Gameplay::Stations {

void StationView::Init(Services::Items::ItemGenerator* itemGenerator, const std::string& stationName, bool hasPlot) {
    _itemGenerator = itemGenerator;
    _name = stationName;
    _hasPlot = hasPlot;
    _closedCaption = SafeFormat(LocKeys::Nstation(), stationName);
    ApplySigns();
}

void StationView::BindSigns(StationSignView* stationSign, StationSignView* closedViewText) {
    _stationSign = stationSign;
    _closedViewText = closedViewText;
    // Both boards may share one anchor because each needs a different _state to show. The
    // station's own transform stands in when SignOrigin is not set.
    Engine::Transform* anchor = SignOrigin ? SignOrigin : &transform();
    if (_stationSign) _stationSign->SetTarget(*anchor);
    if (_closedViewText) _closedViewText->SetTarget(*anchor);
    ApplySigns();
}

void StationView::ApplySigns() {
    if (_stationSign) {
        _stationSign->SetText(_name);
        // A station without buildings delivers to nobody: its board carries the name alone.
        if (_hasPlot)
            _stationSign->SetBottomText(_deliveredText, false);
        else
            _stationSign->HideBottomText();
        _stationSign->SetActive(_state == StationViewType::Purchased);
    }
    if (_closedViewText) {
        _closedViewText->SetText(_closedCaption);
        _closedViewText->SetActive(_state == StationViewType::NotPurchased);
    }
}

void StationView::SetActive(StationViewType look) {
    _state = look;
    if (_model) _model->SetActive(look == StationViewType::Purchased);
    if (_closedView) _closedView->SetActive(look == StationViewType::NotPurchased);
    if (_stationSign) _stationSign->SetActive(look == StationViewType::Purchased);
    if (_closedViewText) _closedViewText->SetActive(look == StationViewType::NotPurchased);
}

void StationView::SetDeliveredPassengers(int32_t count, bool animate) {
    // The text is kept even while no board is bound; ApplySigns hands it over later, without
    // animation, if the station has a plot.
    _deliveredText = SafeFormat("<sprite=1> {0}", std::to_string(count));
    if (_stationSign && _hasPlot) _stationSign->SetBottomText(_deliveredText, animate);
}

void StationView::PlayShowCloseViewBump() {
    if (!_closedView || !_closedView->ActiveInHierarchy()) return;
    auto& t = _closedView->transform();
    if (_bump) _bump->Kill();
    const glm::vec3 rest = t.LocalPosition();
    t.SetLocalPosition(rest + glm::vec3(0.0f, 0.1f, 0.0f));
    t.SetLocalScale(glm::vec3(0.5f));
    // The site grows from half to full size while standing 0.1 higher, and the completion callback
    // sets it down again.
    _bump = Engine::TweenShortcuts::Scale(t, 1.0f, 0.3f)->SetEase(Engine::Ease::OutBack)->OnComplete([&t, rest] {
        t.SetLocalPosition(rest);
    });
}

void StationView::PlayBuyVfx() {
    if (_model) {
        auto& t = _model->transform();
        if (_punch) _punch->Kill();
        _punch = Engine::TweenShortcuts::PunchScale(t, glm::vec3(0.02f), 0.2f, 10, 1.0f)->OnComplete([&t] {
            // Pins the scale to exactly 1, so a punch that began while an earlier one was cut
            // short leaves no leftover size.
            t.SetLocalScale(glm::vec3(1.0f));
        });
    }
    if (_itemGenerator) {
        const auto& t = transform();
        if (auto* effect = _itemGenerator->GetVFX(Data::VFXType::BuyStation, t.Position() + 3.0f * t.Up() + 3.0f * t.Forward(),
                                                  t.Rotation()))
            effect->Play();
    }
}

void StationView::OnDestroy() {
    // The completion callbacks hold references to the transforms, so neither tween may run on
    // after the view.
    if (_bump) _bump->Kill();
    if (_punch) _punch->Kill();
}

}  // namespace Game::Runtime::Gameplay::Stations
