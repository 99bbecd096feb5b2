/*
 * Keeps the ledger of passengers aboard, as lists of travel cards grouped by destination station,
 * and moves coins when passengers board, are dropped or earn a bonus. The constructor follows
 * upgrades, boosters and currency; Init then binds the train and the station map and restores the
 * saved place and passengers. Every change of the ledger ends in events through which the display
 * refreshes. Seats are worked out again in UpdatePassengersInfo from wagons, booster and skin.
 * Coins earned go through AddMoney, the one place here where profit boosters and the coin skin are
 * applied to a payment.
 */
#include "train/stats/TrainStatsService.h"

#include "platform/di/Container.h"
#include "shared/localization/Localization.h"
#include "shared/texts/SumExtensions.h"
#include "train/stats/IFloatingTexts.h"

#include "frame/constants/GameConstants.h"
#include "frame/providers/GameDataProvider.h"
#include "frame/providers/LocationDataProvider.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/di/Container.h"
#include "platform/spline/SplineTypes.h"
#include "train/IRailPaths.h"
#include "train/TrainController.h"
#include "economy/boosters/BoosterManager.h"
#include "train/stats/GameStatsCalculator.h"
#include "train/stats/TrainStatsModifierSystem.h"
#include "train/wagons/HeadWagonController.h"
#include "world/audio/AudioManager.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <climits>

namespace Game::Runtime::Gameplay::Train::Stats {

using Data::BoosterType;
using Data::UpgradeStatsType;
using Services::Calculations::GameStatsCalculator;

TrainStatsService::TrainStatsService(Data::Providers::TrainStatsDataProvider& trainStats,
                                     const Data::Configs::MainConfig& config, GameStatsCalculator& calculator,
                                     ::Game::Runtime::Services::Economy::BoosterManager& boosterManager,
                                     Systems::Train::TrainStatsModifierSystem& modifierSystem,
                                     Engine::Di::Container& container)
    : _trainStats(trainStats),
      _baseTrainStatsConfig(config.BaseStats),
      _calculator(calculator),
      _boosterManager(boosterManager),
      _modifierSystem(modifierSystem),
      _container(container) {
    // The location provider is optional; without it no level change is passed on.
    if (auto* location = _container.TryResolve<Data::Providers::LocationDataProvider>()) {
        _subscriptions += location->LevelUpdateEvent.Subscribe([this](int32_t level, bool withDelay) {
            LevelUpEvent(level, withDelay);
            OnAllChangeTrainStateEvent();
        });
    }
    _subscriptions += _trainStats.ChangeCurrencyEvent.Subscribe([this](int32_t) { OnAllChangeTrainStateEvent(); });
    _subscriptions += _trainStats.UpgradeTrainStatsEvent.Subscribe([this](UpgradeStatsType type) {
        // Only a capacity upgrade alters the seats; other upgrades just refresh the display.
        if (type == UpgradeStatsType::Capacity) UpdatePassengersInfo();
        OnAllChangeTrainStateEvent();
    });
    _subscriptions += _boosterManager.ChangeBoosterCollection.Subscribe([this](BoosterType type) {
        // Other boosters leave the seats alone. The X2 and X3 profit boosters arrive through
        // ModifiersChanged below.
        if (type != BoosterType::AddictiveWagonCapacity) return;
        OnAllChangeTrainStateEvent();
        UpdatePassengersInfo();
    });
    // A skin may carry a capacity bonus, so the seats are counted again as well.
    _subscriptions += _modifierSystem.ModifiersChanged.Subscribe([this] {
        UpdatePassengersInfo();
        OnAllChangeTrainStateEvent();
    });
}

TrainStatsService::~TrainStatsService() = default;

void TrainStatsService::Init(TrainController& train, IStationDirectory& map, const Data::Configs::TrainConfig& config,
                             const IRailPaths& rails) {
    _train = &train;
    _bonusConfig = config.Bonus;
    _mapController = &map;
    // Drops the bindings of an earlier Init, so a second call does not handle each event twice.
    // The constructor's subscriptions are kept apart and stay.
    _initSubscriptions.Clear();
    _initSubscriptions += train.ChangeSpeedValueEvent.Subscribe(
        [this](float progress, int32_t speed) { ChangeSpeedValueEvent(progress, speed); });
    _initSubscriptions += map.BuyNewStationEvent.Subscribe(
        [this](int32_t id) { CheckTrainExistsAndRecalculatePassengersDestinationIfNeeded(id); });
    // The train must be in place first: RestorePassengers leaves out stations near the train and
    // reads its position for that.
    RestoreTrainLocation(rails);
    RestorePassengers();
    if (auto* game = _container.TryResolve<Data::Providers::GameDataProvider>())
        _trainStats.SetTrainID(game->CurrentMapConfig().TrainLocation.DefaultTrainID);
    UpdatePassengersInfo();
    OnAllChangeTrainStateEvent();
    _trainStats.UpdateResources();
    // Set after the restore, because SyncPosition does nothing until then and so cannot overwrite
    // the saved place halfway through.
    _isInit = true;
    _isWorked = true;
}

void TrainStatsService::Dispose() {
    // These were made in the constructor, so a later Init does not bring them back.
    _subscriptions.Clear();
    _initSubscriptions.Clear();
    _isInit = false;
}

void TrainStatsService::RestorePassengers() {
    // The save holds only a number of passengers, not their destinations. Each one gets a random
    // opened station and an ordinary Coach card; quest passengers are not recreated here.
    const int32_t stored = _trainStats.GetStoredPassengers();
    if (stored <= 0 || !_mapController) return;
    std::vector<int32_t> candidates;
    for (int32_t id : _mapController->OpenedStations())
        if (!IsStationNearTrain(id)) candidates.push_back(id);
    // Without this check the random pick below would index an empty list.
    if (candidates.empty()) {
        Engine::Log::Warning(
            "[TrainStatsService] No opened station away from the train; {} saved passengers are not restored", stored);
        return;
    }
    for (int32_t i = 0; i < stored; ++i) {
        const auto pick = candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(candidates.size())))];
        GetOrAddList(pick).push_back(UnitTravelCard{pick, false, Data::QuestPassengerType::Coach});
    }
}

// ---- Ledger lists ----

TrainStatsService::CardList* TrainStatsService::FindList(int32_t stationId) {
    // A linear search in the order in which stations were first added. Null means the station has
    // no entry; an entry may also exist with an empty list, as unloading clears lists without
    // removing them.
    for (auto& [id, list] : _passengers)
        if (id == stationId) return &list;
    return nullptr;
}

const TrainStatsService::CardList* TrainStatsService::FindList(int32_t stationId) const {
    for (auto& [id, list] : _passengers)
        if (id == stationId) return &list;
    return nullptr;
}

TrainStatsService::CardList& TrainStatsService::GetOrAddList(int32_t stationId) {
    if (CardList* list = FindList(stationId)) return *list;
    // New stations go to the end. The order matters, since drops and transfers walk the ledger
    // from the front.
    _passengers.emplace_back(stationId, CardList{});
    return _passengers.back().second;
}

// ---- Queries ----

int32_t TrainStatsService::UnitsCount() const {
    // Quest passengers count as well, as they take up seats like the others.
    size_t count = 0;
    for (auto& [id, list] : _passengers) count += list.size();
    return static_cast<int32_t>(count);
}

// The load can exceed the seats when a capacity booster ends with a full train, so the result is
// held at 0.
int32_t TrainStatsService::FreeSeats() const { return std::max(0, MaxTrainUnitCapacity - UnitsCount()); }

int32_t TrainStatsService::BaseMaxTrainCapacity() const {
    // Plain wagon seats without booster or skin, added in 64 bits and then clamped to int32.
    int64_t total = 0;
    for (auto& [index, seats] : _trainStats.Wagons()) total += seats;
    return static_cast<int32_t>(std::clamp<int64_t>(total, 0, INT32_MAX));
}

int32_t TrainStatsService::WagonCount() const { return static_cast<int32_t>(_trainStats.Wagons().size()); }

int32_t TrainStatsService::MyCurrency() const { return _trainStats.MyCurrency(); }

int32_t TrainStatsService::GetUnitsForStation(int32_t stationId) const {
    const CardList* list = FindList(stationId);
    return list ? static_cast<int32_t>(list->size()) : 0;
}

bool TrainStatsService::IsHasSpecialPassenger() const {
    for (auto& [id, list] : _passengers)
        for (auto& card : list)
            if (card.IsQuestPassenger) return true;
    return false;
}

std::vector<UnitTravelCard> TrainStatsService::GetQuestPassengers() const {
    std::vector<UnitTravelCard> out;
    for (auto& [id, list] : _passengers)
        for (auto& card : list)
            if (card.IsQuestPassenger) out.push_back(card);
    return out;
}

std::map<Data::ResourceType, int32_t>& TrainStatsService::GetSpecialUnitOnTrainAsResources() {
    // Rebuilt at each call in a member that is returned by reference, so the next call overwrites
    // what an earlier caller still holds.
    _specialUnits.clear();
    for (auto& [id, list] : _passengers)
        for (auto& card : list)
            if (card.IsQuestPassenger) ++_specialUnits[Data::GameConstants::SpecialUnits::AsResource(card.QuestPassengerType)];
    return _specialUnits;
}

bool TrainStatsService::IsStationNearTrain(int32_t stationId) const {
    // Without a map, a train or a known station the answer is "not near", which keeps such a
    // station among the candidates in RestorePassengers.
    if (!_mapController || !_train) return false;
    IStationInfo* station = _mapController->TryGetStationByID(stationId);
    if (!station) return false;
    const float distance = glm::distance(_train->MyTransform().Position(), station->Position());
    // Straight-line distance with height included; a station exactly at the limit counts as near.
    return distance <= _baseTrainStatsConfig.MinDistanceToNearStation;
}

std::pair<float, bool> TrainStatsService::GetTrainSpeed(float baseSpeed, float maxSpeed, float progress) const {
    return _modifierSystem.GetTrainModifiedSpeed(baseSpeed, maxSpeed, progress, _trainStats.SpeedLvl(),
                                                 _trainStats.CapacityLvl());
}

int32_t TrainStatsService::CalculateTotalIncomePerUnit(const IStationInfo& station) const {
    // Stops before the profit boosters and the skin, because AddMoney adds them when the sum is
    // paid. Ticket 10, income level 3, time multiplier 1.5 and a passenger booster of 2 give 18 *
    // 2 = 36.
    return _calculator.CalculatePassengerIncomeWithBooster(
        _calculator.CalculateIncomeByTimeMultiplier(station.IncomeTimeMultiplier(), station.TicketPriceOnStation()));
}

int32_t TrainStatsService::CalculateTotalIncomePerUnit(float timeMultiplier, int32_t stationPrice) const {
    // The full figure with profit boosters and skin: the same 36 becomes 72 under a profit booster
    // of 2. Paying this through AddMoney would apply them twice.
    return _modifierSystem.GetModifiedAllIncome(_calculator.CalculatePassengerIncomeWithBooster(
        _calculator.CalculateIncomeByTimeMultiplier(timeMultiplier, stationPrice)));
}

// ---- Capacity ----

void TrainStatsService::UpdatePassengersInfo() {
    // Booster and skin are both taken from the plain seats, so they do not compound. 40 seats with
    // a booster of 0.25 and a 10 percent skin give 40 + 10 + 4 = 54.
    const int32_t base = BaseMaxTrainCapacity();
    const int32_t add = _modifierSystem.GetBoosterCapacityAdditive(base);
    // Compares the old extra seats with the new ones, so it must come before the field is
    // overwritten. The events mark only the change between none and some; going from 10 to 12
    // raises neither.
    if (AddictiveBoostCapacity <= 0 && add > 0) OnAddBoostCapacityEvent();
    if (AddictiveBoostCapacity > 0 && add <= 0) OnRemoveBoostCapacityEvent();
    AddictiveBoostCapacity = add;
    const int32_t skin = _modifierSystem.GetSkinCapacityAdditive(base);
    MaxTrainUnitCapacity = base + add + skin;
    // Raised at every call, even when the numbers stay the same, because callers also use it to
    // announce a changed ledger.
    ChangePassengerCountEvent(*this);
}

// ---- Boarding and coins ----

void TrainStatsService::AddUit(const IUnit& unit, const glm::vec3& boardingPosition, const IStationInfo& station) {
    // With a full train the call ends silently: no card, no coins and no event.
    if (UnitsCount() >= MaxTrainUnitCapacity) return;
    if (auto* audio = Audio::AudioManager::Instance) audio->PlayEnterPassengerSound();
    const UnitTravelCard card = unit.TravelCard();
    // The list is chosen by the card's destination, while the price below comes from the station
    // passed in.
    GetOrAddList(card.DestinationStationId).push_back(card);
    const int32_t price = CalculateTotalIncomePerUnit(station);
    AddMoney(price, true, boardingPosition + glm::vec3(0.0f, 5.0f, 0.0f));
    // Checked after the card is added. As a full train is turned away at the top, this marks the
    // boarding that took the last seat.
    if (UnitsCount() >= MaxTrainUnitCapacity) OnTrainFullUnitsEvent();
    UpdatePassengersInfo();
    OnAllChangeTrainStateEvent();
    // Raised last, so listeners find ledger, coins and seats already up to date.
    OnAddUnitEvent(unit);
}

int32_t TrainStatsService::AddMoney(int32_t value, bool withPopup, const glm::vec3& position) {
    // Negative values count as 0, so this method cannot take coins away. Profit boosters and the
    // coin skin are applied here; callers must hand in a sum without them.
    const int32_t amount = _modifierSystem.GetModifiedAllIncome(std::max(value, 0));
    _trainStats.AddCurrency(amount);
    OnAddMoneyEvent(amount);
    if (withPopup) {
        // The popups are looked up at each use and may be absent; the coins are paid all the same.
        if (auto* popups = _container.TryResolve<IFloatingTexts>())
            popups->ShowWorldPopup(position, "+" + Util::Extensions::SumExtensions::GetPriceCoins(amount),
                                   {0.0f, 1.0f, 0.0f, 1.0f}, -1.0f, true);
    }
    // The amount really paid, which ApplyBonus shows in its own popup.
    return amount;
}

int32_t TrainStatsService::ApplyBonus(int32_t baseBonus, const char* textKey, const glm::vec3& position) {
    // The income level enters twice: in this multiplier and again in the calculator's level
    // factor. Base 10 at level 3 gives 1.3 * 1.2 * 10 = 15.6, so 16 before boosters and skin.
    const float multiplier = 1.0f + 0.1f * static_cast<float>(_trainStats.IncomeLvl());
    const int32_t sum = _calculator.CalculateIncomeByTimeMultiplier(multiplier, baseBonus);
    // The popup is turned off because the one below adds the bonus name to the sum.
    const int32_t money = AddMoney(sum, false, {});
    if (auto* popups = _container.TryResolve<IFloatingTexts>())
        popups->ShowWorldPopup(position + glm::vec3(0.0f, -20.0f, 0.0f),
                               ::Localization::Get(textKey) + " +" + Util::Extensions::SumExtensions::GetPriceCoins(money),
                               {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}, 1.5f, false);
    OnAllChangeTrainStateEvent();
    return money;
}

int32_t TrainStatsService::ApplyStopLineMoneyBonus(const glm::vec3& position) {
    return ApplyBonus(_bonusConfig.StopLineBonus, "accuracy_bonus", position);
}

int32_t TrainStatsService::ApplyRailwayCrossingMoneyBonus(const glm::vec3& position) {
    return ApplyBonus(_bonusConfig.RailwayCrossingBonus, "lucky", position);
}

// The bonus passes through AddMoney, so running profit boosters and the coin skin raise it
// further.
void TrainStatsService::ApplyWelcomeBonus() { AddMoney(_modifierSystem.GetModifiedNewLocationBonus(), false, {}); }

// ---- Drops and unloading ----

bool TrainStatsService::TryDropUnits(float percentage, const glm::vec3& trainPosition, CardList& dropped,
                                     bool chargePenalty) {
    dropped.clear();
    const int32_t count = UnitsCount();
    if (count <= 0) return false;
    // Halves go to the even number: 5 passengers at 0.5 give 2, and a single one gives 0, so
    // nobody leaves.
    const int32_t n = GameStatsCalculator::RoundHalfEven(static_cast<float>(count) * percentage);
    for (auto& [id, list] : _passengers) {
        for (auto it = list.begin(); it != list.end() && static_cast<int32_t>(dropped.size()) < n;) {
            // Quest passengers keep their seats, so fewer than n may be dropped when they make up
            // much of the load.
            if (it->IsQuestPassenger) {
                ++it;
                continue;
            }
            dropped.push_back(*it);
            // Erasing invalidates the iterator; the returned one already points at the next card.
            it = list.erase(it);
        }
        if (static_cast<int32_t>(dropped.size()) >= n) break;
    }
    if (dropped.empty()) return false;
    // Charged for those who really left, not for the number aimed at.
    if (chargePenalty) TrySpendMoneyWhenDroppingUnits(trainPosition, static_cast<int32_t>(dropped.size()));
    OnAllChangeTrainStateEvent();
    UpdatePassengersInfo();
    // Only a drop that put someone off counts: the falling figures and the coin effect follow it.
    return true;
}

void TrainStatsService::TrySpendMoneyWhenDroppingUnits(const glm::vec3& position, int32_t dropped) {
    // The penalty follows the income formula without a waiting bonus, so it grows with the income
    // level and the passenger booster. Penalty 5 at income level 3 costs 6 for each passenger, and
    // 4 dropped cost 24.
    const int32_t per = _calculator.CalculatePassengerIncomeWithBooster(
        _calculator.CalculateIncomeByTimeMultiplier(1.0f, _bonusConfig.DropPassengerPenalty));
    int64_t total = static_cast<int64_t>(dropped) * per;
    // Capped at what the player owns: with 15 coins in hand a penalty of 24 takes 15.
    if (_trainStats.MyCurrency() < total) total = _trainStats.MyCurrency();
    // An empty wallet loses nothing, so no "-0" rises over the train.
    if (!_trainStats.TrySpendCurrency(static_cast<int32_t>(total)) || total <= 0) return;
    if (auto* popups = _container.TryResolve<IFloatingTexts>())
        popups->ShowWorldPopup(position + glm::vec3(0.0f, 5.0f, 0.0f),
                               "-" + Util::Extensions::SumExtensions::GetPriceCoins(total), {1.0f, 0.0f, 0.0f, 1.0f}, -1.0f,
                               true);
}

// Takes up to count cards from the front of the ledger and charges no coins. Quest cards are
// spared unless they alone outnumber the plain wagon seats. With 20 seats and 22 quest passengers,
// cards go in ledger order whatever their kind, and onLostQuestUnits is called. The result is
// false only for an empty train; true does not promise that dropped holds anything.
bool TrainStatsService::TryDropUnitsWithoutQuestUnits(int32_t count, CardList& dropped,
                                                      const std::function<void()>& onLostQuestUnits) {
    dropped.clear();
    if (UnitsCount() <= 0) return false;
    const int32_t quest = static_cast<int32_t>(GetQuestPassengers().size());
    // Booster and skin seats are left out, so the test does not shift when a booster ends.
    const int32_t base = BaseMaxTrainCapacity();
    const bool questToo = quest > base;
    for (auto& [id, list] : _passengers) {
        for (auto it = list.begin(); it != list.end() && static_cast<int32_t>(dropped.size()) < count;) {
            if (it->IsQuestPassenger && !questToo) {
                ++it;
                continue;
            }
            dropped.push_back(*it);
            it = list.erase(it);
        }
        if (static_cast<int32_t>(dropped.size()) >= count) break;
    }
    if (onLostQuestUnits && questToo) onLostQuestUnits();
    UpdatePassengersInfo();
    return true;
}

TrainStatsService::CardList TrainStatsService::GetUnitsByStationID(int32_t stationId) {
    CardList result;
    if (CardList* list = FindList(stationId)) {
        // Copied before clearing, as the caller needs the cards to let the passengers out. The
        // emptied entry keeps its place in the ledger.
        result = *list;
        list->clear();
    }
    // Comes before the delivery event, so listeners see the freed seats. A station without
    // passengers still reports a delivery of 0.
    UpdatePassengersInfo();
    SetDeliveryUnits(static_cast<int32_t>(result.size()));
    OnAllChangeTrainStateEvent();
    return result;
}

bool TrainStatsService::TryUploadOneUnit(int32_t stationId, UnitTravelCard& card) {
    // Reset first, so a false result leaves a default card and not the caller's old data.
    card = UnitTravelCard{};
    CardList* list = FindList(stationId);
    if (!list || list->empty()) return false;
    // Taken from the end, which moves no other card. Repeated calls empty the list one by one,
    // each reporting a delivery of 1.
    card = list->back();
    list->pop_back();
    UpdatePassengersInfo();
    SetDeliveryUnits(1);
    OnAllChangeTrainStateEvent();
    return true;
}

void TrainStatsService::SetDeliveryUnits(int32_t count) {
    PassengersDeliveredEvent(count);
    OnAllChangeTrainStateEvent();
}

// ---- Quest cards ----

void TrainStatsService::DisableQuestMode() {
    // Quest passengers stay aboard as ordinary Coach passengers with their destination unchanged.
    // From then on they can be dropped and redirected like the rest.
    _isActiveQuestMode = false;
    for (auto& [id, list] : _passengers)
        for (auto& card : list)
            if (card.IsQuestPassenger) {
                card.IsQuestPassenger = false;
                card.QuestPassengerType = Data::QuestPassengerType::Coach;
            }
    OnAllChangeTrainStateEvent();
    // Raised directly instead of through UpdatePassengersInfo, since the number of seats does not
    // change here.
    ChangePassengerCountEvent(*this);
}

void TrainStatsService::RemoveAllQuestPassengers() {
    // The cards simply vanish: no coins move and no delivery is reported.
    for (auto& [id, list] : _passengers)
        list.erase(std::remove_if(list.begin(), list.end(), [](auto& c) { return c.IsQuestPassenger; }), list.end());
    OnAllChangeTrainStateEvent();
    ChangePassengerCountEvent(*this);
}

void TrainStatsService::SetDestinationStationForQuestPassengers(int32_t stationId) {
    for (auto& [id, list] : _passengers)
        for (auto& card : list)
            if (card.IsQuestPassenger) card.DestinationStationId = stationId;
    OnAllChangeTrainStateEvent();
    ChangePassengerCountEvent(*this);
}

// ---- Train place ----

void TrainStatsService::SyncPosition() {
    // Does nothing before Init has finished or after Dispose, so the saved place stays untouched
    // then.
    if (!_isInit || !_train) return;
    const auto place = _train->CurrentGetPathData();
    _trainStats.SetCurrentTrainPosition(place.Branch, place.Spline, place.Percent, place.Direction);
}

void TrainStatsService::RestoreTrainLocation(const IRailPaths& rails) {
    if (!_train) return;
    // A save without a recorded place starts on the first piece of the first branch.
    const auto saved = _trainStats.GetTrainLocation();
    Engine::SplineComputer* piece =
        saved.IsChangedLocationData ? rails.GetPathByIndex(saved.BranchIndex, saved.SplineIndex) : rails.GetPathByIndex(0, 0);
    // The saved indices may name a piece that this location does not have; the first piece then
    // takes over.
    if (!piece) piece = rails.GetPathByIndex(0, 0);
    if (!piece) {
        Engine::Log::Warning("[TrainStatsService] The location has no rails; the train keeps its place");
        return;
    }
    float progress = saved.SplineProgress;
    // Written as a negated range check so that NaN, which fails every comparison, is caught too.
    if (!(progress >= 0.0f && progress <= 1.0f)) {
        Engine::Log::Warning("[TrainStatsService] Saved train progress {} is out of range; using 0", progress);
        progress = 0.0f;
    }
    const auto direction = saved.Direction < 0 ? Engine::SplineDirection::Backward : Engine::SplineDirection::Forward;
    // The piece comes first, because progress and direction describe a place on it.
    _train->SetPath(piece);
    _train->SetPathProgress(progress);
    _train->SetPathDirection(direction);
}

// ---- Re-destination ----

void TrainStatsService::TryRecalculatePassengerDestinationForNextStation(const IStationInfo* nextStation) {
    if (!nextStation || !nextStation->IsActive()) return;
    const int32_t count = UnitsCount();
    const auto& range = _baseTrainStatsConfig.PassengerRecalculateDestinationPrm.NextStationPercentRange;
    const float share = Engine::Random::Range(range.Min(), range.Max());
    // A random share of all aboard: 0.35 of 10 gives 3.5, so 4. The minimum below guards against a
    // range that reaches past 1.
    const int32_t c = GameStatsCalculator::RoundHalfEven(share * static_cast<float>(count));
    // Sets how many travel to that station in total, counting those who already do; it is not a
    // number to add.
    SetPassengersCountForStation(nextStation->ID(), std::min(c, count));
    OnAllChangeTrainStateEvent();
}

void TrainStatsService::CheckTrainExistsAndRecalculatePassengersDestinationIfNeeded(int32_t stationId) {
    if (!_mapController) return;
    IStationInfo* station = _mapController->TryGetStationByID(stationId);
    // A newly bought station takes its share only if it reports a train; otherwise the ledger
    // stays as it is.
    if (station && station->IsTrainExists()) TryRecalculatePassengersDestination(stationId);
}

void TrainStatsService::TryRecalculatePassengersDestination(int32_t stationId) {
    // The new station gets an even share by active stations: 10 passengers and 4 active stations
    // give 2.
    SetPassengersCountForStation(stationId, _calculator.GetRecalculatePassengersDestinationCount(UnitsCount()));
}

bool TrainStatsService::TryRecalculatePassengerDestinationOnCrossing(const std::vector<int32_t>& stations) {
    const auto& prm = _baseTrainStatsConfig.PassengerRecalculateDestinationPrm;
    // Three or more stations use their own range of weights, two or fewer the other one.
    const auto& range = stations.size() > 2 ? prm.ThreeStationCrossingPercentValue : prm.TwoStationCrossingPercentRange;
    std::vector<int32_t> allowed = stations;
    // The transfer table has a fixed size, so stations beyond it are cut off and get no share.
    if (allowed.size() > _move.size()) {
        Engine::Log::Warning("[TrainStatsService] A junction offers {} stations; the first {} share the passengers",
                             allowed.size(), _move.size());
        allowed.resize(_move.size());
    }
    RedistributePassengersInPlace(allowed, range.Min(), range.Max());
    OnAllChangeTrainStateEvent();
    return true;
}

void TrainStatsService::TryRecalculatePassengerToNewDestination(const IUnit& unit, int32_t newDestination) {
    const UnitTravelCard& own = unit.TravelCard();
    CardList* list = FindList(own.DestinationStationId);
    if (!list) return;
    // The ledger holds cards, not units, so the first ordinary card for the old destination stands
    // for this passenger. Without one nothing changes.
    auto it = std::find_if(list->begin(), list->end(), [](auto& c) { return !c.IsQuestPassenger; });
    if (it == list->end()) return;
    list->erase(it);
    GetOrAddList(newDestination).push_back(UnitTravelCard{newDestination, own.IsQuestPassenger, own.QuestPassengerType});
}

void TrainStatsService::SetPassengersCountForStation(int32_t stationId, int32_t desired) {
    CardList& target = GetOrAddList(stationId);
    // Quest cards count towards the total but are never moved below, so the wanted number may not
    // be reached.
    const int32_t count = static_cast<int32_t>(target.size());
    if (desired == count) return;
    int32_t delta = desired - count;
    if (delta > 0) {
        for (auto& [id, list] : _passengers) {
            // The target must not feed itself, or cards would only circle within one list.
            if (id == stationId) continue;
            // Walks from the back, so an erase does not shift the cards still to be visited.
            // Testing i before lowering it keeps the unsigned index from running below 0.
            for (size_t i = list.size(); i-- > 0 && delta > 0;) {
                if (list[i].IsQuestPassenger) continue;
                target.push_back(list[i]);
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                --delta;
            }
            if (delta <= 0) break;
        }
        return;
    }
    // A surplus goes to the first list of another station; with no other entry the cards stay
    // where they are.
    CardList* other = nullptr;
    for (auto& [id, list] : _passengers)
        if (id != stationId) {
            other = &list;
            break;
        }
    if (!other) return;
    for (size_t i = target.size(); i-- > 0 && delta < 0;) {
        if (target[i].IsQuestPassenger) continue;
        other->push_back(target[i]);
        target.erase(target.begin() + static_cast<std::ptrdiff_t>(i));
        ++delta;
    }
}

bool TrainStatsService::IsInAllowed(int32_t stationId, const std::vector<int32_t>& allowed) const {
    return std::find(allowed.begin(), allowed.end(), stationId) != allowed.end();
}

void TrainStatsService::RedistributePassengersInPlace(const std::vector<int32_t>& allowed, float min, float max) {
    // Splits all passengers among the junction's stations by random weights. It first fixes a
    // wanted count for each station, then moves ordinary cards until the lists match as far as
    // possible. Quest cards count in the total but stay in their lists.
    const int32_t total = UnitsCount();
    const size_t n = std::min(allowed.size(), _move.size());
    float sum = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        _move[i].StationId = allowed[i];
        // Adds an empty list for a station without passengers, so the moves below have somewhere
        // to put cards.
        _move[i].Units = &GetOrAddList(allowed[i]);
        _move[i].Weight = Engine::Random::Range(min, max);
        sum += _move[i].Weight;
    }
    if (n == 0) return;
    int32_t others = 0;
    for (size_t i = 0; i + 1 < n; ++i) {
        // The station's part of the total by weight: 7 passengers with weights 0.4 and 0.6 give
        // the first 2.8, so 3. If all weights are 0, the last station gets everyone.
        _move[i].DesiredCount =
            sum > 0.0f ? GameStatsCalculator::RoundHalfEven(_move[i].Weight * static_cast<float>(total) / sum) : 0;
        others += _move[i].DesiredCount;
    }
    // The last station takes what remains, here 4, so rounding neither loses nor invents
    // passengers.
    _move[n - 1].DesiredCount = total - others;

    // Null means the station is not part of this junction, and its ordinary passengers may be
    // taken freely.
    auto transferOf = [&](int32_t id) -> PassengerTransfer* {
        for (size_t k = 0; k < n; ++k)
            if (_move[k].StationId == id) return &_move[k];
        return nullptr;
    };
    for (size_t i = 0; i < n; ++i) {
        PassengerTransfer& entry = _move[i];
        // Read when the entry's turn comes, since earlier entries may already have moved cards in
        // or out of its list.
        int32_t delta = entry.Delta();
        if (delta > 0) {
            for (auto& [id, list] : _passengers) {
                if (delta <= 0) break;
                if (id == entry.StationId) continue;
                PassengerTransfer* source = transferOf(id);
                // A junction station gives cards only while it holds more than its wanted count;
                // otherwise filling one station would empty another below its share.
                if (source && source->Delta() >= 0) continue;
                for (size_t c = list.size(); c-- > 0 && delta > 0;) {
                    // Asked again after each card, because every erase brings the source closer to
                    // its wanted count.
                    if (source && source->Delta() >= 0) break;
                    if (list[c].IsQuestPassenger) continue;
                    UnitTravelCard card = list[c];
                    // The card must name its new station, to agree with the list it moves into.
                    card.DestinationStationId = entry.StationId;
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(c));
                    entry.Units->push_back(card);
                    --delta;
                }
            }
        } else if (delta < 0) {
            // A surplus is pushed to the first list outside the junction. If there is none, it
            // stays until a later entry pulls it over. With 10 passengers all bound for A and
            // wanted counts of 4 for A and 6 for B, A moves nothing on its turn and B then takes 6
            // from it.
            CardList* outside = nullptr;
            for (auto& [id, list] : _passengers)
                if (id != entry.StationId && !IsInAllowed(id, allowed)) {
                    outside = &list;
                    break;
                }
            if (!outside) continue;
            // Backwards again, so erasing leaves the positions still to be visited unchanged.
            for (size_t c = entry.Units->size(); c-- > 0 && delta < 0;) {
                if ((*entry.Units)[c].IsQuestPassenger) continue;
                outside->push_back((*entry.Units)[c]);
                entry.Units->erase(entry.Units->begin() + static_cast<std::ptrdiff_t>(c));
                ++delta;
            }
        }
    }
}

}  // namespace Game::Runtime::Gameplay::Train::Stats
