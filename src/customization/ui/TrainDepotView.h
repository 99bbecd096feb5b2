/*
 * Holds the skin slots by train id and offers one click event for all of them, so a listener need
 * not follow slots that come and go with Build and Clear.
 */
#pragma once
// The depot grid: one slot per skin, ordered as the presenter says, one of them selected.
#include "frame/config/SkinUiConfig.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <map>
#include <vector>

namespace Engine::Ui {
class RectTransform;
class Text;
}  // namespace Engine::Ui
namespace Game::Runtime::Gameplay::Customization {
class TrainSlotViewFactory;
}

namespace Game::Runtime::UI {

class TrainSlotView;

class TrainDepotView : public Engine::Component {
public:
    Engine::Ui::RectTransform* _slotsRoot = nullptr;
    Engine::Ui::Text* _depotText = nullptr;

    void Build(const std::vector<const Data::Configs::TrainItemConfig*>& items,
               Gameplay::Customization::TrainSlotViewFactory& factory, const Data::Configs::SkinUiConfig& ui);
    void Clear();
    void Reorder(const std::vector<const Data::Configs::TrainItemConfig*>& items);
    void SetSelected(Data::TrainId id);
    // Iterates by train id, not in the order given to Reorder.
    const std::map<Data::TrainId, TrainSlotView*>& Slots() const { return _slots; }
    // Null until SetSelected finds a slot, and again after Clear.
    TrainSlotView* Selected() const { return _selected; }

    Engine::Event<TrainSlotView&> SlotClicked;

protected:
    void OnDestroy() override { _forwarding.clear(); }

private:
    std::map<Data::TrainId, TrainSlotView*> _slots;
    // One entry per slot built, emptied in Clear and on destruction because the handlers capture
    // this.
    std::vector<Engine::Subscription> _forwarding;
    TrainSlotView* _selected = nullptr;
};

}  // namespace Game::Runtime::UI
