#pragma once
// Local stand-in of the event-analytics service: activation with an API key, named events whose
// parameters are one JSON object, and a flush of the buffer. Events go to the AnalyticsSink as
// backend "analytics"; the key is checked and never written anywhere.
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class EventAnalyticsSdk {
public:
    struct Activation {
        std::string ApiKey;
        bool FirstActivationAsUpdate = false;
        int SessionTimeoutSeconds = 300;
        bool LocationTracking = false;
        bool RevenueAutoTracking = false;
        std::string UserProfileId;
    };

    // A key that is not a UUID text is reported (not shown) and the service runs all the same.
    static void Activate(const Activation& settings);
    static bool IsActivated();
    // Before activation the event is dropped with a warning, as the real service would.
    static void ReportEvent(std::string_view name, std::string_view jsonParams);
    static void SendEventsBuffer();
    // A store purchase: price in millionths of the currency unit.
    static void ReportRevenue(int64_t priceMicros, std::string_view currency, std::string_view productId);
    // One paid ad impression: revenue in US dollars, the placement and the ad kind ("rewarded",
    // "interstitial").
    static void ReportAdRevenue(double revenue, std::string_view currency, std::string_view placement,
                                std::string_view adKind);
    static int FlushCount();

    static bool IsApiKey(std::string_view key);
    static void Reset();  // tests
};

}  // namespace Engine
