/*
 * Keeps the running boosters in a map by type and announces what happens to them. A start stores
 * the booster, then raises ChangeBoosterCollection and OnAddBooster; lengthening raises only
 * OnAddBooster. When a countdown ends, OnBoosterEnded takes the booster out of the map and raises
 * ChangeBoosterCollection and OnRemoveBooster. Refresh makes the capacity booster permanent once
 * the player owns that feature.
 */
#include "economy/boosters/BoosterManager.h"

#include "economy/features/PlayerFeatures.h"
#include "frame/config/MainConfig.h"
#include "shared/analytics/GameAnalyticsService.h"

namespace Game::Runtime::Services::Economy {

using Analytics::GameAnalyticsService;

BoosterManager::BoosterManager(const Data::Configs::MainConfig& config,
                               PlayerTime::PlayerTimeService& playerTimeService, PlayerFeatures& playerFeatures)
    : _config(config.Booster), _playerTimeService(playerTimeService), _playerFeatures(playerFeatures) {
    _current = this;
}

BoosterManager::~BoosterManager() {
    Dispose();
    // A newer manager may have registered itself already; its pointer must survive this
    // destructor.
    if (_current == this) _current = nullptr;
}

void BoosterManager::Run() {
    _featuresSubscription = _playerFeatures.OnStateChanged.Subscribe([this] { Refresh(); });
    // The event tells only of later changes, so features owned already are picked up here.
    Refresh();
}

bool BoosterManager::IsHasBooster(BoosterType type) const { return _activeBoosters.count(type) > 0; }

const Booster* BoosterManager::GetActive(BoosterType type) const {
    auto it = _activeBoosters.find(type);
    return it == _activeBoosters.end() ? nullptr : it->second.get();
}

std::vector<Data::BoosterType> BoosterManager::ActiveTypes() const {
    std::vector<BoosterType> types;
    for (const auto& [type, booster] : _activeBoosters) types.push_back(type);
    return types;
}

bool BoosterManager::TryActiveOrAppendBooster(BoosterType type, Booster*& booster, int32_t seconds, bool append) {
    // Ended boosters are freed here unless an end handler is still on the stack. A listener that
    // starts a booster from within that handler must not destroy the timer whose callback is
    // running.
    if (_endHandlerDepth == 0) _retired.clear();
    booster = nullptr;
    auto it = _activeBoosters.find(type);
    if (it != _activeBoosters.end()) {
        if (!append) return false;
        // With `seconds` of 0 or less nothing is added, yet OnAddBooster is still raised and the
        // call succeeds.
        booster = it->second.get();
        // A permanent booster has no countdown to lengthen.
        if (seconds > 0) booster->AppendTime(seconds);
    } else {
        const auto* row = _config.Find(type);
        if (!row) return false;
        // A booster of 0 s would finish before anyone listens and then never end.
        const int32_t runSeconds = seconds > 0 ? seconds : row->ActiveTimeSecond;
        // The row's cycle shapes the bar, not the run: 1200 s on a 600 s row gives MaxTime 1200
        // and one counted append.
        auto created = std::make_unique<Booster>(type, runSeconds, row->ActiveTimeSecond, _playerTimeService);
        booster = created.get();
        _endSubscriptions[type] = booster->ActiveEndEvent.Subscribe([this](Booster& ended) { OnBoosterEnded(ended); });
        _activeBoosters[type] = std::move(created);
        ++_startedCount;
        GameAnalyticsService::Instance().OnActivateBooster(type);
        // The booster is in the map by now, so listeners that ask IsHasBooster or GetActive find
        // it.
        ChangeBoosterCollection(type);
    }
    OnAddBooster(type, static_cast<int32_t>(booster->RemeiningTime));
    return true;
}

void BoosterManager::AppendTime(Booster& booster) {
    booster.AppendTime();
    OnAddBooster(booster.Type(), static_cast<int32_t>(booster.RemeiningTime));
}

bool BoosterManager::TryGetBoostValue(float& value, BoosterType type) const {
    value = 1.0f;
    if (!IsHasBooster(type)) return false;
    const auto* row = _config.Find(type);
    if (!row) return false;
    value = row->BoostValue;
    return true;
}

int32_t BoosterManager::GetBoosterActiveTime(BoosterType type) const {
    const auto* row = _config.Find(type);
    return row ? row->ActiveTimeSecond : 0;
}

int32_t BoosterManager::GetActiveRemainingTime(BoosterType type) const {
    const auto* booster = GetActive(type);
    return booster ? static_cast<int32_t>(booster->RemeiningTime) : 0;
}

void BoosterManager::OnBoosterEnded(Booster& booster) {
    const BoosterType type = booster.Type();
    auto it = _activeBoosters.find(type);
    // Only the booster now held for its type may end it, and a permanent one stays even if its
    // timer reports a finish.
    if (it == _activeBoosters.end() || it->second.get() != &booster || booster.IsPermanent) return;
    ++_endHandlerDepth;
    _endSubscriptions.erase(type);
    // Moved out of the map before the events, so listeners see the type as free and may start it
    // again. It is kept alive because this call comes from its own timer.
    _retired.push_back(std::move(it->second));
    _activeBoosters.erase(it);
    ChangeBoosterCollection(type);
    OnRemoveBooster(type);
    --_endHandlerDepth;
}

void BoosterManager::Refresh() {
    // Losing the feature changes nothing here: a booster made permanent earlier stays so.
    if (!_playerFeatures.Has(PlayerFeatures::FeatureType::UnlimCapacity)) return;
    Booster* booster = nullptr;
    auto it = _activeBoosters.find(BoosterType::AddictiveWagonCapacity);
    if (it != _activeBoosters.end())
        booster = it->second.get();
    else if (!TryActiveBooster(BoosterType::AddictiveWagonCapacity, booster, -1))
        return;
    // Later feature changes stop here, so the removal below is raised once per booster.
    if (booster->IsPermanent) return;
    booster->MakePermanent();
    // Raised although the booster stays in the map: it leaves the countdown listeners, while
    // IsHasBooster and TryGetBoostValue still find it.
    OnRemoveBooster(BoosterType::AddictiveWagonCapacity);
}

void BoosterManager::Dispose() {
    _featuresSubscription.Reset();
    // End handlers go first, so tearing down raises no removal events.
    _endSubscriptions.clear();
    for (auto& [type, booster] : _activeBoosters) booster->Dispose();
    _activeBoosters.clear();
    _retired.clear();
}

}  // namespace Game::Runtime::Services::Economy
