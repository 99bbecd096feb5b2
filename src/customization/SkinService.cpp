/*
 * Reads and writes skin ownership and the equipped choice in the shared record, storing skins by
 * enum name. Reads go through Equipped, which checks the stored choice against the owned set each
 * time, so a stale or unreadable name needs no repair. Changes are also reported to analytics.
 */
#include "customization/SkinService.h"

#include "economy/store/IapPurchases.h"
#include "platform/core/Log.h"
#include "shared/analytics/GameAnalyticsService.h"

namespace Game::Runtime::Gameplay::Customization {

namespace {
void Report(std::string_view action, TrainId id) {
    Services::Analytics::GameAnalyticsService::Instance().TrainSkin(action, Engine::EnumName(id));
}
}  // namespace

SkinService::SkinService(Data::GameStateData& data, const Data::Configs::MainConfig& config)
    : _data(data),
      _config(config.TrainItemsCollectionConfig),
      _defaultSkin(config.TrainItemsCollectionConfig.DefaultSkin()) {
    // A save that lost the default skin gets it back.
    Owned().insert(Engine::EnumName(_defaultSkin));
}

TrainId SkinService::Equipped() const {
    if (!_data.EquippedSkin) return _defaultSkin;
    const auto parsed = Engine::ParseEnum<TrainId>(*_data.EquippedSkin);
    if (!parsed || !IsUnlocked(*parsed)) return _defaultSkin;
    return *parsed;
}

// Const only for the service itself: it may still create the set in the shared record.
Engine::OrderedSet<std::string>& SkinService::Owned() const {
    if (!_data.Skins) _data.Skins.emplace();
    return *_data.Skins;
}

bool SkinService::IsUnlocked(TrainId id) const { return _data.Skins && _data.Skins->contains(Engine::EnumName(id)); }

void SkinService::SetEquipped(TrainId id) {
    // Must come before the write, or "off" would name the new skin.
    Report("off", Equipped());
    _data.EquippedSkin = Engine::EnumName(id);
    Report("on", id);
}

// The skin goes into the owned set before the event, because SkinNotificationSystem force-saves in
// its handler and that save must include it.
void SkinService::Unlock(TrainId id) {
    Owned().insert(Engine::EnumName(id));
    OnUnlocked(id);
    Report("unlock", id);
}

// The stored choice stays, so Equipped reads as the default until the skin is owned again.
void SkinService::Revoke(TrainId id) { Owned().erase(Engine::EnumName(id)); }

bool SkinService::TryGetByPurchaseId(std::string_view productId, TrainId& id) const {
    for (const auto& item : _config.Items()) {
        // Items without a store condition give null, and the index is checked against the table
        // before it is used.
        const auto* iap = item.UnlockCondition.As<Data::Configs::IapCondition>();
        if (iap && iap->PurchaseIndex() < Services::Economy::IapPurchases::TrainSkins.size() &&
            Services::Economy::IapPurchases::TrainSkins[iap->PurchaseIndex()]->Id == productId) {
            id = item.TrainId;
            return true;
        }
    }
    id = _defaultSkin;
    return false;
}

const TrainItemConfig* SkinService::GetItem(TrainId id) const {
    if (const auto* item = _config.GetById(id)) return item;
    Engine::Log::Warning("[SkinService] No skin {} in the catalogue; showing the default skin", Engine::EnumName(id));
    // Still null if the catalogue lacks the default skin too.
    return _config.GetById(_defaultSkin);
}

}  // namespace Game::Runtime::Gameplay::Customization
