/*
 * Carries price texts between the preference store and the shared catalogue products. Construction
 * loads the kept prices over the built-in ones; later SetNewPrices writes the store's answer to
 * both places and tells listeners.
 */
#include "economy/store/IapPriceService.h"

#include "economy/store/IapPurchases.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Game::Runtime::Services::Economy {

namespace {
// Keyed by Id, not by the App Store or Google Play id.
std::string Key(const IapPurchase& p) { return std::string(IapPriceService::PricePrefsKey) + p.Id; }
}  // namespace

IapPriceService::IapPriceService() { RefreshFromPrefs(); }

void IapPriceService::RefreshFromPrefs() {
    bool changed = false;
    for (auto* p : IapPurchases::All) {
        const std::string price = Engine::PlayerPrefs::GetString(Key(*p));
        if (price.empty() || price == p->Price) continue;
        // The length counts bytes, so a currency sign may take several: 32 pass, 33 do not.
        if (price.size() > MaxPriceLength) {
            Engine::Log::Warning("[IapPriceService] The kept price of {} is not a price; the built-in one shows", p->Id);
            continue;
        }
        p->Price = price;
        changed = true;
    }
    if (changed) OnPriceChanged();
}

void IapPriceService::SetNewPrices(const std::vector<std::pair<IapPurchase*, std::string>>& prices) {
    bool changed = false;
    for (const auto& [product, price] : prices) {
        // An unchanged price is skipped, so an answer with nothing new neither saves nor raises
        // the event.
        if (!product || product->Id.empty() || price.empty() || price == product->Price) continue;
        if (price.size() > MaxPriceLength) {
            Engine::Log::Warning("[IapPriceService] The store's price of {} is not a price; ignored", product->Id);
            continue;
        }
        Engine::PlayerPrefs::SetString(Key(*product), price);
        product->Price = price;
        changed = true;
    }
    if (!changed) return;
    // One save and one event cover the whole batch.
    Engine::PlayerPrefs::Save();
    OnPriceChanged();
}

}  // namespace Game::Runtime::Services::Economy
