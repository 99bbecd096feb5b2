#pragma once
// What a HUD ad button and its offer window show of the offer behind them: its record, its
// texts, its booster or nitro details, and the press that opens the offer. The offer itself (its
// lifetime, its payment) lives with the ads gate.
#include "frame/config/BaseAdsButtonData.h"
#include "platform/core/Event.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Game::Runtime::UI {

class IAdsButtonModel {
public:
    virtual ~IAdsButtonModel() = default;

    virtual const Data::Configs::BaseAdsButtonData& MyData() const = 0;
    Data::Configs::AdsRewardType Type() const { return MyData().RewardType; }
    // The coin sum of a coin bonus (abbreviated, no icon); empty for the others.
    virtual std::string RewardSum() const { return {}; }
    virtual int32_t RewardSumAmount() const { return 0; }
    virtual std::optional<Data::BoosterType> TryGetBoosterType() const { return std::nullopt; }
    // A booster offer: its seconds a cycle, and the seconds left of the booster it started (0 when none).
    virtual int32_t ActiveTime() const { return 0; }
    virtual float BoosterTimeLeft() const { return 0.0f; }
    // A nitro offer: the litres of one refill, and whether the train ran dry.
    virtual float LitersCount() const { return 0.0f; }
    virtual bool OutOfNitro() const { return false; }
    // The press on the button at its world position: opens the offer.
    virtual void TryShowWindow(const glm::vec3& position) = 0;

    Engine::Event<float> UpdateDeactivateTimeEvent;                     // lifetime left as 0..1
    Engine::Event<std::optional<std::string>, float> UpdateTimeEvent;  // booster time text (none: "free"), fill
    Engine::Event<> ActiveEvent;                                        // the reward was taken
    Engine::Event<> CloseEvent;                                         // the button goes
    Engine::Event<> UpdateRewardEvent;                                  // the coin sum may have changed
};

}  // namespace Game::Runtime::UI
