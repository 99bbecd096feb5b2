#pragma once
// The one place through which the game reports what the player does. Each typed operation turns
// into a named event for the event-analytics back-end (its parameters always led by "location"
// and "level", queued until the game start activates the back-end) and, where the event has one,
// an attribution event by its token setting. Process-wide, main thread only, fire-and-forget:
// nothing here returns a result or waits for a back-end. A value with no analytics text is a
// caller's mistake: it is logged once per call and that report is skipped, the caller goes on.
#include "frame/types/AdsType.h"
#include "frame/types/BoosterType.h"
#include "frame/types/BranchType.h"
#include "frame/types/HudButtonType.h"
#include "frame/types/LeaderboardEventId.h"
#include "frame/types/LocationID.h"
#include "frame/types/MainQuestType.h"
#include "frame/types/SideQuestType.h"
#include "frame/types/RailwayCrossingPassedResult.h"
#include "frame/types/StationID.h"
#include "platform/async/Task.h"
#include "platform/data/Json.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Game::Runtime::Services::Analytics {

// How a quest ended, as the "quest_ended" report says it.
enum class QuestResultType : int32_t { Completed = 0, Failed = 1, Accepted = 2, Declined = 3 };

class GameAnalyticsService {
public:
    // One event parameter: a text (or null), a 32-bit integer, a boolean or a float.
    struct Param {
        using Value = std::variant<std::nullptr_t, std::string, int32_t, bool, float>;
        Param(std::string_view name, std::string_view text) : Name(name), Val(std::string(text)) {}
        Param(std::string_view name, const char* text) : Name(name), Val(std::string(text)) {}
        Param(std::string_view name, const std::string& text) : Name(name), Val(text) {}
        Param(std::string_view name, int32_t number) : Name(name), Val(number) {}
        Param(std::string_view name, bool flag) : Name(name), Val(flag) {}
        Param(std::string_view name, float number) : Name(name), Val(number) {}
        Param(std::string_view name, std::nullptr_t) : Name(name), Val(nullptr) {}
        std::string_view Name;
        Value Val;
    };
    using CallbackParams = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::string_view STATION = "station";
    static constexpr std::string_view FUEL_STATION = "fuel_station";
    static constexpr std::string_view RAILWAY_CROSSING = "railway_crossing";

    static GameAnalyticsService& Instance();
    // Back to the state of program start (tests).
    static void Reset();

    // ---- Core ----
    // The gem balance of the current scene's wallet, read by the gem reports.
    void SetGemsBalanceSource(std::function<int32_t()> gemsBalance);
    void OnGameStart(bool isFirstStarted);
    void SendEvent(std::string_view name, std::initializer_list<Param> parameters);
    void GameDataLoaded(std::string_view location, int32_t level, int32_t globalLevel, int32_t quest);
    void SetLocationLevel(int32_t level, int32_t globalLevel);
    void SetQuest(int32_t quest);
    void SetNoAds(std::string_view status);
    void SetAbName(std::string_view name);
    void SetAbGroup(std::string_view group);
    void SetAdvertisementParams(bool isStation, int32_t lastNumber, int32_t lastLevel);

    const std::optional<std::string>& Location() const { return _location; }
    int32_t Level() const { return _level; }
    bool IsActivated() const { return _isEventAnalyticsActivated; }
    size_t PendingCount() const { return _pendingEvents.size(); }

    // ---- Value tables ----
    static std::optional<std::string> GetStationName(Data::StationID station);
    static std::optional<std::string_view> GetMainQuestTypeName(Data::MainQuestType type);
    // "upgrades", "locations", ...; a value outside the table gives its member name.
    static std::string GetHudButtonShortName(UI::HudButtonType button);

    // ---- Game events ----
    void OnGamePaused(bool isPaused);
    void OnStartTutorialStep(std::string_view step);
    void OnTutorialStepCompleted(std::string_view step);
    void OnTrainStopedAtStation(Data::StationID station, int32_t capacity, int32_t maxCapacity);
    void OnPassengerBoardingStart(Data::StationID station, bool withConductor, int32_t units, int32_t maxUnits,
                                  std::string_view location);
    void OnPassengerBoardingEnd(Data::StationID station, bool withConductor, int32_t units, int32_t maxUnits,
                                std::string_view location);
    void OnPassengerBoardingAborted(Data::StationID station, bool withConductor, int32_t units, int32_t maxUnits,
                                    std::string_view location, float progress);
    void OnTrainLeftStation(Data::StationID station, int32_t capacity, int32_t maxCapacity);
    void OnUpgraded(std::string_view category, std::string_view name, std::string_view upgradeType, int32_t cost,
                    int32_t level);
    void OnFuelLevel(std::string_view fuelLevel);
    void OnRefuel(int32_t startFuel, int32_t endFuel, Data::StationID station);
    void OnFuelStationSkipped(int32_t fuel, Data::StationID station);
    void OnStationUpgradeButtonClicked(Data::StationID station);
    void OnNextRailwayLineOpened(Data::BranchType branch);
    void OnBuildingCompleted(Data::StationID station, int32_t index);
    void OnStationUpgraded(Data::StationID station, int32_t level);
    void OnGeneralLevelReached();
    void OnLocationExitOpened();
    void OnLocationSwitched(std::string_view from, std::string_view to, std::string_view source);
    void OnOverviewButtonClicked();
    void OnLocationMenuButtonClicked();
    void HudButtonClicked(UI::HudButtonType button);
    void OnMainQuestCreated(Data::MainQuestType subtype, std::string_view title);
    void OnMainQuestRewardClaimed(Data::MainQuestType subtype, std::string_view title, std::string_view place);
    void OnSideQuestRewardClaimed(Data::SideQuestType subtype, std::string_view title, std::string_view place);
    void OnSideQuestCreated(Data::SideQuestType subtype, std::string_view title);
    void OnSideQuestAcceptance(Data::SideQuestType subtype, std::string_view title, QuestResultType result);
    void OnSideQuestEnded(Data::SideQuestType subtype, std::string_view title, QuestResultType result);
    void OnSideQuestExpired(Data::SideQuestType subtype, std::string_view title);
    // type and result: the stop line's kind (station 0, fuel station 1, railway crossing 2) and
    // outcome (success 0, fail before 1, fail after 2, skip 3) as the world numbers them.
    void OnStopLineShown(std::string_view name, int32_t type, int32_t result);
    void OnMainQuestEnded(Data::MainQuestType subtype, std::string_view title, QuestResultType result);
    void OnQuestPending(std::string_view type);
    void OnClickMainQuestInfo(Data::MainQuestType subtype, std::string_view title);
    void HardSpent(std::string_view actionGroup, std::string_view objectName, int32_t amount);
    void HardGet(std::string_view actionGroup, std::string_view objectName, int32_t amount);
    void OnLevelStart(int32_t generalLevel, int32_t level, std::string_view locationKey);
    void OnLevelFinish(int32_t generalLevel, int32_t level, int32_t seconds, std::string_view locationKey);
    void OnActivateBooster(Data::BoosterType type);
    void OnTakeAdsMoney(int32_t amount);
    void OnStationUpgrade(Data::StationID station, int32_t level);
    void OnStarCollect(Data::StationID station, int32_t count, int32_t total, int32_t max, int32_t buildingId);
    void OnDepotPass(bool stopped, std::string_view name);
    void OnRailwayCrossingPassed(std::string_view crossingId, Data::RailwayCrossingPassedResult result);
    void OnNoAdsShow(bool userClick);
    // A purchase the player started and paid for: "payment_succeed", the purchase revenue, and
    // "RevenueAll" at 70 % of the price, converted to US dollars when it is not in them.
    void OnPurchaseProduct(std::string_view storeProductId, std::string_view orderId, std::string_view currency,
                           double price, std::string_view context);
    // The purchase revenue for attribution (70 % of the price), sent once per purchase token with
    // the service's verification answer; the token is never written anywhere else.
    void OnPurchaseProductAttribution(std::string_view storeProductId, std::string_view orderId,
                                      std::string_view purchaseToken, double price, std::string_view currency);
    // The second back-end's "RevenueAll": `parameters` with "value" appended, the amount converted
    // from `currency` to US dollars first when needed (a failed conversion keeps the amount).
    static Engine::Task<void> SendRevenueAllPurchase(Engine::Json::Value parameters, double amount, std::string currency);
    // The currency service's answer: the converted amount when it says success.
    static std::optional<double> ParseCurrencyResponse(std::string_view text);
    // base + "/convert?access_key=..&from=..&to=USD&amount=..", every value escaped.
    static std::string CurrencyRequestUrl(std::string_view baseUrl, std::string_view accessKey,
                                          std::string_view from, double amount);
    static constexpr double RevenueFactor = 0.7;
    static constexpr float CurrencyTimeoutSeconds = 10.0f;
    // setting: the switch's member name ("Music", "Sounds", "Haptics").
    void OnGameSettingsChanged(std::string_view setting, bool on);
    void OnLocationsMenuItemClicked(Data::LocationID item, bool visible);
    void OnReverseToggled(bool reverse);
    void OnPathSelected(std::string_view name, std::string_view direction, std::string_view currentName, bool isManual,
                        bool isManualBefore);
    void OnSkipTimerClick(std::string_view placeId);
    void OnGetResourcesClick(std::string_view placeId);
    void OnResourceInfoClick(std::string_view resource);
    void OpenAdsButtonWindow(std::string_view type);
    void AbDataReceived(std::string_view name, std::string_view group);
    void RateUsShow(bool like);
    void OnSkipRewardedVideo(std::string_view placement);
    // The ad facade's reports: shown or failed to show, closed (watched, clicked), and one paid
    // impression in US dollars, which reaches every revenue back-end.
    void OnAdsAvailable(Ads::AdsType type, bool isAvailable, std::string_view placement);
    void OnAdsStarted(Ads::AdsType type, bool isStarted, std::string_view placement);
    // rewardType: the reward's member name ("SoftCurrency", "Booster", "Nitro").
    void OnShowAdsButton(std::string_view rewardType, std::string_view placement);
    void OnAdsWatch(Ads::AdsType type, bool isWatched, bool isClicked, std::string_view placement);
    void OnAdsPaid(Ads::AdsType type, double revenue, std::string_view placement, std::string_view networkName,
                   std::string_view adUnit);
    void ShopOpen(std::string_view context);
    void NotEnoughGemsOpen();
    void LateRemoteConfigReceived();
    void Automode(std::string_view type, bool on, int32_t seconds);
    void TrainSkin(std::string_view action, std::string_view skin);
    void SkinMenuClick();
    void SkinItemClick(std::string_view skin, bool unlocked);
    void TimeWarp(int32_t minutes);
    void LeaderboardEventUnlock(Data::LeaderboardEventId id, int32_t points);
    void LeaderboardEventStart(Data::LeaderboardEventId id, int32_t points);
    void LeaderboardEventComplete(Data::LeaderboardEventId id, int32_t points, int32_t place);
    void LeaderboardEventMilestone(Data::LeaderboardEventId id, int32_t milestone);
    void LeaderboardEventClick(std::string_view phase);

    // ---- Attribution events ----
    void SendMarketingEventLocation(std::string_view location);
    void Advertisement(bool rewarded, std::string_view placement, bool free);
    void LocationStatusChanged(std::string_view status);
    void LevelUpdate();
    void CheckMarketingLocationLevelEvents();
    void QuestUpdate(const CallbackParams& parameters);
    void QuestStart();
    void QuestComplete();
    void QuestEventStart(int32_t elapsed, int32_t total, int32_t attempt);
    void QuestEventLoseTimer(int32_t elapsed, int32_t total, int32_t attempt);
    void QuestEventLoseMiniGame(int32_t elapsed, int32_t total, int32_t attempt);
    void QuestEventCompleteTimer(int32_t elapsed, int32_t total, int32_t attempt);
    void QuestEventCompleteMiniGame(int32_t elapsed, int32_t total, int32_t attempt);
    void UpgradeTrain(std::string_view param, int32_t level, std::string_view source);
    void UpgradeStation(Data::StationID station, int32_t level);
    void ReceiveAbData();
    void TutorialStart();
    void TutorialComplete();
    void SendTutorial(bool start, std::string_view name);
    // role: the token setting's name, "gems_pack_1" to "gems_pack_6".
    void PurchaseMarketingEvent(std::string_view role);

private:
    GameAnalyticsService() = default;

    void Flush();
    void SendAttribution(std::string_view role, CallbackParams parameters = {});
    void Hard(std::string_view action, std::string_view actionGroup, std::string_view objectName, int32_t amount);
    void AppendTaskFields(CallbackParams& parameters) const;
    void LeaderboardEvent(std::string_view status, Data::LeaderboardEventId id, std::optional<int32_t> points,
                          std::optional<int32_t> place);
    void BoardingEvent(std::string_view name, Data::StationID station, bool withConductor, int32_t units,
                       int32_t maxUnits, std::optional<float> progress);
    void QuestEvent(std::string_view status, std::optional<std::string_view> loseReason, int32_t elapsed,
                    int32_t total, int32_t attempt);
    std::optional<std::string> StationOrWarn(Data::StationID station, std::string_view operation) const;
    std::optional<std::string_view> QuestTypeOrWarn(Data::MainQuestType type, std::string_view operation) const;

    Engine::Json::Value _eventParameters = Engine::Json::Value::object();
    std::optional<std::string> _location;
    int32_t _level = 0;
    bool _isEventAnalyticsActivated = false;
    std::vector<std::pair<std::string, std::string>> _pendingEvents;
    std::function<int32_t()> _gemsBalance;
    bool _advertisementIsStation = false;
    int32_t _advertisementNumber = 0;
    int32_t _advertisementLevel = 0;
};

}  // namespace Game::Runtime::Services::Analytics
