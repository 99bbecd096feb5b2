#pragma once
#include "frame/config/ConfigRecord.h"
#include "frame/types/AnimationCurve.h"

namespace Game::Runtime::Data::Configs {

struct MinMaxValues {
    float MinValue = 0.0f;
    float MaxValue = 0.0f;

    RAILTRIP_FIELDS(MinMaxValues, MinValue, MaxValue)
};

struct MinMaxCurvedSettings {
    AnimationCurve Curve;
    MinMaxValues Values;

    // Data preparation: the first key takes MinValue and the last MaxValue (a single key ends
    // with MaxValue).
    void Init() {
        if (Curve.Keys.empty()) return;
        Curve.Keys.front().Value = Values.MinValue;
        Curve.Keys.back().Value = Values.MaxValue;
    }

    RAILTRIP_FIELDS(MinMaxCurvedSettings, Curve, Values)
};

}  // namespace Game::Runtime::Data::Configs
