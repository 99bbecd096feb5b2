/*
 * Walks the rewards once, adding each to the running total of its kind, then writes the totals out
 * in a fixed order of kinds. Packs and multipliers keep the order in which each tier or type first
 * appeared, and skins keep their input order. A reward of none of the handled kinds is left out.
 */
#include "leaderboard/EventRewardAggregator.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace Game::Runtime::Gameplay::Leaderboard {

using namespace Data::Configs;

namespace {
// Sums saturate: designer data far past any reward stays the largest amount, never negative.
int32_t Add(int32_t a, int32_t b) {
    // Adding in 64 bits keeps the sum from overflowing before it is clamped: 2,000,000,000 twice
    // gives 2,147,483,647.
    return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(a) + b, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Finds the sum for a key, or appends one starting at 0. The reference holds only until another
// key is appended, since the vector may then move its elements.
template <class K>
int32_t& Slot(std::vector<std::pair<K, int32_t>>& sums, K key) {
    for (auto& [k, v] : sums)
        if (k == key) return v;
    sums.emplace_back(key, 0);
    return sums.back().second;
}
}  // namespace

std::vector<EventReward> EventRewardAggregator::Aggregate(const std::vector<EventReward>& rewards) {
    int32_t gems = 0, coefficient = 0, boosterMinutes = 0;
    std::vector<std::pair<ResourcePackTier, int32_t>> packs;
    std::vector<std::pair<MultiplierRewardType, int32_t>> multipliers;
    std::vector<TrainSkinReward> skins;
    for (const auto& reward : rewards) {
        if (const auto* r = reward.As<GemsReward>()) gems = Add(gems, r->Amount);
        else if (const auto* r = reward.As<SoftReward>()) coefficient = Add(coefficient, r->Coefficient);
        else if (const auto* r = reward.As<BoosterReward>()) boosterMinutes = Add(boosterMinutes, r->DurationMinutes);
        else if (const auto* r = reward.As<ResourcePackReward>()) Slot(packs, r->Tier) = Add(Slot(packs, r->Tier), r->Count);
        else if (const auto* r = reward.As<MultiplierReward>())
            Slot(multipliers, r->Type) = Add(Slot(multipliers, r->Type), r->DurationMinutes);
        else if (const auto* r = reward.As<TrainSkinReward>()) skins.push_back(*r);
    }
    std::vector<EventReward> out;
    // The three plain sums are dropped when zero or negative. Packs and multipliers below have no
    // such check: a tier or type that appeared gets an entry whatever its sum.
    if (gems > 0) out.emplace_back(GemsReward{gems});
    if (coefficient > 0) out.emplace_back(SoftReward{coefficient});
    if (boosterMinutes > 0) out.emplace_back(BoosterReward{boosterMinutes});
    for (const auto& [tier, count] : packs) out.emplace_back(ResourcePackReward{tier, count});
    for (const auto& [type, minutes] : multipliers) out.emplace_back(MultiplierReward{type, minutes});
    for (const auto& skin : skins) out.emplace_back(skin);
    return out;
}

}  // namespace Game::Runtime::Gameplay::Leaderboard
