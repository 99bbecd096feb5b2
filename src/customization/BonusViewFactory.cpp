/*
 * Creates two kinds of bonus view under a parent rect, each from a template looked up by a name
 * settled in the constructor.
 */
#include "customization/BonusViewFactory.h"

#include "platform/ui/RectTransform.h"
#include "shared/factories/Factory.h"
#include "customization/ui/CustomizationWindowBuilder.h"
#include "customization/ui/SkinBonusView.h"

namespace Game::Runtime::Gameplay::Customization {

using UI::CustomizationWindowBuilder;

// An empty prefab name in the config falls back to the window builder's own template name. The
// chosen names are stored as strings, so later config changes do not reach them.
BonusViewFactory::BonusViewFactory(Services::Factories::Factory& factory, const Data::Configs::MainConfig& config)
    : _factory(factory),
      _skinBonusView(config.Factory.UIItems.SkinBonusViewPrefab.empty() ? std::string(CustomizationWindowBuilder::BonusTemplate)
                                                                        : config.Factory.UIItems.SkinBonusViewPrefab),
      _previewBonusView(config.Factory.UIItems.PreviewBonusViewPrefab.empty()
                            ? std::string(CustomizationWindowBuilder::PreviewBonusTemplate)
                            : config.Factory.UIItems.PreviewBonusViewPrefab) {}

UI::SkinBonusView* BonusViewFactory::Create(Engine::Ui::RectTransform& parent) {
    // The lookup runs on each call, and a missing template gives null, which the caller must
    // handle.
    const auto prefab = _factory.FindTemplate(_skinBonusView);
    return prefab ? _factory.Create<UI::SkinBonusView>(*prefab, &parent.transform()) : nullptr;
}

UI::PreviewBonusView* BonusViewFactory::CreatePreview(Engine::Ui::RectTransform& parent) {
    const auto prefab = _factory.FindTemplate(_previewBonusView);
    return prefab ? _factory.Create<UI::PreviewBonusView>(*prefab, &parent.transform()) : nullptr;
}

}  // namespace Game::Runtime::Gameplay::Customization
