#pragma once
// The nitro refill: one refill of the tank for an ad or its gem price. The HUD offers it in the
// rotation; the out-of-nitro offer makes one of its own and opens its window directly.
#include "economy/ads/BaseAdsButtonWorker.h"

namespace Game::Runtime::Data::Configs {
struct NitroConfig;
}
namespace Game::Runtime::Gameplay::GameMode::Nitro {
class NitroController;
}

namespace Game::Runtime::Services::Economy {

class NitroAdsButtonWorker final : public BaseAdsButtonWorker {
public:
    NitroAdsButtonWorker(const Data::Configs::BaseAdsButtonData& data, Engine::Di::Container& container);

    void TryActivate(const glm::vec3& position, bool gems) override;
    float LitersCount() const override;
    bool OutOfNitro() const override { return _outOfNitro; }
    void SetOutOfNitro(bool outOfNitro) { _outOfNitro = outOfNitro; }
    int32_t RefillGemCost() const;

protected:
    void SetWindowButtons(UI::AdsButtonWindow& window, bool skipAds) override;

private:
    void Refill();

    Gameplay::GameMode::Nitro::NitroController& _nitroController;
    const Data::Configs::NitroConfig& _nitroConfig;
    bool _outOfNitro = false;
};

}  // namespace Game::Runtime::Services::Economy
