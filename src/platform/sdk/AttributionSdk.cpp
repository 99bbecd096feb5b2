#include "platform/sdk/AttributionSdk.h"

#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/sdk/AnalyticsSink.h"

#include <cctype>

namespace Engine {
namespace {

struct SdkState {
    bool started = false;
    int verified = 0;
    OrderedMap<std::string, std::string> globals;
};
SdkState& State() {
    static SdkState state;
    return state;
}

bool IsLowerAlnum(std::string_view text, size_t length) {
    if (text.size() != length) return false;
    for (char c : text)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

}  // namespace

bool AttributionSdk::IsEventToken(std::string_view token) { return IsLowerAlnum(token, 6); }
bool AttributionSdk::IsAppToken(std::string_view token) { return IsLowerAlnum(token, 12); }

void AttributionSdk::Start(const Config& config) {
    if (!IsAppToken(config.AppToken))
        Log::Warning("[Attribution] The app token setting is not twelve lower-case letters and digits");
    State().started = true;
    Json::Value params = Json::Value::object();
    params["partner_sharing"] = config.PartnerSharing;
    AnalyticsSink::Write("attribution", "start", params);
}

bool AttributionSdk::IsStarted() { return State().started; }

void AttributionSdk::TrackEvent(const Event& event) {
    if (!IsEventToken(event.Token)) {
        Log::Warning("[Attribution] Event '{}' has no valid token setting; not sent", event.Name);
        return;
    }
    Json::Value params = Json::Value::object();
    for (const auto& [key, value] : event.CallbackParameters) params[key] = value;
    for (const auto& [key, value] : State().globals)
        if (!params.contains(key)) params[key] = value;
    if (event.Revenue) {
        params["revenue"] = *event.Revenue;
        params["currency"] = event.Currency;
    }
    AnalyticsSink::Write("attribution", event.Name, params);
}

void AttributionSdk::VerifyPurchase(const PurchaseVerification& purchase) {
    if (purchase.OrderId.empty() || purchase.PurchaseToken.empty()) {
        Log::Warning("[Attribution] A purchase of {} without its order or token is not verified", purchase.ProductId);
        return;
    }
    ++State().verified;
    Json::Value params = Json::Value::object();
    params["product_id"] = purchase.ProductId;
    params["revenue"] = purchase.Revenue;
    params["currency"] = purchase.Currency;
    AnalyticsSink::Write("attribution", "purchase_verification", params);
}

int AttributionSdk::VerifiedPurchases() { return State().verified; }

void AttributionSdk::AddGlobalCallbackParameter(std::string_view key, std::string_view value) {
    State().globals[std::string(key)] = std::string(value);
}

const OrderedMap<std::string, std::string>& AttributionSdk::GlobalCallbackParameters() { return State().globals; }

void AttributionSdk::Reset() { State() = {}; }

}  // namespace Engine
