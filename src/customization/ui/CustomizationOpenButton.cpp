/*
 * Keeps the depot button and its badge in step with the skin services. InjectDependencies resolves
 * the services and Construct subscribes to their events; each event triggers a refresh that reads
 * the current state again instead of relying on the event's data. The widgets are optional, and a
 * refresh skips those that are not set.
 */
#include "customization/ui/CustomizationOpenButton.h"

#include "customization/CustomizationFlow.h"
#include "customization/SkinEquipSystem.h"
#include "customization/SkinNotificationSystem.h"
#include "customization/SkinService.h"
#include "frame/remote/RemoteConfigService.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/buttons/UIButton.h"
#include "ui/look/UiLook.h"

#include <fmt/format.h>

namespace Game::Runtime::UI {

using Services::RemoteConfig::RemoteConfigService;

void CustomizationOpenButton::InjectDependencies(Engine::Di::Container& container) {
    auto* flow = container.TryResolve<Gameplay::Customization::CustomizationFlow>();
    auto* equip = container.TryResolve<Gameplay::Customization::SkinEquipSystem>();
    auto* config = container.TryResolve<Data::Configs::MainConfig>();
    auto* skins = container.TryResolve<Gameplay::Customization::SkinService>();
    // All four are needed together; if one is not bound, nothing is subscribed and the icon and
    // counter stay as they are.
    if (flow && equip && config && skins) Construct(*flow, *equip, *config, *skins);
}

void CustomizationOpenButton::Construct(Gameplay::Customization::CustomizationFlow& flow,
                                        Gameplay::Customization::SkinEquipSystem& equip,
                                        const Data::Configs::MainConfig& config, Gameplay::Customization::SkinService& skins) {
    _flow = &flow;
    _skins = &skins;
    _config = &config;
    // Drops the handlers of an earlier Construct, which would otherwise run twice per event.
    _subscriptions.Clear();
    if (_button) _subscriptions += _button->PressButtonEvent.Subscribe([this] {
        if (_flow) _flow->OnOpen();
    });
    _subscriptions += equip.SkinEquipped.Subscribe([this](Data::TrainId) { RefreshIcon(); });
    _subscriptions += skins.OnUnlocked.Subscribe([this](Data::TrainId) { RefreshCounter(); });
    _subscriptions += RemoteConfigService::OnRemoteStateChanged.Subscribe([this] { RefreshVisibility(); });
}

// The subscriptions report only later changes, so the starting state is read here.
void CustomizationOpenButton::Start() {
    RefreshIcon();
    RefreshCounter();
    RefreshVisibility();
}

// Keeps the present picture when the equipped skin has no item, no icon name or no sprite.
void CustomizationOpenButton::RefreshIcon() {
    if (!_skins || !_icon || !_config) return;
    const auto* item = _config->TrainItemsCollectionConfig.GetById(_skins->Equipped());
    if (item && !item->Icon.empty())
        if (const auto* sprite = UiLook::Sprite(item->Icon)) _icon->SetSprite(sprite);
}

void CustomizationOpenButton::RefreshCounter() {
    if (!_skins || !_counter) return;
    // Three unlocked skins of twelve read as "3/12".
    _counter->SetText(fmt::format("{0}/{1}", _skins->UnlockedCount(), _skins->TotalCount()));
}

void CustomizationOpenButton::RefreshVisibility() {
    if (_content) _content->SetActive(RemoteConfigService::TrainSkins);
    RefreshCounter();
}

const std::string& CustomizationOpenButton::CounterText() const {
    // Static, so the returned reference stays valid when there is no counter.
    static const std::string none;
    return _counter ? _counter->GetText() : none;
}

bool CustomizationOpenButton::IsShown() const { return _content && _content->ActiveSelf(); }

void CustomizationButtonNotificationBadgeView::InjectDependencies(Engine::Di::Container& container) {
    if (auto* notifications = container.TryResolve<Gameplay::Customization::SkinNotificationSystem>()) Construct(*notifications);
}

void CustomizationButtonNotificationBadgeView::Construct(Gameplay::Customization::SkinNotificationSystem& notifications) {
    _notifications = &notifications;
    // Assigning replaces an earlier subscription. The Refresh after it shows skins that were
    // already waiting before the first change event.
    _changed = notifications.OnChanged.Subscribe([this] { Refresh(); });
    Refresh();
}

void CustomizationButtonNotificationBadgeView::Refresh() {
    if (_badge && _notifications) _badge->SetActive(_notifications->HasAny());
}

bool CustomizationButtonNotificationBadgeView::IsShown() const { return _badge && _badge->ActiveSelf(); }

}  // namespace Game::Runtime::UI
