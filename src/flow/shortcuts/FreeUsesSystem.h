#pragma once
// One-time free uses on the first location, while the remote flag allows them: the timers of the
// first Police, Hospital and Airport builds, one booster of the shared kinds and one all-income
// booster. A used key is kept in the saved set "FreeUses".
#include "economy/ads/IFreeBoosterUses.h"
#include "platform/di/Hooks.h"

#include <optional>
#include <string>
#include <string_view>

namespace Game::Runtime::Data {
struct GameStateData;
}
namespace Game::Runtime::Data::Providers {
class LocationDataProvider;
}

namespace Game::Runtime::Systems {

class FreeUsesSystem final : public Services::Economy::IFreeBoosterUses {
public:
    using DiInterfaces = Engine::Di::Interfaces<Services::Economy::IFreeBoosterUses>;

    FreeUsesSystem(Data::GameStateData& data, Data::Providers::LocationDataProvider& locationDataProvider);

    bool IsFreeUseSkipTimer(const std::string& taskId) const;
    void SetUsedSkipTimer(const std::string& taskId);
    bool IsFreeUseBooster(Data::BoosterType type) const override;
    void SetUsedBooster(Data::BoosterType type) override;

    // The free-use key of a build task's id ("upgrade_Police_2" -> "upgrade_police"), if it has one.
    static std::optional<std::string_view> SkipTimerKey(std::string_view taskId);

private:
    bool IsUsed(std::string_view key) const;
    void SetUsed(std::string_view key);
    static std::optional<std::string_view> BoosterKey(Data::BoosterType type);

    Data::GameStateData& _data;
    Data::Providers::LocationDataProvider& _locationDataProvider;
};

}  // namespace Game::Runtime::Systems
