/*
 * Turns activation, named events and revenue reports into JSON lines for the AnalyticsSink under
 * the backend "analytics". Activate sets the flag that ReportEvent checks, so it has to come
 * before the first named event. Lines go to the sink as they are reported, and a buffer flush is
 * only counted.
 */
#include "platform/sdk/EventAnalyticsSdk.h"

#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/sdk/AnalyticsSink.h"

#include <cctype>
#include <utility>

namespace Engine {
namespace {
struct SdkState {
    bool activated = false;
    int flushes = 0;
};
SdkState& State() {
    static SdkState state;
    return state;
}
}  // namespace

// Accepts 36 characters in groups of 8, 4, 4, 4 and 12, with dashes at indexes 8, 13, 18 and 23.
// The other characters must be digits or a to f, so a UUID in capitals fails.
bool EventAnalyticsSdk::IsApiKey(std::string_view key) {
    if (key.size() != 36) return false;
    for (size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

void EventAnalyticsSdk::Activate(const Activation& settings) {
    if (!IsApiKey(settings.ApiKey)) Log::Warning("[EventAnalytics] The API key setting is not a UUID text");
    Json::Value params = Json::Value::object();
    params["first_activation_as_update"] = settings.FirstActivationAsUpdate;
    params["session_timeout"] = settings.SessionTimeoutSeconds;
    params["location_tracking"] = settings.LocationTracking;
    params["revenue_auto_tracking"] = settings.RevenueAutoTracking;
    AnalyticsSink::Write("analytics", "activate", std::move(params));
    State().activated = true;
}

bool EventAnalyticsSdk::IsActivated() { return State().activated; }

void EventAnalyticsSdk::ReportEvent(std::string_view name, std::string_view jsonParams) {
    if (!State().activated) {
        Log::Warning("[EventAnalytics] Event '{}' before activation dropped", name);
        return;
    }
    // The false turns exceptions off: bad text, an empty one included, comes back as a discarded
    // value, and the event keeps its name but loses its parameters.
    Json::Value params = Json::Value::parse(jsonParams, nullptr, false);
    if (params.is_discarded()) {
        Log::Warning("[EventAnalytics] Event '{}' has parameters that are not JSON; sent without them", name);
        params = Json::Value::object();
    }
    AnalyticsSink::Write("analytics", name, std::move(params));
}

void EventAnalyticsSdk::ReportRevenue(int64_t priceMicros, std::string_view currency, std::string_view productId) {
    Json::Value params = Json::Value::object();
    // Stays a whole number, so no rounding enters: a price of 1.99 is 1990000.
    params["price_micros"] = priceMicros;
    params["currency"] = std::string(currency);
    params["product_id"] = std::string(productId);
    AnalyticsSink::Write("analytics", "revenue", std::move(params));
}

void EventAnalyticsSdk::ReportAdRevenue(double revenue, std::string_view currency, std::string_view placement,
                                        std::string_view adKind) {
    Json::Value params = Json::Value::object();
    params["amount"] = revenue;
    params["currency"] = std::string(currency);
    params["placement"] = std::string(placement);
    params["ad_type"] = std::string(adKind);
    AnalyticsSink::Write("analytics", "ad_revenue", std::move(params));
}

// Nothing is held back here that would need sending, so the call only raises the number FlushCount
// returns.
void EventAnalyticsSdk::SendEventsBuffer() { ++State().flushes; }

int EventAnalyticsSdk::FlushCount() { return State().flushes; }

void EventAnalyticsSdk::Reset() { State() = {}; }

}  // namespace Engine
