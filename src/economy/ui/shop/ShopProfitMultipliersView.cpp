/*
 * Fills the boost rows from the profit multiplier system and sends their buy presses back to it.
 * Awake binds each row to its place in the array, and that same index picks the offer in Refresh
 * and in Buy. While the view is enabled, a state change of the system redraws the rows; Buy
 * redraws nothing itself and leaves that to the event.
 */
#include "economy/ui/shop/ShopProfitMultipliersView.h"

#include "economy/boosters/BoosterManager.h"
#include "economy/boosters/ProfitMultiplierSystem.h"
#include "platform/di/Container.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "shared/texts/LocalizationExtension.h"
#include "shared/texts/SumExtensions.h"
#include "economy/ui/shop/ShopTimer.h"
#include "economy/ui/shop/ShopViewItem.h"
#include "economy/ui/shop/ShopWindow.h"
#include "world/audio/AudioManager.h"

namespace Game::Runtime::UI {

using Util::Extensions::LocalizationExtension;
using Util::Extensions::SumExtensions;

void ShopProfitMultipliersView::InjectDependencies(Engine::Di::Container& container) {
    _system = container.TryResolve<Services::Economy::ProfitMultiplierSystem>();
    _boosters = container.TryResolve<Services::Economy::BoosterManager>();
}

void ShopProfitMultipliersView::Awake() {
    for (size_t i = 0; i < _profitMultiplierItems.size(); ++i)
        if (auto* row = _profitMultiplierItems[i]) row->Init(static_cast<int32_t>(i), [this](int32_t index, glm::vec3) { Buy(index); });
    if (_title) _title->SetText(LocKeys::ProfitBoosts());
}

void ShopProfitMultipliersView::OnEnable() {
    // The subscription lasts until OnDisable, so the Refresh below has to catch up with what
    // changed while the view was disabled.
    if (_system) _shown += _system->OnStateChanged.Subscribe([this] { Refresh(); });
    Refresh();
}

void ShopProfitMultipliersView::OnDisable() { _shown.Clear(); }

void ShopProfitMultipliersView::Refresh() {
    if (!_system) return;
    for (size_t i = 0; i < _profitMultiplierItems.size(); ++i) {
        auto* row = _profitMultiplierItems[i];
        if (!row) continue;
        const auto index = static_cast<int32_t>(i);
        const auto& offer = _system->GetOffer(index);
        // Without a booster manager each boost counts as not running: no plus sign, and the
        // countdown is hidden.
        const bool running = _boosters && _boosters->IsHasBooster(offer.BoosterType);
        row->SetPrice(SumExtensions::GetGemsPrice(offer.GemsPrice));
        row->SetAmount(std::string("<sprite=2> ") + (running ? "+" : "") +
                       LocalizationExtension::FormatTimeDigital(offer.SecondsDuration));
        if (auto* multiplier = _multiplierTexts[i])
            multiplier->SetText(offer.BoosterType == Data::BoosterType::X3Profit ? "x3" : "x2");
        // A running boost restarts its countdown from the system's remaining time at each refresh,
        // so a lengthened boost shows its new end.
        if (row->_timer) {
            if (running)
                row->StartTimer(_system->GetActiveTime(index));
            else
                row->_timer->HideTimer();
        }
    }
}

void ShopProfitMultipliersView::Buy(int32_t index) {
    // A refused purchase, whatever the reason, gets the fail sound and a scroll to the gems.
    if (!_system || _system->TryRunProfitMultiplier(index)) return;
    if (auto* audio = Gameplay::Audio::AudioManager::Instance) audio->PlayFailUpgradeSound();
    if (_shopWindow) _shopWindow->ScrollToSection(ShopWindow::ShopSection::Gems);
}

}  // namespace Game::Runtime::UI
