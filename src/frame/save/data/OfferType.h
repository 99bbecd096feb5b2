#pragma once
// The rotating store offers; the name keys each offer's saved rotation state.
#include "platform/data/Record.h"

#include <cstdint>

namespace Game::Runtime::Data {

enum class OfferType : int32_t { NoAds = 0, NoAdsPass = 1, UnlimCapacity = 2, NoAdsBundle = 3 };
RAILTRIP_ENUM_NAMES(OfferType, NoAds, NoAdsPass, UnlimCapacity, NoAdsBundle)

}  // namespace Game::Runtime::Data
