/*
 * Turns attribution calls into JSON parameter objects and hands them to the AnalyticsSink as
 * backend "attribution". One static state keeps the started flag, the count of verified purchases,
 * the global callback parameters and the sharing settings of each partner. Globals are merged in
 * while an event is tracked, so they reach only events tracked after they were added. A malformed
 * event token or a purchase without its ids stops at a warning, while a malformed app token does
 * not stop the start. The store check writes no line and answers through its callback.
 */
#include "platform/sdk/AttributionSdk.h"

#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/sdk/AnalyticsSink.h"

#include <cctype>
#include <utility>

namespace Engine {
namespace {

struct SdkState {
    bool started = false;
    int verified = 0;
    OrderedMap<std::string, std::string> globals;
    // The transparent comparator lets PartnerSharing look a partner up by string_view without
    // building a string.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>, std::less<>> sharing;
};
SdkState& State() {
    static SdkState state;
    return state;
}

// The length must match exactly, so an empty text fails for both token kinds. The cast to unsigned
// char is needed because isdigit is undefined for negative char values, which bytes of non-ASCII
// text can be.
bool IsLowerAlnum(std::string_view text, size_t length) {
    if (text.size() != length) return false;
    for (char c : text)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

// A purchase token is the key to a purchase: the readable file shows it masked wherever it sits.
std::string Masked(std::string text, const std::string& token) {
    // An empty token would be found at every position, and the loop below would go on inserting
    // stars.
    if (token.empty()) return text;
    // The search resumes after the three stars just put in, so the mask itself is never searched
    // again. With the token "abc", "id=abc;abc" becomes "id=***;***".
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + 3))
        text.replace(at, token.size(), "***");
    return text;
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
    AnalyticsSink::Write("attribution", "start", std::move(params));
}

bool AttributionSdk::IsStarted() { return State().started; }

void AttributionSdk::TrackEvent(const Event& event) {
    if (!IsEventToken(event.Token)) {
        Log::Warning("[Attribution] Event '{}' has no valid token setting; not sent", event.Name);
        return;
    }
    Json::Value params = Json::Value::object();
    for (const auto& [key, value] : event.CallbackParameters) params[key] = Masked(value, event.PurchaseToken);
    if (!event.ProductId.empty()) params["product_id"] = event.ProductId;
    // Globals only fill keys the event has not set: with a global "level" of "1" and an event
    // "level" of "5", the line says "5". This has to come after the event's own parameters.
    for (const auto& [key, value] : State().globals)
        if (!params.contains(key)) params[key] = value;
    // Tests whether a revenue was given, not its size, so a revenue of 0.0 is still written.
    // Coming last, revenue and currency replace parameters of the same names.
    if (event.Revenue) {
        params["revenue"] = *event.Revenue;
        params["currency"] = event.Currency;
    }
    AnalyticsSink::Write("attribution", event.Name, std::move(params));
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
    AnalyticsSink::Write("attribution", "purchase_verification", std::move(params));
}

void AttributionSdk::TrackAdRevenue(const AdRevenue& revenue) {
    Json::Value params = Json::Value::object();
    params["source"] = revenue.Source;
    params["revenue"] = revenue.Revenue;
    params["currency"] = revenue.Currency;
    params["ad_revenue_network"] = revenue.AdRevenueNetwork;
    params["ad_revenue_unit"] = revenue.AdRevenueUnit;
    params["ad_revenue_placement"] = revenue.AdRevenuePlacement;
    AnalyticsSink::Write("attribution", "ad_revenue", std::move(params));
}

void AttributionSdk::VerifyPlayStorePurchase(std::string_view productId, std::string_view purchaseToken,
                                             std::function<void(const VerificationResult&)> callback) {
    // There is no store to ask here: a purchase with its token counts as one the store knows.
    VerificationResult result;
    if (productId.empty() || purchaseToken.empty()) {
        result.VerificationStatus = "NotVerified";
        result.Code = 102;
        result.Message = "Missing product id or purchase token";
    } else {
        // Shares its counter with VerifyPurchase: one success of each kind makes VerifiedPurchases
        // return 2.
        ++State().verified;
        result.VerificationStatus = "Success";
        result.Code = 200;
        result.Message = "Purchase verified";
    }
    // The answer comes before this call returns, and an empty callback is allowed.
    if (callback) callback(result);
}

void AttributionSdk::TrackThirdPartySharing(std::string_view partner,
                                            const std::vector<std::pair<std::string, std::string>>& settings) {
    // Replaces the partner's whole earlier list rather than merging into it. The stored list keeps
    // a repeated key twice, while the written line keeps its last value.
    State().sharing[std::string(partner)] = settings;
    Json::Value params = Json::Value::object();
    params["partner"] = std::string(partner);
    for (const auto& [key, value] : settings) params[key] = value;
    AnalyticsSink::Write("attribution", "third_party_sharing", std::move(params));
}

// An unknown partner gets a shared empty list. A reference to a stored list follows later changes
// for that partner and must not be used after Reset, which destroys the entry.
const std::vector<std::pair<std::string, std::string>>& AttributionSdk::PartnerSharing(std::string_view partner) {
    static const std::vector<std::pair<std::string, std::string>> none;
    auto it = State().sharing.find(partner);
    return it == State().sharing.end() ? none : it->second;
}

int AttributionSdk::VerifiedPurchases() { return State().verified; }

void AttributionSdk::AddGlobalCallbackParameter(std::string_view key, std::string_view value) {
    State().globals[std::string(key)] = std::string(value);
}

const OrderedMap<std::string, std::string>& AttributionSdk::GlobalCallbackParameters() { return State().globals; }

void AttributionSdk::Reset() { State() = {}; }

}  // namespace Engine
