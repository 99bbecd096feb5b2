#pragma once
// Starts the outside services behind the loading screen: the remote values, the server-time
// correction, the consent request, then the attribution SDK and the ad-mediation SDK's consent
// flag with the answer, and the social SDK. Nothing here fails the boot when the network is away.
#include "economy/ads/IAdSdk.h"
#include "composition/boot/ILoadingOperation.h"
#include "platform/tween/Tweener.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Game::Runtime::Boot::LoadingOperations {

// What the consent request answers, as the SDK start needs it.
struct SdkConsent {
    bool IsEea = false;
    bool AdPersonalization = false;
    bool AdUserData = false;
    bool VendorConsent = false;
};

class LoadGameSDKOperation final : public ILoadingOperation {
public:
    using ConsentRequest = std::function<Engine::Task<SdkConsent>()>;
    static constexpr float ProgressSeconds = 0.5f;
    static constexpr float TimeSyncBudgetSeconds = 5.0f;
    static constexpr const char* DmaPartner = "google_dma";

    explicit LoadGameSDKOperation(Services::Ads::IAdSdk& adSdk);
    // Tests and the consent flow put their own request here.
    LoadGameSDKOperation(Services::Ads::IAdSdk& adSdk, ConsentRequest consentRequest);

    Engine::Task<void> Load(std::function<void(float)> onProgress) override;

    // The partner-sharing settings reported to the attribution SDK for the answer.
    static std::vector<std::pair<std::string, std::string>> PartnerSharing(const SdkConsent& consent);
    // The social SDK's start callback: the app activation goes out only when it says it is up.
    static void InitCallback();
    // The social SDK's visibility callback: the game stops while it is hidden.
    static void OnVisibilityChanged(bool isGameShown);

private:
    Services::Ads::IAdSdk& _adSdk;
    ConsentRequest _consentRequest;
    std::shared_ptr<Engine::Tweener<float>> _progressTween;
};

}  // namespace Game::Runtime::Boot::LoadingOperations
