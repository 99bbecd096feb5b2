// The wallet, the store and the ads: gems spent and got, boosters, purchases with their revenue,
// ad availability, starts, views and revenue, the shop and time warps.
#include "shared/analytics/GameAnalyticsService.h"

#include "shared/analytics/GameAnalyticsValues.h"
#include "platform/net/WebClient.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/DeviceInfo.h"
#include "platform/sdk/EventAnalyticsSdk.h"
#include "platform/sdk/RevenueAnalyticsSdk.h"
#include "platform/sdk/ServiceSettings.h"
#include "shared/analytics/AttributionValidationHelper.h"

namespace Game::Runtime::Services::Analytics {

using namespace Values;
using Data::StationID;

// Reports gems, purchases, ads and time warps, often sending one happening to several back-ends
// under different names. HardSpent and HardGet share Hard, which asks the _gemsBalance callback
// for the balance, so that must be set before the first gem report. OnPurchaseProduct sends its
// event and revenue, then starts a coroutine that may ask a currency service before it logs the
// sum; the attribution report of a purchase is a separate call. A paid ad is reported to the
// event, attribution and revenue SDKs in one call.
void GameAnalyticsService::HardSpent(std::string_view actionGroup, std::string_view objectName, int32_t amount) {
    Hard("spent", actionGroup, objectName, amount);
}

void GameAnalyticsService::HardGet(std::string_view actionGroup, std::string_view objectName, int32_t amount) {
    Hard("get", actionGroup, objectName, amount);
}

// Adds either a line or a station: a line gives is_line "1" and line_num; station 3 at level 2
// gives is_line "0", station_num "3" and station_lvl "2". The values are the ones last stored in
// the service, so they must be set before Advertisement or Hard is called.
void GameAnalyticsService::AppendTaskFields(CallbackParams& parameters) const {
    parameters.emplace_back("is_line", _advertisementIsStation ? "0" : "1");
    if (_advertisementIsStation) {
        parameters.emplace_back("station_num", Decimal(_advertisementNumber));
        parameters.emplace_back("station_lvl", Decimal(_advertisementLevel));
    } else {
        parameters.emplace_back("line_num", Decimal(_advertisementNumber));
    }
}

// The amount goes out with the sign it came with; the direction is told by the action, "spent" or
// "get".
void GameAnalyticsService::Hard(std::string_view action, std::string_view actionGroup, std::string_view objectName,
                                int32_t amount) {
    // The balance is read once, so both back-ends get the same number. Without the callback the
    // report still goes out, with 0 in its place.
    int32_t balance = 0;
    if (_gemsBalance)
        balance = _gemsBalance();
    else
        Engine::Log::Warning("[GameAnalyticsService] Gem report before the wallet was handed over; balance sent as 0");
    CallbackParams parameters = {{"get_spent", std::string(action)},
                                 {"action_group", std::string(actionGroup)},
                                 {"object_name", std::string(objectName)},
                                 {"hard_balance", Decimal(balance)},
                                 {"hard_delta", Decimal(amount)}};
    // The match is on the object name and covers two values; Advertisement, which matches the
    // placement, also includes "instant_upgrade".
    if (objectName == "get_free_resources" || objectName == "skip_timer") AppendTaskFields(parameters);
    // The list is given away here. The event below is built again from the arguments, with numbers
    // kept as numbers and the object name sent as "place".
    SendAttribution("hard", std::move(parameters));
    SendEvent("hard", {{"action", action},
                       {"action_group", actionGroup},
                       {"place", objectName},
                       {"amount", amount},
                       {"gems_total", balance}});
}

void GameAnalyticsService::OnActivateBooster(Data::BoosterType type) {
    SendEvent("activate_ads_booster", {{"type", Engine::EnumName(type)}});
}

void GameAnalyticsService::OnTakeAdsMoney(int32_t amount) { SendEvent("take_ads_money", {{"amount", amount}}); }

void GameAnalyticsService::OnNoAdsShow(bool userClick) {
    SendEvent("no_ads_details_show", {{"action", userClick ? "user_click" : "after_interstitial"}});
}

// The event and ReportRevenue are based on the full price, and RevenueFactor is applied only to
// the sum for RevenueAll. The type "noads" is fixed, whatever the product.
void GameAnalyticsService::OnPurchaseProduct(std::string_view storeProductId, std::string_view orderId,
                                             std::string_view currency, double price, std::string_view context) {
    SendEvent("payment_succeed", {{"inapp_id", storeProductId},
                                  {"order_id", orderId},
                                  {"currency", currency},
                                  {"price", static_cast<float>(price)},
                                  {"inapp_type", "noads"},
                                  {"purchase_context", context}});
    Engine::EventAnalyticsSdk::ReportRevenue(PriceMicros(price), currency, storeProductId);

    Engine::Json::Value parameters = Engine::Json::Value::object();
    parameters["order_id"] = std::string(orderId);
    parameters["order_name"] = std::string(storeProductId);
    parameters["currency"] = "USD";
    // The currency is copied into a string because the coroutine can still be running after this
    // call returns, when the caller's text may be gone. Forget lets it run without being awaited.
    SendRevenueAllPurchase(std::move(parameters), price * RevenueFactor, std::string(currency)).Forget();
}

std::string GameAnalyticsService::CurrencyRequestUrl(std::string_view baseUrl, std::string_view accessKey,
                                                     std::string_view from, double amount) {
    // Trailing slashes are cut so that the join has exactly one: a base ending in "/" or "//"
    // gives the same address as one without.
    std::string url(baseUrl);
    while (!url.empty() && url.back() == '/') url.pop_back();
    // Each value is escaped, since a character such as "&" in it would otherwise split the query.
    // This matters for the amount too: a very large one prints with an exponent, as in 1e+20, and
    // a bare plus sign can be read as a space.
    url += "/convert?access_key=" + Escaped(accessKey) + "&from=" + Escaped(from) + "&to=USD&amount=" +
           Escaped(fmt::format("{}", amount));
    return url;
}

std::optional<double> GameAnalyticsService::ParseCurrencyResponse(std::string_view text) {
    // The last argument turns parse exceptions off, so broken JSON comes back as a discarded value
    // and is caught by the next test.
    const auto answer = Engine::Json::Value::parse(text, nullptr, false);
    if (answer.is_discarded() || !answer.is_object()) return std::nullopt;
    const auto success = answer.find("success");
    const auto result = answer.find("result");
    // The order of the tests matters: presence, then type, then value, so a missing or oddly typed
    // field ends in nullopt and not in an exception. A true success with result 12.5 gives 12.5; a
    // result of "12.5" in quotes is refused as text.
    if (success == answer.end() || !success->is_boolean() || !success->get<bool>()) return std::nullopt;
    if (result == answer.end() || !result->is_number()) return std::nullopt;
    return result->get<double>();
}

// The parameters are taken by value so that they live in the coroutine's own frame across the
// co_await. A reference or a view here could point to freed memory once the answer arrives.
Engine::Task<void> GameAnalyticsService::SendRevenueAllPurchase(Engine::Json::Value parameters, double amount,
                                                                std::string currency) {
    // Starts as the amount passed in, so there is a value to log when the currency is already USD,
    // no base address is set, the request fails or the answer can't be read.
    double value = amount;
    if (currency != "USD") {
        const std::string base = Engine::ServiceSettings::GetString({"Currency", "BaseUrl"});
        const std::string key = Engine::ServiceSettings::GetString({"Currency", "AccessKey"});
        if (!base.empty()) {
            // Nothing of the scene is held: an answer after a scene change still logs its event.
            const auto answer =
                co_await Engine::Net::WebClient::Get(CurrencyRequestUrl(base, key, currency, amount), CurrencyTimeoutSeconds);
            // An answer that arrives but holds no conversion is a warning; a request that fails is
            // only a debug line.
            if (answer.IsSuccess()) {
                if (auto converted = ParseCurrencyResponse(answer.Body)) {
                    value = *converted;
                } else {
                    Engine::Log::Warning("[GameAnalyticsService] The currency service's answer is not a conversion; "
                                         "RevenueAll keeps the amount in {}", currency);
                }
            } else {
                // Logs the base address and not the request's, which carries the access key.
                Engine::Log::Debug("[GameAnalyticsService] No currency conversion from {}: {}",
                                   Engine::Net::RedactUrl(base), answer.Error);
            }
        }
    }
    parameters["value"] = value;
    // OnAdsPaid logs the same event name for ad revenue, so RevenueAll gathers purchases and ads
    // together.
    Engine::RevenueAnalyticsSdk::LogEvent("RevenueAll", parameters);
}

void GameAnalyticsService::OnPurchaseProductAttribution(std::string_view storeProductId, std::string_view orderId,
                                                        std::string_view purchaseToken, double price,
                                                        std::string_view currency) {
    // The event is built by hand because it carries revenue and a currency besides its parameters.
    // The revenue is the price times RevenueFactor in the currency given; nothing is converted
    // here.
    Engine::AttributionSdk::Event event;
    event.Token = Engine::ServiceSettings::GetString({"Attribution", "Tokens", "purchase_revenue"});
    event.Name = "purchase_revenue";
    event.Revenue = price * RevenueFactor;
    event.Currency = std::string(currency);
    event.CallbackParameters = {{"order_id", std::string(orderId)}, {"order_name", std::string(storeProductId)}};
    // Goes through the validation helper, which is handed the product id and the purchase token
    // along with the event. The event is moved from and must not be used afterwards.
    AttributionValidationHelper::SendAttributionEvent(std::move(event), storeProductId, purchaseToken);
}

void GameAnalyticsService::OpenAdsButtonWindow(std::string_view type) {
    SendEvent("open_ads_button_window", {{"type", type}});
}

// Reported twice: as its own event, and as a rewarded advertisement marked free.
void GameAnalyticsService::OnSkipRewardedVideo(std::string_view placement) {
    SendEvent("skip_rewarded_video", {{"placement", placement}});
    Advertisement(true, placement, true);
}

namespace {
// Only Rewarded has a test of its own; any other type is named "interstitial".
std::string_view AdKind(Ads::AdsType type) { return type == Ads::AdsType::Rewarded ? "rewarded" : "interstitial"; }
constexpr std::string_view AdPlatform = "mediation";
}  // namespace

// The connection field is read when the report is sent, so an ad that was not available can be set
// against a missing network.
void GameAnalyticsService::OnAdsAvailable(Ads::AdsType type, bool isAvailable, std::string_view placement) {
    SendEvent("video_ads_available", {{"ad_type", AdKind(type)},
                                      {"placement", placement},
                                      {"result", isAvailable ? "success" : "not_available"},
                                      {"connection", Engine::Net::WebClient::IsNetworkReachable()}});
}

void GameAnalyticsService::OnShowAdsButton(std::string_view rewardType, std::string_view placement) {
    SendEvent("show_ads_button", {{"reward_type", rewardType}, {"placement", placement}});
}

void GameAnalyticsService::OnAdsStarted(Ads::AdsType type, bool isStarted, std::string_view placement) {
    SendEvent("video_ads_started", {{"ad_type", AdKind(type)},
                                    {"placement", placement},
                                    {"result", isStarted ? "start" : "cancel"},
                                    {"connection", Engine::Net::WebClient::IsNetworkReachable()}});
}

// Watching is tested before clicking: an ad that was clicked but not watched counts as "canceled".
void GameAnalyticsService::OnAdsWatch(Ads::AdsType type, bool isWatched, bool isClicked, std::string_view placement) {
    SendEvent("video_ads_watch", {{"ad_type", AdKind(type)},
                                  {"placement", placement},
                                  {"result", !isWatched ? "canceled" : isClicked ? "clicked" : "watched"},
                                  {"connection", Engine::Net::WebClient::IsNetworkReachable()}});
}

void GameAnalyticsService::OnAdsPaid(Ads::AdsType type, double revenue, std::string_view placement,
                                     std::string_view networkName, std::string_view adUnit) {
    // The revenue is passed on as dollars, with "USD" fixed for each receiver, and RevenueFactor
    // is not applied to it as it is to purchases.
    Engine::EventAnalyticsSdk::ReportAdRevenue(revenue, "USD", placement, AdKind(type));
    Advertisement(type == Ads::AdsType::Rewarded, placement, false);
    Engine::AttributionSdk::TrackAdRevenue({std::string(AdPlatform), revenue, "USD", std::string(networkName),
                                            std::string(adUnit), std::string(placement)});
    Engine::Json::Value parameters = Engine::Json::Value::object();
    parameters["ad_platform"] = std::string(AdPlatform);
    parameters["ad_source"] = std::string(networkName);
    parameters["ad_unit_name"] = std::string(adUnit);
    parameters["ad_format"] = std::string(AdKind(type));
    parameters["value"] = revenue;
    parameters["currency"] = "USD";
    // One payment is logged under three names with the same value, so totals must be taken from
    // one name at a time: adding all three would turn 0.02 into 0.06.
    for (const char* name : {"ad_impression", "RevenueAdv", "RevenueAll"})
        Engine::RevenueAnalyticsSdk::LogEvent(name, parameters);
}

void GameAnalyticsService::ShopOpen(std::string_view context) { SendEvent("shop_open", {{"context", context}}); }

void GameAnalyticsService::NotEnoughGemsOpen() { SendEvent("not_enough_gems_open", {}); }

void GameAnalyticsService::TimeWarp(int32_t minutes) {
    // 15 minutes gives "time_warp_15". Both back-ends get this same text, though their event names
    // differ.
    const std::string name = "time_warp_" + Decimal(minutes);
    SendAttribution("time_warp", {{"name", name}});
    SendEvent("time_warp_use", {{"name", name}});
}

}  // namespace Game::Runtime::Services::Analytics
