#pragma once
// One place of the HUD's ad-button column: has the item generator make the right button view for
// an offer, holds it, and tells the column when its view has gone so the column can close the gap.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Game::Runtime::Services::Items {
class ItemGenerator;
}

namespace Game::Runtime::UI {

class AdsButtonView;
class IAdsButtonModel;

class AdsButtonSlot final : public Engine::Component {
public:
    void Init(Services::Items::ItemGenerator* itemGenerator) { _itemGenerator = itemGenerator; }
    void InjectDependencies(Engine::Di::Container& container) override;

    // Makes the view for the offer (false when the offer has no view of its own).
    bool CreateButton(IAdsButtonModel& model);
    bool IsHasItem() const { return _item != nullptr; }
    AdsButtonView* CurrentItem() const { return _item; }
    // Hands the view over without destroying it.
    AdsButtonView* TakeItem();
    void SetItem(AdsButtonView& view);
    void Clear();

    Engine::Event<> OnClearEvent;

private:
    void Listen(AdsButtonView& view);

    Services::Items::ItemGenerator* _itemGenerator = nullptr;
    AdsButtonView* _item = nullptr;
    Engine::Subscription _reclaim;
};

}  // namespace Game::Runtime::UI
