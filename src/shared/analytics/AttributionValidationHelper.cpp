/*
 * Reports a purchase to the attribution SDK, dropping tokens already seen in this process.
 * SendAttributionEvent either tracks the event at once or asks for a store verification, whose
 * answer reaches VerificationResultCallback and is tracked with the event.
 */
#include "shared/analytics/AttributionValidationHelper.h"

#include "platform/core/Log.h"
#include "platform/data/Json.h"

namespace Game::Runtime::Services::Analytics {

// The set is built on first call and lives until the process ends; nothing is written to disk.
std::set<std::string, std::less<>>& AttributionValidationHelper::ProcessedTokens() {
    static std::set<std::string, std::less<>> tokens;
    return tokens;
}

void AttributionValidationHelper::SendAttributionEvent(Engine::AttributionSdk::Event event, std::string_view productId,
                                                       std::string_view purchaseToken) {
    // The token is recorded before verification starts, so a repeat is dropped even while the
    // first answer is pending. An empty token skips this check and is never recorded.
    if (!purchaseToken.empty() && !ProcessedTokens().emplace(purchaseToken).second) {
        Engine::Log::Info("[AttributionValidationHelper] A purchase token handled before was skipped");
        return;
    }
    // With no product there is nothing to verify, so the event goes out without an answer.
    if (productId.empty()) {
        Engine::AttributionSdk::TrackEvent(event);
        return;
    }
    event.ProductId = std::string(productId);
    event.PurchaseToken = std::string(purchaseToken);
    // The answer may come after the caller's text is gone, so the lambda owns a copy instead of a
    // view.
    const std::string token(purchaseToken);
    Engine::AttributionSdk::VerifyPlayStorePurchase(
        productId, purchaseToken, [event, token](const Engine::AttributionSdk::VerificationResult& answer) {
            VerificationResultCallback(event, token, answer);
        });
}

void AttributionValidationHelper::VerificationResultCallback(Engine::AttributionSdk::Event event,
                                                             std::string_view purchaseToken,
                                                             const Engine::AttributionSdk::VerificationResult& answer) {
    Engine::Json::Value message = Engine::Json::Value::object();
    message["product-id"] = event.ProductId;
    message["purchase-token"] = std::string(purchaseToken);
    message["VerificationStatus"] = answer.VerificationStatus;
    message["Code"] = std::to_string(answer.Code);
    message["Message"] = answer.Message;
    // The whole answer travels as one JSON text under a single parameter.
    event.CallbackParameters.emplace_back("message", message.dump());
    Engine::AttributionSdk::TrackEvent(event);
}

}  // namespace Game::Runtime::Services::Analytics
