#pragma once
// Local stand-in of the attribution service: a start with the app token, events identified by a
// six-character token with text callback parameters and optional revenue, and global callback
// parameters attached to every later event. Events go to the AnalyticsSink as backend
// "attribution" under their readable name with their parameters; tokens are checked and never
// written anywhere.
#include "platform/data/OrderedMap.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class AttributionSdk {
public:
    struct Config {
        std::string AppToken;
        bool PartnerSharing = true;
    };
    struct Event {
        std::string Token;
        std::string Name;  // what the file shows in place of the token
        std::vector<std::pair<std::string, std::string>> CallbackParameters;
        std::optional<double> Revenue;
        std::string Currency;
        // Set for a purchase-revenue event: they go to the service; the file never shows the token.
        std::string ProductId;
        std::string PurchaseToken;
    };

    static void Start(const Config& config);
    static bool IsStarted();
    // An event whose token is not six lower-case letters and digits is not sent (one warning).
    static void TrackEvent(const Event& event);
    // Replaces the earlier value of the key.
    static void AddGlobalCallbackParameter(std::string_view key, std::string_view value);
    static const OrderedMap<std::string, std::string>& GlobalCallbackParameters();

    // A purchase sent for verification with its revenue. The order id and the purchase token go to
    // the service only: the file shows the product and the revenue.
    struct PurchaseVerification {
        std::string ProductId;
        std::string OrderId;
        std::string PurchaseToken;
        double Revenue = 0.0;
        std::string Currency;
    };
    static void VerifyPurchase(const PurchaseVerification& purchase);
    // The store purchase checked by the service, answered through the callback.
    struct VerificationResult {
        std::string VerificationStatus;  // "Success", "Failure", "Unknown", "NotVerified"
        int Code = 0;
        std::string Message;
    };
    static void VerifyPlayStorePurchase(std::string_view productId, std::string_view purchaseToken,
                                        std::function<void(const VerificationResult&)> callback);

    // The revenue of one paid ad impression, from the ad-mediation source.
    struct AdRevenue {
        std::string Source;
        double Revenue = 0.0;
        std::string Currency;
        std::string AdRevenueNetwork;
        std::string AdRevenueUnit;
        std::string AdRevenuePlacement;
    };
    static void TrackAdRevenue(const AdRevenue& revenue);

    // Partner-sharing settings for one partner ("google_dma": "eea", "ad_personalization",
    // "ad_user_data"), reported before the start.
    static void TrackThirdPartySharing(std::string_view partner,
                                       const std::vector<std::pair<std::string, std::string>>& settings);
    static const std::vector<std::pair<std::string, std::string>>& PartnerSharing(std::string_view partner);
    // How many verifications carried both an order id and a token (tests).
    static int VerifiedPurchases();

    static bool IsEventToken(std::string_view token);
    static bool IsAppToken(std::string_view token);
    static void Reset();  // tests
};

}  // namespace Engine
