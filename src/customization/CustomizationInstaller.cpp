/*
 * Registers the depot's classes with the container, one group per install step, and the window's
 * item templates with the template library. Install picks the group; BindSystems and BindDepot
 * hold the longer lists. The presenter takes the factories and skin systems in its constructor, so
 * the bindings of the other two steps must be there by the time it is made.
 */
#include "customization/CustomizationInstaller.h"

#include "customization/CustomizationFlow.h"
#include "customization/CustomizationPresenter.h"
#include "customization/SkinEquipSystem.h"
#include "customization/SkinNotificationSystem.h"
#include "customization/showcase/RenderTextureGenerator.h"
#include "customization/showcase/ShowcaseSceneLoader.h"
#include "customization/unlock/GemsSkinUnlockSystem.h"
#include "customization/unlock/IapSkinUnlockSystem.h"
#include "customization/unlock/LocationSkinUnlockSystem.h"
#include "customization/unlock/LocationsCountSkinUnlockSystem.h"
#include "customization/unlock/LoginDaysSkinUnlockSystem.h"
#include "customization/unlock/NoAdsPassSkinUnlockSystem.h"
#include "customization/unlock/PassengersSkinUnlockSystem.h"
#include "customization/unlock/RewardedAdsSkinUnlockSystem.h"
#include "customization/unlock/SkinUnlockCoordinator.h"
#include "customization/unlock/SkinUnlockSystem.h"
#include "frame/providers/LocationDataProvider.h"
#include "frame/providers/PlayerStatsDataProvider.h"
#include "customization/BonusViewFactory.h"
#include "customization/TrainSlotViewFactory.h"
#include "economy/ads/AdsService.h"
#include "economy/rewards/GemsSpendSystem.h"
#include "economy/store/IAPService.h"
#include "economy/offers/OfferFeatureSystem.h"
#include "economy/features/PlayerFeatures.h"
#include "economy/store/PurchasesSystem.h"
#include "shared/factories/ItemGenerator.h"
#include "frame/save/SaveLoadManager.h"
#include "customization/SkinService.h"
#include "customization/ui/CustomizationWindowBuilder.h"

namespace Game::Runtime::Gameplay::Customization {

using Engine::Di::Container;
using Engine::Di::Form;
using Engine::Di::When;
using Installers::InstallStep;

namespace {
// When::FirstUse puts off making a system until something asks for it. The two bindings without it
// are not put off, as they have to react to events before the depot is ever used.
void BindSystems(Container& container) {
    container.Bind<SkinService>(Form::Self, When::FirstUse);
    container.Bind<SkinEquipSystem>(Form::Self, When::FirstUse);
    container.Bind<SkinUnlockSystem>(Form::Self, When::FirstUse);
    container.Bind<GemsSkinUnlockSystem>(Form::Self, When::FirstUse);
    // Made with the scene: the store reports the player's orders while the scene starts.
    container.Bind<IapSkinUnlockSystem>(Form::SelfAndInterfaces);
    container.Bind<RewardedAdsSkinUnlockSystem>(Form::Self, When::FirstUse);
    container.Bind<LoginDaysSkinUnlockSystem>(Form::Self, When::FirstUse);
    container.Bind<LocationSkinUnlockSystem>(Form::Self, When::FirstUse);
    // Bound under its interfaces as well, so it can be resolved through them and not just by its
    // own type.
    container.Bind<NoAdsPassSkinUnlockSystem>(Form::SelfAndInterfaces, When::FirstUse);
    container.Bind<PassengersSkinUnlockSystem>(Form::SelfAndInterfaces, When::FirstUse);
    container.Bind<SkinNotificationSystem>(Form::SelfAndInterfaces);
    container.Bind<LocationsCountSkinUnlockSystem>(Form::Self, When::FirstUse);
}

void BindDepot(Container& container) {
    container.Bind<ShowcaseSceneLoader>(Form::Self, When::FirstUse);
    container.Bind<RenderTextureGenerator>(Form::Self, When::FirstUse);
    // Not put off to first use, since its Initialize makes the showcase texture and subscribes to
    // the presenter. The interfaces must be bound too, as Initialize and Dispose are reached
    // through them.
    container.Bind<CustomizationFlow>(Form::SelfAndInterfaces);
    // Making the flow already makes the presenter, because the flow's constructor takes a
    // reference to it.
    container.Bind<CustomizationPresenter>(Form::SelfAndInterfaces, When::FirstUse);
    container.Bind<SkinUnlockCoordinator>(Form::Self, When::FirstUse);
}
}  // namespace

void Install(Container& container, InstallStep step) {
    switch (step) {
        case InstallStep::Factories:
            container.Bind<TrainSlotViewFactory>();
            container.Bind<BonusViewFactory>();
            break;
        case InstallStep::Systems:
            BindSystems(container);
            break;
        case InstallStep::Customization:
            BindDepot(container);
            break;
        // Steps that do not concern the depot bind nothing, so the same function can be called for
        // each step.
        default:
            break;
    }
}

void RegisterTemplates(Engine::TemplateLibrary& library, const Data::Configs::MainConfig& config) {
    const auto& items = config.Factory.UIItems;
    // These are the same config fields BonusViewFactory reads for its lookups, so a name changed
    // there changes on both sides.
    Runtime::UI::CustomizationWindowBuilder::RegisterTemplates(library, items.TrainSlotViewPrefab, items.SkinBonusViewPrefab,
                                                               items.PreviewBonusViewPrefab);
}

}  // namespace Game::Runtime::Gameplay::Customization
