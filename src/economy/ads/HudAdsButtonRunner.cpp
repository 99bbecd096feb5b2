/*
 * Decides which offers are on the HUD and owns their workers. Run starts the all-income button and
 * makes a first spawn step; a step may add one button from GetNextRewardPlacement and restarts the
 * timer that brings the next. TryRunWithActiveBoosters is the other way in, for a saved game.
 * Feature, mode and remote config changes rebuild the rotation that the steps draw from. A
 * worker's release comes back through OnModelRelease, which takes it off the running list and
 * keeps it until a later step or Dispose destroys it.
 */
#include "economy/ads/HudAdsButtonRunner.h"

#include "economy/ads/BoosterAdsButtonWorker.h"
#include "economy/ads/IIdleModeAvailability.h"
#include "economy/ads/NitroAdsButtonWorker.h"
#include "economy/ads/RewardAdsButtonWorker.h"
#include "economy/features/PlayerFeatures.h"
#include "frame/remote/RemoteConfigService.h"
#include "platform/core/Log.h"
#include "shared/time/TimeExtensions.h"
#include "shared/timing/SyncedTimer.h"
#include "train/mode/IAutoModeVariantProvider.h"
#include "economy/ui/ads/AdsButtonHolder.h"

#include <algorithm>
#include <stdexcept>

namespace Game::Runtime::Services::Economy {

using Data::Configs::AdsRewardType;
using Data::Configs::BaseAdsButtonData;
using Features = PlayerFeatures::FeatureType;
using RemoteConfig::RemoteConfigService;

HudAdsButtonRunner::HudAdsButtonRunner(const Data::Configs::MonetizationConfig& config, Engine::Di::Container& diContainer,
                                       UI::AdsButtonHolder* holder, PlayerFeatures& playerFeatures,
                                       Gameplay::GameMode::IAutoModeVariantProvider* autoModeVariantProvider,
                                       IIdleModeAvailability* idleModeAvailabilitySystem)
    : _config(config),
      _diContainer(diContainer),
      _holder(holder),
      _playerFeatures(playerFeatures),
      _autoModeVariantProvider(autoModeVariantProvider),
      _idleModeAvailabilitySystem(idleModeAvailabilitySystem),
      _spawnModelTimer(std::make_unique<Utils::Timing::SyncedTimer>(Utils::Timing::TimerType::OneSecTick)) {
    _subscriptions += _spawnModelTimer->TimerFinished.Subscribe([this] { StartCreateAdsModelProcess(); });
    _subscriptions += _playerFeatures.OnStateChanged.Subscribe([this] { PlayerFeaturesUpdated(); });
    if (_idleModeAvailabilitySystem)
        _subscriptions += _idleModeAvailabilitySystem->OnStateChange.Subscribe([this] { RebuildPriority(); });
    if (_autoModeVariantProvider)
        _subscriptions += _autoModeVariantProvider->VariantChanged.Subscribe([this](Data::AutoModeVariant) { RebuildPriority(); });
    _subscriptions += RemoteConfigService::OnRemoteStateChanged.Subscribe([this] { RebuildPriority(); });
    RebuildPriority();
}

HudAdsButtonRunner::~HudAdsButtonRunner() { Dispose(); }

void HudAdsButtonRunner::RebuildPriority() {
    // Remembers the record whose turn is next, not its index: if the rotation A, B, C stands at C
    // and B drops out, C is found again at index 1. If the remembered record itself drops out, the
    // turn goes back to 0.
    const BaseAdsButtonData* remembered =
        _priorityIndex >= 0 && _priorityIndex < static_cast<int32_t>(_runtimePriority.size())
            ? _runtimePriority[static_cast<size_t>(_priorityIndex)]
            : nullptr;
    _runtimePriority.clear();
    const bool unlimited = _playerFeatures.Has(Features::UnlimCapacity);
    _leftOutCapacity = nullptr;
    for (const auto& item : _config.Button.ItemsPriority) {
        if (unlimited && item.IsBoosterItem(Data::BoosterType::AddictiveWagonCapacity)) {
            _leftOutCapacity = &item;
            continue;
        }
        _runtimePriority.push_back(&item);
    }
    if (!_playerFeatures.SkipAds() && _autoModeVariantProvider && _autoModeVariantProvider->IsVariantB() &&
        _idleModeAvailabilitySystem && _idleModeAvailabilitySystem->IsAvailable())
        _runtimePriority.push_back(&_config.Button.Nitro);
    if (RemoteConfigService::PassengersMagnet) _runtimePriority.push_back(&_config.Button.PassengersMagnet);
    _priorityIndex = 0;
    if (remembered) {
        auto it = std::find(_runtimePriority.begin(), _runtimePriority.end(), remembered);
        _priorityIndex = it == _runtimePriority.end() ? 0 : static_cast<int32_t>(it - _runtimePriority.begin());
    }
    // A capacity button already on the HUD goes too once the feature is owned. Release edits
    // _runningButtons through OnModelRelease, so callers must not be looping over that list.
    if (unlimited && _leftOutCapacity)
        if (auto* running = RunningFor(*_leftOutCapacity)) running->Release();
}

const BaseAdsButtonData* HudAdsButtonRunner::GetNextRewardPlacement() {
    ++_spawnIndex;
    // The count goes up before the test: step 1 gives the coin bonus, 2 and 3 come from the
    // rotation, 4 is the bonus again.
    if (_spawnIndex % 3 == 1) return &_config.Button.MoneyBonus;
    // An empty rotation spawns nothing but the coin bonus.
    if (_runtimePriority.empty()) return nullptr;
    const BaseAdsButtonData* next = _runtimePriority[static_cast<size_t>(_priorityIndex)];
    // The turn moves on even if this record's button already runs and nothing new appears. With
    // four records, index 3 wraps to 0.
    _priorityIndex = (_priorityIndex + 1) % static_cast<int32_t>(_runtimePriority.size());
    return next;
}

void HudAdsButtonRunner::Run() {
    _isRunning = true;
    CreateFirstAdsModelAndRunProcess();
}

void HudAdsButtonRunner::CreateFirstAdsModelAndRunProcess() {
    TryStartButton(_config.Button.AllIncome, 0);
    StartCreateAdsModelProcess();
}

void HudAdsButtonRunner::StartCreateAdsModelProcess() {
    if (!_isRunning) return;
    _released.clear();
    const auto others = std::count_if(_runningButtons.begin(), _runningButtons.end(),
                                      [this](const auto& entry) { return entry.first != &_config.Button.AllIncome; });
    // Two others leave room for a third; with three the step adds nothing and the spawn count
    // stands still, but the timer is started again below.
    if (others <= 2)
        if (const auto* next = GetNextRewardPlacement()) TryStartButton(*next, _config.Button.ButtonLifeTimeSeconds);
    _spawnModelTimer->Start(static_cast<float>(_config.Button.ButtonSpawnTimeoutSeconds));
}

// Records are matched by address, so the config must stay in place as long as the runner and its
// buttons live.
BaseAdsButtonWorker* HudAdsButtonRunner::RunningFor(const BaseAdsButtonData& data) const {
    for (const auto& [record, worker] : _runningButtons)
        if (record == &data) return worker.get();
    return nullptr;
}

std::vector<BaseAdsButtonWorker*> HudAdsButtonRunner::RunningButtons() const {
    std::vector<BaseAdsButtonWorker*> out;
    for (const auto& entry : _runningButtons) out.push_back(entry.second.get());
    return out;
}

BaseAdsButtonWorker* HudAdsButtonRunner::TryStartButton(const BaseAdsButtonData& data, int32_t lifetime) {
    // One record has at most one button: a second request returns the running worker and leaves
    // its countdown as it was.
    if (auto* running = RunningFor(data)) return running;
    std::unique_ptr<BaseAdsButtonWorker> worker;
    switch (data.RewardType) {
        case AdsRewardType::SoftCurrency: worker = std::make_unique<RewardAdsButtonWorker>(data, _diContainer); break;
        case AdsRewardType::Booster: worker = std::make_unique<BoosterAdsButtonWorker>(data, _diContainer); break;
        case AdsRewardType::Nitro: worker = std::make_unique<NitroAdsButtonWorker>(data, _diContainer); break;
        default:
            throw std::runtime_error("Model creation by " + std::string(Engine::EnumName(data.RewardType)) +
                                     " has not been processed.");
    }
    // Without a holder, or when it refuses the button, the worker is dropped unlisted and the
    // record can be tried again later.
    if (!_holder || !_holder->TryRegistreButton(*worker)) {
        worker->Dispose();
        return nullptr;
    }
    auto* raw = worker.get();
    _runningButtons.emplace_back(&data, std::move(worker));
    _releaseSubscriptions.emplace_back(raw, raw->OnReleaseEvent.Subscribe([this](BaseAdsButtonWorker& w) { OnModelRelease(w); }));
    raw->Run(lifetime);
    return raw;
}

void HudAdsButtonRunner::OnModelRelease(BaseAdsButtonWorker& worker) {
    std::erase_if(_releaseSubscriptions, [&worker](const auto& entry) { return entry.first == &worker; });
    auto it = std::find_if(_runningButtons.begin(), _runningButtons.end(),
                           [&worker](const auto& entry) { return entry.second.get() == &worker; });
    if (it == _runningButtons.end()) return;
    it->second->Dispose();
    // Moved instead of destroyed, because this runs inside the worker's own Release, whose event
    // is still being raised.
    _released.push_back(std::move(it->second));
    _runningButtons.erase(it);
}

const BaseAdsButtonData* HudAdsButtonRunner::RecordFor(Data::BoosterType type) const {
    // These two types have records of their own beside ItemsPriority, so they are answered before
    // the list is searched.
    if (type == Data::BoosterType::PassengerMagnet) return &_config.Button.PassengersMagnet;
    if (type == Data::BoosterType::AllIncomeMultiplier) return &_config.Button.AllIncome;
    for (const auto& item : _config.Button.ItemsPriority)
        if (item.IsBoosterItem(type)) return &item;
    return nullptr;
}

bool HudAdsButtonRunner::TryRunWithActiveBoosters(std::vector<Data::BoosterData>& boosters) {
    if (boosters.empty()) return false;
    _isRunning = true;
    const int64_t now = Util::Extensions::TimeExtensions::Now();
    std::vector<std::pair<Data::BoosterType, int32_t>> left;
    std::erase_if(boosters, [&](const Data::BoosterData& saved) {
        const int64_t seconds = saved.BoosterEndTime - now;
        // With 4 s left the saved entry is erased from the caller's list; with 5 s it is kept and
        // gets its button back.
        if (seconds < 5) return true;
        left.emplace_back(saved.BoosterType, static_cast<int32_t>(seconds));
        return false;
    });
    if (left.empty()) return false;
    // Started first and without a countdown, so a saved all-income booster below reuses this
    // button instead of getting one with a lifetime.
    TryStartButton(_config.Button.AllIncome, 0);
    for (const auto& [type, seconds] : left) {
        const auto* record = RecordFor(type);
        if (!record) continue;
        // Activating the booster pauses the countdown given here, so the restored button isn't
        // timed out while it runs.
        if (auto* worker = TryStartButton(*record, _config.Button.ButtonLifeTimeSeconds))
            worker->ActivateWithRemainingTime(seconds);
    }
    _spawnModelTimer->Start(static_cast<float>(_config.Button.ButtonSpawnTimeoutSeconds));
    return true;
}

// The lifetime of 0 holds for a new button; one already running keeps its own countdown. The
// result is null when there is no speed record or the button could not be placed.
BoosterAdsButtonWorker* HudAdsButtonRunner::ShowSpeedBooster() {
    for (const auto& item : _config.Button.ItemsPriority)
        if (item.IsBoosterItem(Data::BoosterType::SpeedMultiplier))
            return dynamic_cast<BoosterAdsButtonWorker*>(TryStartButton(item, 0));
    return nullptr;
}

bool HudAdsButtonRunner::BindModelWithView(BaseAdsButtonWorker& worker, int index) {
    return _holder && _holder->TryInsertWithShift(index, worker);
}

void HudAdsButtonRunner::PlayerFeaturesUpdated() {
    const bool skipAds = _playerFeatures.SkipAds();
    for (const auto& entry : _runningButtons)
        if (entry.second->IsWindowOpen()) entry.second->PurchasedNoAdsPass(skipAds);
    // Comes after the loop, because the rebuild can release a worker and so erase from the list
    // being walked.
    RebuildPriority();
}

void HudAdsButtonRunner::Dispose() {
    _isRunning = false;
    // The subscriptions are cut before the workers go, so no timer or release callback reaches a
    // half-cleared runner. After an explicit Dispose the destructor runs this again and finds the
    // lists empty.
    _subscriptions.Clear();
    _releaseSubscriptions.clear();
    if (_spawnModelTimer) _spawnModelTimer->Stop();
    for (auto& entry : _runningButtons) entry.second->Dispose();
    _runningButtons.clear();
    _released.clear();
}

}  // namespace Game::Runtime::Services::Economy
