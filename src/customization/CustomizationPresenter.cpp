/*
 * Connects the depot window to the skin systems: clicks come in from the window, and state read
 * from the services goes back out to the slots, preview and button. A selection runs through
 * Select, which also raises TrainSelected for the showcase. The refresh methods recompute from the
 * services instead of keeping copies, so an event handler only has to call the right one.
 * Initialize must run before Present, as it builds the slots and makes the subscriptions.
 */
#include "customization/CustomizationPresenter.h"

#include "customization/BonusViewFactory.h"
#include "customization/TrainSlotViewFactory.h"
#include "economy/features/PlayerFeatures.h"
#include "economy/store/IapPurchases.h"
#include "platform/core/Log.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "shared/localization/LocKeys.h"
#include "shared/texts/SumExtensions.h"
#include "customization/ui/CustomizationWindow.h"
#include "customization/ui/SkinInteractButton.h"
#include "customization/ui/SkinPreviewPanel.h"
#include "customization/ui/TrainDepotView.h"
#include "customization/ui/TrainSlotView.h"
#include "world/audio/AudioManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

namespace Game::Runtime::Gameplay::Customization {

using namespace Data::Configs;
using UI::SkinButtonState;
using Audio::AudioManager;

CustomizationPresenter::CustomizationPresenter(
    const MainConfig& config, IDepotWindowHost& screen, TrainSlotViewFactory& factory, BonusViewFactory& bonusViewFactory,
    SkinUnlockSystem& skinUnlockSystem, SkinService& skinService, SkinEquipSystem& equipSystem,
    Services::Economy::PlayerFeatures& playerFeatures, RewardedAdsSkinUnlockSystem& rewardedAdsSkinUnlock,
    SkinNotificationSystem& notifications, LoginDaysSkinUnlockSystem& loginDaysUnlock,
    PassengersSkinUnlockSystem& passengersUnlock, LocationsCountSkinUnlockSystem& locationsCountUnlock)
    : _collection(config.TrainItemsCollectionConfig),
      _uiConfig(config.SkinUiConfig),
      _window(screen.Customization()),
      _factory(factory),
      _bonusViewFactory(bonusViewFactory),
      _skinUnlockSystem(skinUnlockSystem),
      _skinService(skinService),
      _equipSystem(equipSystem),
      _playerFeatures(playerFeatures),
      _rewardedAdsSkinUnlock(rewardedAdsSkinUnlock),
      _notifications(notifications),
      _loginDaysUnlock(loginDaysUnlock),
      _passengersUnlock(passengersUnlock),
      _locationsCountUnlock(locationsCountUnlock) {}

void CustomizationPresenter::Initialize() {
    // Without the window or either of its two panels nothing is subscribed, and the methods below
    // return early on the null parts.
    if (!_window || !_window->Depot || !_window->Preview) {
        Engine::Log::Error("[CustomizationPresenter] The gameplay screen has no depot window");
        return;
    }
    std::vector<const TrainItemConfig*> items;
    for (const auto& item : _collection.Items()) items.push_back(&item);
    _window->Depot->Build(items, _factory, _uiConfig);
    _window->Preview->Init(_bonusViewFactory);
    _subscriptions += _window->CloseClicked.Subscribe([this] { CloseRequested(); });
    _subscriptions += _window->Depot->SlotClicked.Subscribe([this](UI::TrainSlotView& slot) { OnSlotClicked(slot); });
    // The button is optional; without it the preview still shows, but nothing can be bought or
    // equipped from it.
    if (auto* button = _window->Preview->InteractButton)
        _subscriptions += button->Clicked.Subscribe([this] { Interact(); });
    _subscriptions += _skinService.OnUnlocked.Subscribe([this](TrainId id) { OnUnlocked(id); });
    // Skipping ads is one of these features and changes a rewarded skin's button from a counter to
    // Free.
    _subscriptions += _playerFeatures.OnStateChanged.Subscribe([this] { RefreshAll(); });
    _subscriptions += _equipSystem.SkinEquipped.Subscribe([this](TrainId) { RefreshAll(); });
    _subscriptions += _rewardedAdsSkinUnlock.ProgressChanged.Subscribe([this] { RefreshAll(); });
    // Only the preview shows the passenger count; slots show unlocked, equipped and not-seen
    // marks, so they need no refresh here.
    _subscriptions += _passengersUnlock.ProgressChanged.Subscribe([this] { RefreshPreview(); });
    _window->Hide();
}

void CustomizationPresenter::Dispose() {
    // Stops an unlock that has not yet passed its token check; clearing the subscriptions then
    // cuts off the events that call into this object.
    _scope.Cancel();
    _subscriptions.Clear();
}

void CustomizationPresenter::Present(std::shared_ptr<Engine::Texture> texture) {
    if (!_window) return;
    _window->SetRT(std::move(texture));
    _window->Show();
    RefreshAll();
    // Each opening starts on the equipped skin. If the collection does not have it, the earlier
    // selection stays, or none on the first opening.
    if (const auto* equipped = _collection.GetById(_skinService.Equipped())) Select(*equipped);
    _isPresenting = true;
    Services::Analytics::GameAnalyticsService::Instance().SkinMenuClick();
}

void CustomizationPresenter::Close() {
    // Cleared before the window check, so OnUnlocked stops reacting even when there is no window.
    _isPresenting = false;
    if (!_window) return;
    _window->Hide();
    _window->SetRT(nullptr);
}

void CustomizationPresenter::Select(const TrainItemConfig& item) {
    // Only the address is kept, so the item must outlive the selection; the callers pass entries
    // of the collection.
    _selected = &item;
    if (_window && _window->Depot) _window->Depot->SetSelected(item.TrainId);
    // Comes after SetSelected and before the event, so the slot has lost its not-seen mark by the
    // time listeners hear of the choice.
    MarkSeen(item.TrainId);
    RefreshPreview();
    TrainSelected(item.TrainId);
}

void CustomizationPresenter::OnSlotClicked(UI::TrainSlotView& slot) {
    if (!slot.Config()) return;
    Select(*slot.Config());
    if (auto* audio = AudioManager::Instance) audio->PlayButtonClickSound();
    Services::Analytics::GameAnalyticsService::Instance().SkinItemClick(Engine::EnumName(slot.Id()),
                                                                         _skinService.IsUnlocked(slot.Id()));
}

void CustomizationPresenter::MarkSeen(TrainId id) {
    // A skin already seen needs neither a write nor a slot refresh.
    if (!_notifications.IsNotSeen(id)) return;
    _notifications.MarkSeen(id);
    RefreshSlot(id);
}

void CustomizationPresenter::OnUnlocked(TrainId id) {
    // With the depot closed the skin keeps its not-seen mark, and Present refreshes the slots at
    // the next opening.
    if (!_isPresenting) return;
    // The player is already looking at this skin, so it counts as seen at once.
    if (_selected && _selected->TrainId == id) MarkSeen(id);
    RefreshAll();
}

void CustomizationPresenter::RefreshSlot(TrainId id) {
    if (!_window || !_window->Depot) return;
    const auto& slots = _window->Depot->Slots();
    const auto it = slots.find(id);
    // An id without a slot is ignored.
    if (it == slots.end()) return;
    it->second->Refresh(_skinService.IsUnlocked(id), _skinService.IsEquipped(id), _notifications.IsNotSeen(id));
}

void CustomizationPresenter::RefreshAll() {
    if (!_window || !_window->Depot) return;
    for (const auto& [id, slot] : _window->Depot->Slots()) RefreshSlot(id);
    RefreshPreview();
    std::vector<const TrainItemConfig*> order;
    for (const auto& item : _collection.Items()) order.push_back(&item);
    // Unlocked skins move to the front, and the stable sort keeps the collection's order within
    // both groups. With A locked, B unlocked, C locked and D unlocked the result is B, D, A, C.
    std::stable_sort(order.begin(), order.end(), [this](const TrainItemConfig* a, const TrainItemConfig* b) {
        return _skinService.IsUnlocked(a->TrainId) && !_skinService.IsUnlocked(b->TrainId);
    });
    _window->Depot->Reorder(order);
}

// Gives the preview the player's count for conditions that track one, and 0 for the others,
// including a rewarded-ads skin, whose count appears on the button instead.
int32_t CustomizationPresenter::ConditionProgress(const TrainItemConfig& item) const {
    const auto& condition = item.UnlockCondition;
    if (condition.As<LoginDaysCondition>()) return _loginDaysUnlock.GetLoginDays();
    // The 64-bit total is capped before the cast: 3,000,000,000 passengers become 2,147,483,647
    // instead of a wrong value.
    if (condition.As<PassengersTransportedCondition>())
        return static_cast<int32_t>(std::min<int64_t>(_passengersUnlock.GetTransported(), INT32_MAX));
    if (condition.As<LocationsUnlockedCondition>()) return _locationsCountUnlock.GetUnlockedLocationsCount();
    return 0;
}

// Works out the button's state and its text in two separate chains over the same condition. A new
// unlock condition needs a branch in both, or it falls through to Locked.
void CustomizationPresenter::RefreshPreview() {
    if (!_selected || !_window || !_window->Preview) return;
    const auto& item = *_selected;
    const auto& condition = item.UnlockCondition;
    // Reset on each refresh, since only the last text branch sets it again.
    _isLocked = false;
    const bool owned = _skinService.IsUnlocked(item.TrainId);
    _window->Preview->Show(item, owned, _uiConfig, ConditionProgress(item));
    auto* button = _window->Preview->InteractButton;
    if (!button) return;
    // Stays in force for conditions met by playing, such as login days or passengers, which have
    // no branch below.
    SkinButtonState state = SkinButtonState::Locked;
    // Tested before ownership, because an equipped skin would otherwise show as merely owned.
    if (_skinService.IsEquipped(item.TrainId)) state = SkinButtonState::Equipped;
    else if (owned) state = SkinButtonState::Owned;
    else if (condition.IsAbsent()) state = SkinButtonState::Locked;
    else if (condition.As<IapCondition>()) state = SkinButtonState::PurchaseIap;
    else if (condition.As<HardCurrencyCondition>()) state = SkinButtonState::PurchaseGems;
    else if (condition.As<NoAdsPassCondition>()) state = SkinButtonState::GetNoAdsPass;
    else if (condition.As<RewardedAdsCondition>())
        state = _playerFeatures.SkipAds() ? SkinButtonState::Free : SkinButtonState::WatchAds;
    button->SetState(state);

    std::string text;
    // Covers the equipped skin too when it is unlocked; the two then differ by state, not by text.
    if (owned) {
        text = LocKeys::Select();
    } else if (const auto* gems = condition.As<HardCurrencyCondition>()) {
        text = Util::Extensions::SumExtensions::GetGemsPrice(gems->GemsPrice);
    } else if (const auto* ads = condition.As<RewardedAdsCondition>()) {
        // With 2 of 5 ads watched the text is the sprite tag followed by 2/5.
        text = _playerFeatures.SkipAds()
                   ? LocKeys::Free()
                   : fmt::format("{0} {1}/{2}", "<sprite=5>", _rewardedAdsSkinUnlock.GetWatched(item.TrainId), ads->AdsCount);
    } else if (const auto* iap = condition.As<IapCondition>()) {
        const auto& skins = Services::Economy::IapPurchases::TrainSkins;
        // The index is checked against the list first: with 3 skins, index 3 shows the locked text
        // instead of reading past the end.
        text = iap->PurchaseIndex() < skins.size() ? skins[iap->PurchaseIndex()]->Price : LocKeys::Locked();
    } else if (condition.As<NoAdsPassCondition>()) {
        text = LocKeys::Get();
    } else {
        text = LocKeys::Locked();
        // Read by Interact to choose the sound of the next press.
        _isLocked = true;
    }
    button->SetText(text);
}

// One button serves both uses: an unlocked skin is equipped, any other goes to the unlock attempt.
void CustomizationPresenter::Interact() {
    if (!_selected) return;
    const TrainItemConfig& item = *_selected;
    if (_skinService.IsUnlocked(item.TrainId)) {
        _equipSystem.Equip(item.TrainId);
        if (auto* audio = AudioManager::Instance) audio->PlayReverseToggleSound();
        return;
    }
    if (auto* audio = AudioManager::Instance) {
        // The flag affects the sound alone; the unlock is attempted either way, and the unlock
        // system decides.
        if (_isLocked)
            audio->PlayFailUpgradeSound();
        else
            audio->PlayButtonClickSound();
    }
    // Not awaited, so the press returns at once and a success arrives later through OnUnlocked.
    UnlockAsync(item, _scope.Token()).Forget();
}

// The item is a reference held across the await, so it must stay alive until the unlock ends;
// Interact passes the selected collection entry.
Engine::Task<void> CustomizationPresenter::UnlockAsync(const TrainItemConfig& item, Engine::CancellationToken token) {
    // The window follows through the unlock, progress and feature events; the answer is not needed.
    auto& unlocks = _skinUnlockSystem;
    // Checked only before the attempt: once TryUnlock has begun, cancelling this token does not
    // stop it.
    if (token.IsCancellationRequested()) co_return;
    co_await unlocks.TryUnlock(item);
}

}  // namespace Game::Runtime::Gameplay::Customization
