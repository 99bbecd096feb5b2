/*
 * Groups the ad settings as plain values: a general switch, three offers that share one condition
 * type, the button timings with their per-button data, and the interstitial times.
 */
#pragma once
// The ads gate and the rotating ad buttons of the HUD.
#include "frame/config/BaseAdsButtonData.h"
#include "frame/config/ConfigRecord.h"

namespace Game::Runtime::Data::Configs {

struct MonetizationConfig {
    struct UseForAdsCondition {
        // The defaults span five to six minutes.
        RangeIntValue NextShowDelaySeconds{300, 360};  // both ends included
        float MinStatsCostPercent = 0.5f;

        RAILTRIP_FIELDS(UseForAdsCondition, NextShowDelaySeconds, MinStatsCostPercent)
    };

    struct AdsButton {
        int32_t ButtonLifeTimeSeconds = 30;
        int32_t ButtonSpawnTimeoutSeconds = 30;
        BaseAdsButtonData MoneyBonus;
        // Empty until the data fills it, unlike the single buttons around it, which exist as
        // values from the start.
        std::vector<BaseAdsButtonData> ItemsPriority;
        BaseAdsButtonData AllIncome;
        BaseAdsButtonData Nitro;
        BaseAdsButtonData PassengersMagnet;

        RAILTRIP_FIELDS(AdsButton, ButtonLifeTimeSeconds, ButtonSpawnTimeoutSeconds, MoneyBonus, ItemsPriority,
                        AllIncome, Nitro, PassengersMagnet)
    };

    // Off by default, so the data has to switch it on.
    bool IsADEnable = false;
    int32_t DelayAfterTutorialCompletionSeconds = 30;
    // The three offers hold separate copies of the condition, so tuning one leaves the others
    // alone.
    UseForAdsCondition UpgradeStats;
    UseForAdsCondition BuyStation;
    UseForAdsCondition Conductor;
    AdsButton Button;
    float InterstitialRepeatTime = 120.0f;
    float FirstInterstitialTime = 180.0f;

    // Nested records are read through their own field lists, so a new field belongs in the list of
    // the struct that declares it.
    RAILTRIP_FIELDS(MonetizationConfig, IsADEnable, DelayAfterTutorialCompletionSeconds, UpgradeStats, BuyStation,
                    Conductor, Button, InterstitialRepeatTime, FirstInterstitialTime)
};

}  // namespace Game::Runtime::Data::Configs
