#pragma once
// The permanent features the player owns (no forced ads, skip ads, unlimited capacity), kept as
// names in the saved record. Features only grow in normal play.
#include "frame/save/data/GameStateData.h"
#include "platform/core/Event.h"

#include <string>
#include <string_view>

namespace Game::Runtime::Services::Economy {

class PlayerFeatures final {
public:
    struct FeatureType {
        static constexpr std::string_view NoAds = "no_ads";
        static constexpr std::string_view SkipAds = "skip_ads";
        static constexpr std::string_view UnlimCapacity = "unlim_capacity";
    };

    explicit PlayerFeatures(Data::GameStateData& data);

    bool Has(std::string_view name) const;
    bool NoAds() const { return Has(FeatureType::NoAds); }
    bool SkipAds() const { return Has(FeatureType::SkipAds); }

    void Unlock(std::string_view name);
    void Revoke(std::string_view name);
    void UpdateState() { OnStateChanged(); }

    Engine::Event<> OnStateChanged;

private:
    // The set lives in the shared record; a load may replace the record's member, so it is
    // looked up on every use rather than held.
    Engine::OrderedSet<std::string>& Features();

    Data::GameStateData& _data;
};

}  // namespace Game::Runtime::Services::Economy
