/*
 * Registers the economy's types in the dependency container, one group per install step. The
 * caller passes a step and Install adds just that step's group, so the full set exists only after
 * all the steps have been run. The groups depend on each other: AdsManager, for one, takes
 * IAdsAdapter, PlayerFeatures and OfferAvailabilitySystem, which come from three other steps, so
 * it can be resolved only once those are bound too.
 */
#include "economy/EconomyInstaller.h"

#include "economy/ads/AdsAdapter.h"
#include "economy/ads/AdsManager.h"
#include "economy/ads/AdsService.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/boosters/ProfitMultiplierService.h"
#include "economy/boosters/ProfitMultiplierSystem.h"
#include "economy/offers/OfferAvailabilitySystem.h"
#include "economy/offers/OffersConfigService.h"
#include "economy/offers/OffersService.h"
#include "economy/offers/OffersSystem.h"
#include "economy/offers/OfferFeatureSystem.h"
#include "economy/offers/IOfferPopupPresentation.h"
#include "economy/rewards/IRewardPresentation.h"
#include "economy/rewards/INotEnoughGemsPresentation.h"
#include "economy/store/IPurchasesPresentation.h"
#include "economy/shop/DailyGemsSystem.h"
#include "economy/shop/ShopCoinsPacksSystem.h"
#include "economy/shop/ShopGemsSystem.h"
#include "economy/shop/ShopNotifierSystem.h"
#include "economy/shop/ShopSystem.h"
#include "economy/store/IapPriceService.h"
#include "economy/store/PurchasesService.h"
#include "economy/store/PurchasesSystem.h"
#include "economy/wallet/CurrencyService.h"
#include "economy/wallet/LocationResourcesService.h"
#include "frame/providers/BoosterDataProvider.h"
#include "frame/providers/PurchasesDataProvider.h"
#include "frame/save/SaveLoadManager.h"
#include "shared/time/PlayerTimeService.h"
#include "train/stats/TrainStatsModifierSystem.h"
#include "economy/ads/RefillNitroPresentation.h"
#include "economy/features/PlayerFeatures.h"
#include "economy/rewards/GemsSpendSystem.h"
#include "economy/rewards/RewardSystem.h"
#include "economy/wallet/ResourcesSystem.h"
#include "economy/ui/IEconomyHudPlaces.h"
#include "economy/timewarp/ITimeWarpContextProvider.h"
#include "economy/timewarp/ITimeWarpRewardCalculator.h"
#include "economy/timewarp/ITimeWarpRewardGranter.h"
#include "economy/timewarp/ITimeWarpYieldModel.h"
#include "economy/timewarp/ITimeWarpUsePresentation.h"
#include "economy/timewarp/TimeWarpActivationSystem.h"
#include "economy/timewarp/TimeWarpButtonController.h"
#include "economy/timewarp/TimeWarpContextProvider.h"
#include "economy/timewarp/TimeWarpRewardCalculator.h"
#include "economy/timewarp/TimeWarpRewardGranter.h"
#include "economy/timewarp/TimeWarpService.h"
#include "economy/timewarp/TimeWarpYieldModel.h"
#include "frame/config/MainConfig.h"
#include "frame/providers/GameDataProvider.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "frame/save/data/GameStateData.h"
#include "ui/windows/WindowManager.h"

namespace Game::Runtime::Services::Economy {

using Engine::Di::Container;
using Engine::Di::Form;
using Engine::Di::When;
using Installers::InstallStep;

namespace {
void BindWallet(Container& container) {
    container.Bind<CurrencyService>();
    container.Bind<LocationResourcesService>();
    container.Bind<PlayerFeatures>();
    container.Bind<OffersService>();
    // AdsService and OffersConfigService ask for Form::SelfAndInterfaces, so they can also be
    // requested through an interface; the other six bindings of this group take the default form.
    container.Bind<AdsService>(Form::SelfAndInterfaces);
    container.Bind<OffersConfigService>(Form::SelfAndInterfaces);
    container.Bind<ProfitMultiplierService>();
    container.Bind<IapPriceService>();
}
}  // namespace

void Install(Container& container, InstallStep step) {
    switch (step) {
        case InstallStep::Purchases:
            container.Bind<PurchasesService>(Form::SelfAndInterfaces);
            break;
        case InstallStep::AdsAndBoosters:
            // AdsManager lists ITickable and IDisposable in its DiInterfaces. Bound under its own
            // type alone it would still resolve, but code that looks for those interfaces would
            // not find it, and its Tick is what moves the interstitial interval on.
            container.Bind<AdsManager>(Form::SelfAndInterfaces);
            container.Bind<BoosterManager>(Form::SelfAndInterfaces);
            break;
        case InstallStep::AdsAdapter:
            // AdsManager knows the adapter only as IAdsAdapter, while Init is declared on
            // AdsAdapter itself, so both forms of the binding are needed.
            container.Bind<AdsAdapter>(Form::SelfAndInterfaces);
            break;
        case InstallStep::Wallet:
            BindWallet(container);
            break;
        case InstallStep::EconomySystems:
            // The wallets' and rewards' systems, the store's, the shop's and the offers'.
            container.Bind<ResourcesSystem>();
            container.Bind<RewardSystem>();
            container.Bind<PurchasesSystem>(Form::SelfAndInterfaces);
            container.Bind<ShopSystem>();
            container.Bind<ShopGemsSystem>(Form::SelfAndInterfaces);
            container.Bind<OffersSystem>(Form::SelfAndInterfaces);
            container.Bind<ShopCoinsPacksSystem>();
            container.Bind<DailyGemsSystem>(Form::SelfAndInterfaces);
            container.Bind<ShopNotifierSystem>();
            container.Bind<OfferAvailabilitySystem>();
            container.Bind<GemsSpendSystem>();
            container.Bind<OfferFeatureSystem>();
            container.Bind<ProfitMultiplierSystem>(Form::SelfAndInterfaces);
            break;
        case InstallStep::Presentation:
            container.Bind<UI::RefillNitroPresentation>();
            break;
        case InstallStep::TimeWarp:
            // The time warp's bindings ask for When::FirstUse, which the other steps never pass.
            // The four BindTo lines tie an interface to its implementation, so a replacement
            // changes only the second type.
            container.Bind<TimeWarpService>(Form::Self, When::FirstUse);
            container.BindTo<ITimeWarpYieldModel, TimeWarpYieldModel>(When::FirstUse);
            container.BindTo<ITimeWarpRewardGranter, TimeWarpRewardGranter>(When::FirstUse);
            container.BindTo<ITimeWarpContextProvider, TimeWarpContextProvider>(When::FirstUse);
            container.BindTo<ITimeWarpRewardCalculator, TimeWarpRewardCalculator>(When::FirstUse);
            container.Bind<TimeWarpActivationSystem>(Form::Self, When::FirstUse);
            // The button controller is registered through its interfaces only, so this binding
            // does not offer it under its own type, and unlike its neighbours it does not ask for
            // When::FirstUse.
            container.Bind<TimeWarpButtonController>(Form::Interfaces);
            break;
        // Steps the economy has no part in end here and add nothing. A newly added step is also
        // ignored silently until it gets a case.
        default:
            break;
    }
}

}  // namespace Game::Runtime::Services::Economy
