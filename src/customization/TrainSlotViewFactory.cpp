/*
 * Creates slot views under a given parent from a template found by name.
 */
#include "customization/TrainSlotViewFactory.h"

#include "platform/ui/RectTransform.h"
#include "shared/factories/Factory.h"
#include "customization/ui/CustomizationWindowBuilder.h"
#include "customization/ui/TrainSlotView.h"

namespace Game::Runtime::Gameplay::Customization {

// An empty name in the config selects the window builder's own slot template.
TrainSlotViewFactory::TrainSlotViewFactory(Services::Factories::Factory& factory, const Data::Configs::MainConfig& config)
    : _factory(factory),
      _prefab(config.Factory.UIItems.TrainSlotViewPrefab.empty() ? std::string(UI::CustomizationWindowBuilder::SlotTemplate)
                                                                 : config.Factory.UIItems.TrainSlotViewPrefab) {}

UI::TrainSlotView* TrainSlotViewFactory::Create(Engine::Ui::RectTransform& parent) {
    // Looked up on each call and not in the constructor, so the template need only exist by the
    // time a slot is made.
    const auto prefab = _factory.FindTemplate(_prefab);
    return prefab ? _factory.Create<UI::TrainSlotView>(*prefab, &parent.transform()) : nullptr;
}

}  // namespace Game::Runtime::Gameplay::Customization
