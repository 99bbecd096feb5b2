/*
 * Groups the train's upgrade levels, fuel and passengers, its place on the rails, and the currency
 * and resources, so that one record is compared and saved as a whole.
 */
#pragma once
// The train and wallet of one location instance.
#include "frame/save/data/SaveRecord.h"
#include "frame/types/ResourceType.h"

namespace Game::Runtime::Data {

struct TrainStatsData {
    int32_t TrainId = 0;
    int32_t Currency = 0;
    int32_t CurrentPassengersCount = 0;
    float FuelAmount = 0.0f;
    int32_t SpeedLevel = 0;
    int32_t IncomeLevel = 0;
    int32_t CapacityLevel = 0;
    int32_t WagonLevel = 0;
    int32_t FuelLevel = 0;
    int32_t LocationBranchIndex = 0;
    int32_t LocationSplineIndex = 0;
    float LocationSplineProgress = 0.0f;
    int32_t LocationTrainDirection = 0;
    bool IsChangedLocationData = false;
    // Held by value, so a fresh record has an empty map here, not an absent one.
    OrderedMap<ResourceType, int32_t> Resources;

    // Compares the floats exactly, so the smallest change of fuel or spline progress makes two
    // records differ.
    bool operator==(const TrainStatsData&) const = default;
    RAILTRIP_FIELDS(TrainStatsData, TrainId, Currency, CurrentPassengersCount, FuelAmount, SpeedLevel, IncomeLevel,
                    CapacityLevel, WagonLevel, FuelLevel, LocationBranchIndex, LocationSplineIndex,
                    LocationSplineProgress, LocationTrainDirection, IsChangedLocationData, Resources)
};

}  // namespace Game::Runtime::Data
