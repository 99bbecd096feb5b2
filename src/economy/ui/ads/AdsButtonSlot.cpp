/*
 * Holds at most one button view and listens for its reclaim event. A view arrives through
 * CreateButton or SetItem, which both empty the slot first. It leaves through TakeItem, which
 * keeps it alive and raises nothing, or through Clear, which destroys it and raises OnClearEvent.
 */
#include "economy/ui/ads/AdsButtonSlot.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "shared/factories/ItemGenerator.h"
#include "platform/ui/RectTransform.h"
#include "economy/ui/ads/AdsButtonView.h"
#include "economy/ui/ads/IAdsButtonModel.h"

#include <vector>

namespace Game::Runtime::UI {

void AdsButtonSlot::InjectDependencies(Engine::Di::Container& container) {
    // The generator may be absent; CreateButton checks for that before using it.
    Init(container.TryResolve<Services::Items::ItemGenerator>());
}

bool AdsButtonSlot::CreateButton(IAdsButtonModel& model) {
    Clear();
    if (!_itemGenerator) {
        Engine::Log::Error("[AdsButtonSlot] {} has no item generator; the offer shows no button", gameObject().Name());
        return false;
    }
    AdsButtonView* view = nullptr;
    // The coin bonus, a booster of its kind or the nitro refill; any other offer has no view here.
    if (model.Type() == Data::Configs::AdsRewardType::SoftCurrency)
        view = _itemGenerator->CreateRewardAdsButton<AdsButtonView>(transform());
    else if (const auto booster = model.TryGetBoosterType())
        view = _itemGenerator->CreateBoosterAdsButton<AdsButtonView>(*booster, transform());
    else if (model.Type() == Data::Configs::AdsRewardType::Nitro)
        view = _itemGenerator->CreateNitroAdsButton<AdsButtonView>(transform());
    if (!view) return false;
    // Set before Init, so the slot already counts as occupied while the view is being set up.
    _item = view;
    view->Init(model);
    Listen(*view);
    return true;
}

void AdsButtonSlot::Listen(AdsButtonView& view) {
    _reclaim = view.OnReclaimEvent.Subscribe([this] { Clear(); });
}

AdsButtonView* AdsButtonSlot::TakeItem() {
    // Without this, a later reclaim of the moved view would still clear the slot it came from.
    _reclaim.Reset();
    return std::exchange(_item, nullptr);
}

void AdsButtonSlot::SetItem(AdsButtonView& view) {
    // Must come before the view is attached, because Clear destroys every child of this slot.
    Clear();
    auto* rect = gameObject().GetComponent<Engine::Ui::RectTransform>();
    if (auto* viewRect = view.gameObject().GetComponent<Engine::Ui::RectTransform>(); viewRect && rect) {
        viewRect->SetParent(rect, false);
        viewRect->SetAnchoredPosition({0.0f, 0.0f});
    }
    _item = &view;
    Listen(view);
}

void AdsButtonSlot::Clear() {
    _reclaim.Reset();
    std::vector<Engine::GameObject*> children;
    // Collected first, so that destroying children cannot disturb the list being walked.
    for (auto* child : transform().Children()) children.push_back(&child->gameObject());
    for (auto* child : children) Engine::GameObject::Destroy(child);
    if (_item) {
        // Reset before the event is raised: the column's handler may put another view into this
        // slot at once and has to find it empty. An already empty slot raises no event.
        _item = nullptr;
        OnClearEvent();
    }
}

}  // namespace Game::Runtime::UI
