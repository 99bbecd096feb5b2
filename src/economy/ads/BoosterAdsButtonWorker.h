#pragma once
// A timed booster button: starts the booster of its record's type for an ad, 10 gems or a
// one-time free use, shows its time left, and adds a cycle when pressed again while it runs (a
// cumulative button stays for that; a one-off button goes when its booster ends).
#include "economy/ads/BaseAdsButtonWorker.h"
#include "frame/types/BoosterType.h"

namespace Game::Runtime::Services::Economy {

class Booster;

class BoosterAdsButtonWorker final : public BaseAdsButtonWorker {
public:
    BoosterAdsButtonWorker(const Data::Configs::BaseAdsButtonData& data, Engine::Di::Container& container);

    void TryActivate(const glm::vec3& position, bool gems) override;
    void ActivateWithRemainingTime(int32_t seconds) override;
    // Starts (or lengthens by one cycle) the booster without an ad or gems.
    void StartAnyway();

    std::optional<Data::BoosterType> TryGetBoosterType() const override { return _data.Type; }
    int32_t ActiveTime() const override;
    float BoosterTimeLeft() const override;
    const Booster* WorkedBooster() const { return _workedBooster; }

    // "m:ss" of a number of seconds.
    static std::string GetFormatTime(float seconds);

protected:
    void SetWindowButtons(UI::AdsButtonWindow& window, bool skipAds) override;
    void OnClose() override;

private:
    void StartBooster(int32_t seconds, bool canAppend);
    void Adopt(Booster& booster);
    void Forget();
    void PublishTime();

    Booster* _workedBooster = nullptr;
    Engine::SubscriptionBag _boosterSubscriptions;
};

}  // namespace Game::Runtime::Services::Economy
