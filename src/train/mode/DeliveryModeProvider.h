/*
 * Derives the delivery type from two independent conditions, a booster and an idle mode variant,
 * either of which is enough for Suction. It keeps no result, so there is nothing to refresh when
 * the mode, the variant or the boosters change.
 */
#pragma once
// Whether passengers board through the doors or fly into the seats; computed afresh on every read.
#include "train/mode/IAutoModeVariantProvider.h"
#include "train/mode/IDeliveryModeProvider.h"
#include "train/mode/IGameModeSwitcher.h"

namespace Game::Runtime::Services::Economy {
class BoosterManager;
}

namespace Game::Runtime::Gameplay::GameMode {

class DeliveryModeProvider final : public IDeliveryModeProvider {
public:
    DeliveryModeProvider(IGameModeSwitcher& switcher, IAutoModeVariantProvider& variantProvider,
                         ::Game::Runtime::Services::Economy::BoosterManager& boosterManager)
        : _switcher(switcher), _variantProvider(variantProvider), _boosterManager(boosterManager) {}

    DeliveryType ActiveDeliveryType() const override {
        // The booster gives Suction in Manual mode too.
        return IsSuctionBoosterActive() || IsIdleSuctionVariant() ? DeliveryType::Suction : DeliveryType::General;
    }
    bool IsSuctionBoosterActive() const;
    bool IsIdleSuctionVariant() const {
        // Both must hold: Idle with variant A stays General unless the booster is active.
        return _switcher.CurrentMode() == GameMode::Idle && _variantProvider.AutoModeVariant() == Data::AutoModeVariant::B;
    }

private:
    // Held by reference and not owned, so all three services must outlive this object.
    IGameModeSwitcher& _switcher;
    IAutoModeVariantProvider& _variantProvider;
    ::Game::Runtime::Services::Economy::BoosterManager& _boosterManager;
};

}  // namespace Game::Runtime::Gameplay::GameMode
