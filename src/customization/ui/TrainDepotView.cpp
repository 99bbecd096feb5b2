/*
 * Fills the depot with one slot per skin and keeps a map from train id to slot, which reordering
 * and selection look up. Build starts from an empty grid and relays each slot's click to the
 * view's own event. Nothing is selected until SetSelected is called.
 */
#include "customization/ui/TrainDepotView.h"

#include "customization/TrainSlotViewFactory.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "customization/ui/TrainSlotView.h"

namespace Game::Runtime::UI {

void TrainDepotView::Build(const std::vector<const Data::Configs::TrainItemConfig*>& items,
                           Gameplay::Customization::TrainSlotViewFactory& factory, const Data::Configs::SkinUiConfig& ui) {
    Clear();
    if (!_slotsRoot) return;
    for (const auto* item : items) {
        if (!item) continue;
        TrainSlotView* slot = factory.Create(*_slotsRoot);
        if (!slot) continue;
        slot->Setup(*item, ui);
        _forwarding.push_back(slot->Clicked.Subscribe([this](TrainSlotView& clicked) { SlotClicked(clicked); }));
        _slots[item->TrainId] = slot;
    }
}

void TrainDepotView::Clear() {
    // The click relays go first, before the slots they listen to are destroyed.
    _forwarding.clear();
    for (auto& [id, slot] : _slots) Engine::GameObject::Destroy(&slot->gameObject());
    _slots.clear();
    _selected = nullptr;
}

void TrainDepotView::Reorder(const std::vector<const Data::Configs::TrainItemConfig*>& items) {
    int index = 0;
    for (const auto* item : items) {
        // Null items and ids without a slot take no index, so the others stay contiguous: A,
        // unknown, B gives 0 and 1.
        const auto it = item ? _slots.find(item->TrainId) : _slots.end();
        if (it == _slots.end()) continue;
        it->second->transform().SetSiblingIndex(index++);
    }
}

void TrainDepotView::SetSelected(Data::TrainId id) {
    if (_selected) _selected->SetSelected(false);
    const auto it = _slots.find(id);
    // An id without a slot leaves nothing selected.
    _selected = it == _slots.end() ? nullptr : it->second;
    if (_selected) _selected->SetSelected(true);
}

}  // namespace Game::Runtime::UI
