#pragma once
// Sends the attribution purchase-revenue event once per purchase token in a run, with the
// service's verification answer attached. The answer changes nothing of the purchase itself.
#include "platform/sdk/AttributionSdk.h"

#include <set>
#include <string>
#include <string_view>

namespace Game::Runtime::Services::Analytics {

class AttributionValidationHelper {
public:
    static void SendAttributionEvent(Engine::AttributionSdk::Event event, std::string_view productId,
                                     std::string_view purchaseToken);
    static void VerificationResultCallback(Engine::AttributionSdk::Event event, std::string_view purchaseToken,
                                           const Engine::AttributionSdk::VerificationResult& answer);
    static void ResetForTests() { ProcessedTokens().clear(); }

private:
    static std::set<std::string, std::less<>>& ProcessedTokens();
};

}  // namespace Game::Runtime::Services::Analytics
