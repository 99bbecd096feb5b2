#pragma once
// The HUD's column of ad buttons under the resource counters: a fixed list of places, the first
// free one takes each new button, and the column closes its gaps when a button leaves.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Engine::Ui {
class RectTransform;
}

namespace Game::Runtime::UI {

class AdsButtonSlot;
class IAdsButtonModel;

class AdsButtonHolder final : public Engine::Component {
public:
    // The column stays this far below the last resource counter.
    static constexpr float GapBelowResources = 120.0f;

    static constexpr int SlotCount = 4;
    static constexpr float SlotHeight = 140.0f;

    // The column on the HUD's left edge with its places, top to bottom.
    static AdsButtonHolder& Build(Engine::Ui::RectTransform& parent);
    void SetSlots(std::vector<AdsButtonSlot*> slots);
    const std::vector<AdsButtonSlot*>& Slots() const { return _slots; }

    bool TryRegistreButton(IAdsButtonModel& model);
    bool TryInsertWithShift(int index, IAdsButtonModel& model);
    // Follows the end of the resource list (a world position).
    void OnUpElementMoved(const glm::vec3& position);
    int ShownCount() const;

protected:
    void OnDestroy() override;

private:
    void Compact();

    std::vector<AdsButtonSlot*> _slots;
    Engine::SubscriptionBag _slotSubscriptions;
};

}  // namespace Game::Runtime::UI
