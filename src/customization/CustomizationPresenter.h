/*
 * Declares the controller between the depot window and the skin systems. It holds only the view's
 * own state: the window pointer, the selected item and the locked and presenting flags; ownership,
 * the equipped skin and the badges stay in the systems it refers to. Presses come in through
 * OnSlotClicked and Interact, while TrainSelected and CloseRequested carry news out to listeners.
 * Unlocking is a task with a cancellation token, so it can outlast the press that started it.
 */
#pragma once
// Drives the depot window: the grid of skins (owned first), the selected skin's preview with its
// bonuses and how to get it, and the one action button that equips, buys or unlocks.
#include "customization/IDepotWindowHost.h"
#include "customization/SkinEquipSystem.h"
#include "customization/SkinNotificationSystem.h"
#include "customization/SkinService.h"
#include "customization/unlock/LocationsCountSkinUnlockSystem.h"
#include "customization/unlock/LoginDaysSkinUnlockSystem.h"
#include "customization/unlock/PassengersSkinUnlockSystem.h"
#include "customization/unlock/RewardedAdsSkinUnlockSystem.h"
#include "customization/unlock/SkinUnlockSystem.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/di/Hooks.h"
#include "platform/render/Texture.h"

#include <memory>

namespace Game::Runtime::UI {
class CustomizationWindow;
class TrainSlotView;
// The fixed underlying type lets the enum be declared without its values, so the header that
// defines it is not needed here.
enum class SkinButtonState : int32_t;
}  // namespace Game::Runtime::UI

namespace Game::Runtime::Gameplay::Customization {

class BonusViewFactory;
class TrainSlotViewFactory;

class CustomizationPresenter final : public Engine::Di::IInitializable, public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IInitializable, Engine::Di::IDisposable>;

    // The systems and factories are kept as references, so they must outlive the presenter. The
    // host has no member of its own; only a window pointer is kept.
    CustomizationPresenter(const Data::Configs::MainConfig& config, IDepotWindowHost& screen,
                           TrainSlotViewFactory& factory, BonusViewFactory& bonusViewFactory,
                           SkinUnlockSystem& skinUnlockSystem, SkinService& skinService, SkinEquipSystem& equipSystem,
                           Services::Economy::PlayerFeatures& playerFeatures,
                           RewardedAdsSkinUnlockSystem& rewardedAdsSkinUnlock, SkinNotificationSystem& notifications,
                           LoginDaysSkinUnlockSystem& loginDaysUnlock, PassengersSkinUnlockSystem& passengersUnlock,
                           LocationsCountSkinUnlockSystem& locationsCountUnlock);

    void Initialize() override;
    void Dispose() override;

    void Present(std::shared_ptr<Engine::Texture> texture);
    void Close();
    bool IsPresenting() const { return _isPresenting; }

    // What a press on a slot does (the window's slots call it).
    void OnSlotClicked(UI::TrainSlotView& slot);
    void Interact();
    UI::CustomizationWindow* Window() const { return _window; }
    // The pointer starts as null, so check it before use.
    const TrainItemConfig* Selected() const { return _selected; }

    Engine::Event<TrainId> TrainSelected;
    Engine::Event<> CloseRequested;

private:
    void Select(const TrainItemConfig& item);
    void MarkSeen(TrainId id);
    void OnUnlocked(TrainId id);
    void RefreshAll();
    void RefreshSlot(TrainId id);
    void RefreshPreview();
    int32_t ConditionProgress(const TrainItemConfig& item) const;
    // The item is taken by reference and must stay alive until the task ends; the token is taken
    // by value.
    Engine::Task<void> UnlockAsync(const TrainItemConfig& item, Engine::CancellationToken token);

    const Data::Configs::TrainItemsCollectionConfig& _collection;
    const Data::Configs::SkinUiConfig& _uiConfig;
    UI::CustomizationWindow* _window = nullptr;
    TrainSlotViewFactory& _factory;
    BonusViewFactory& _bonusViewFactory;
    SkinUnlockSystem& _skinUnlockSystem;
    SkinService& _skinService;
    SkinEquipSystem& _equipSystem;
    Services::Economy::PlayerFeatures& _playerFeatures;
    RewardedAdsSkinUnlockSystem& _rewardedAdsSkinUnlock;
    SkinNotificationSystem& _notifications;
    LoginDaysSkinUnlockSystem& _loginDaysUnlock;
    PassengersSkinUnlockSystem& _passengersUnlock;
    LocationsCountSkinUnlockSystem& _locationsCountUnlock;
    const TrainItemConfig* _selected = nullptr;
    bool _isLocked = false;
    bool _isPresenting = false;
    // Members are destroyed in reverse order, so the scope and then the subscriptions go first,
    // while the fields above still exist.
    Engine::SubscriptionBag _subscriptions;
    Engine::CancellationTokenSource _scope;
};

}  // namespace Game::Runtime::Gameplay::Customization
