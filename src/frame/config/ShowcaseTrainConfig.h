/*
 * Holds the tuning of a showcase train as plain values, with the wagon animation kept as a small
 * nested record that has a field list of its own.
 */
#pragma once
// The preview train of the depot showcase.
#include "frame/config/ConfigRecord.h"

namespace Game::Runtime::Data::Configs {

struct ShowcaseWagonAnimationSettings {
    float Velocity = 0.0f;
    float Angle = 0.0f;
    float HeadBobHeight = 0.0f;

    RAILTRIP_FIELDS(ShowcaseWagonAnimationSettings, Velocity, Angle, HeadBobHeight)
};

struct ShowcaseTrainConfig {
    float Speed = 3.0f;
    float WagonGap = 0.095f;
    float BogieHalfDistance = 2.5f;
    int32_t WagonCount = 3;
    bool ReverseDirection = true;
    int32_t SpawnSlot = 1;
    float SpawnPercent = 0.5f;
    int32_t ShiftSlot = 2;
    float ShiftPercent = 0.5f;
    // Held by value, so copying the train record copies it too; its three values start at 0,
    // unlike Speed or WagonGap.
    ShowcaseWagonAnimationSettings Animation;
    LayerMask ShowcaseLayer = 0;
    float ShowCaseShadowDistance = 50.0f;

    RAILTRIP_FIELDS(ShowcaseTrainConfig, Speed, WagonGap, BogieHalfDistance, WagonCount, ReverseDirection, SpawnSlot,
                    SpawnPercent, ShiftSlot, ShiftPercent, Animation, ShowcaseLayer, ShowCaseShadowDistance)
};

}  // namespace Game::Runtime::Data::Configs
