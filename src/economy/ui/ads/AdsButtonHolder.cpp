/*
 * Runs a column of slots that each hold at most one ad button. New offers go into the first free
 * slot or are inserted at an index by shifting others down; a slot's clear event makes the column
 * close up. Views change slots through TakeItem and SetItem, which raise no clear event as long as
 * the target is empty, so moving them does not start another Compact.
 */
#include "economy/ui/ads/AdsButtonHolder.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "economy/ui/ads/AdsButtonSlot.h"
#include "economy/ui/ads/AdsButtonView.h"
#include "ui/look/UiLook.h"

#include <string>

namespace Game::Runtime::UI {

AdsButtonHolder& AdsButtonHolder::Build(Engine::Ui::RectTransform& parent) {
    // Below one row of resource counters until the counters say where they end.
    auto& rect = UiLook::Rect("AdsButtonHolder", parent, {0.0f, 1.0f}, {0.0f, 1.0f},
                              {116.0f, SlotHeight * static_cast<float>(SlotCount)}, {6.0f, -410.0f});
    auto& holder = rect.gameObject().AddComponent<AdsButtonHolder>();
    std::vector<AdsButtonSlot*> slots;
    for (int i = 0; i < SlotCount; ++i) {
        // Each slot hangs one SlotHeight below the previous one: offsets 0, -140, -280 and -420.
        auto& slot = UiLook::Rect("AdsButtonSlot" + std::to_string(i + 1), rect, {0.5f, 1.0f}, {0.5f, 1.0f},
                                  {116.0f, SlotHeight}, {0.0f, -SlotHeight * static_cast<float>(i)});
        slots.push_back(&slot.gameObject().AddComponent<AdsButtonSlot>());
    }
    holder.SetSlots(std::move(slots));
    return holder;
}

void AdsButtonHolder::SetSlots(std::vector<AdsButtonSlot*> slots) {
    // Dropped before the list is replaced, so slots no longer in the column cannot trigger
    // Compact.
    _slotSubscriptions.Clear();
    _slots = std::move(slots);
    for (auto* slot : _slots) _slotSubscriptions += slot->OnClearEvent.Subscribe([this] { Compact(); });
}

// Only the first free slot is tried. False means that the column is full or that this slot made no
// view for the offer.
bool AdsButtonHolder::TryRegistreButton(IAdsButtonModel& model) {
    for (auto* slot : _slots)
        if (!slot->IsHasItem()) return slot->CreateButton(model);
    return false;
}

// One pass moves every view up into the empty places above it, in their order.
void AdsButtonHolder::Compact() {
    // With A, empty, B, C the first gap takes B, which leaves a gap that then takes C: A, B, C,
    // empty.
    for (size_t i = 0; i + 1 < _slots.size(); ++i) {
        if (_slots[i]->IsHasItem()) continue;
        for (size_t j = i + 1; j < _slots.size(); ++j) {
            if (!_slots[j]->IsHasItem()) continue;
            if (auto* view = _slots[j]->TakeItem()) _slots[i]->SetItem(*view);
            break;
        }
    }
}

bool AdsButtonHolder::TryInsertWithShift(int index, IAdsButtonModel& model) {
    const int count = static_cast<int>(_slots.size());
    // An occupied last slot refuses the insert, since shifting would have no place for its view.
    if (index < 0 || index >= count || _slots.back()->IsHasItem()) return false;
    int free = -1;
    for (int k = index; k < count; ++k) {
        bool restEmpty = true;
        // Looks for the first place from index on with nothing in it or below it. For index 0 and
        // A, B, empty, empty that is slot 2.
        for (int m = k; m < count; ++m) restEmpty = restEmpty && !_slots[static_cast<size_t>(m)]->IsHasItem();
        if (restEmpty) {
            free = k;
            break;
        }
    }
    if (free < 0) return false;
    // Runs from the bottom up so that each target is already empty. SetItem destroys what its slot
    // holds, so the opposite order would lose views. In the example B moves to 2, then A to 1, and
    // slot 0 is free.
    for (int k = free; k > index; --k)
        if (auto* view = _slots[static_cast<size_t>(k - 1)]->TakeItem()) _slots[static_cast<size_t>(k)]->SetItem(*view);
    return _slots[static_cast<size_t>(index)]->CreateButton(model);
}

void AdsButtonHolder::OnUpElementMoved(const glm::vec3& position) {
    auto* rect = gameObject().GetComponent<Engine::Ui::RectTransform>();
    auto* parent = rect ? rect->ParentRect() : nullptr;
    if (!parent) return;
    const glm::vec3 local = parent->transform().InverseTransformPoint(position);
    // The height of this rect's anchor in the parent's space, since the anchored position counts
    // from there. With the anchor at 1, a parent top of 960 and a local y of 700, the result is
    // 700 - 960 - 120 = -380.
    const float anchorY = parent->Rect().y + (parent->Rect().w - parent->Rect().y) * rect->AnchorMin().y;
    rect->SetAnchoredY(local.y - anchorY - GapBelowResources);
}

int AdsButtonHolder::ShownCount() const {
    int shown = 0;
    for (auto* slot : _slots) shown += slot->IsHasItem() ? 1 : 0;
    return shown;
}

// The slot callbacks capture this holder, so they must not outlive it.
void AdsButtonHolder::OnDestroy() { _slotSubscriptions.Clear(); }

}  // namespace Game::Runtime::UI
