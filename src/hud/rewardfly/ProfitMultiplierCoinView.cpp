/*
 * Build makes an empty holder with the component on it and a hidden badge inside. Once the booster
 * manager and the calculator are supplied, each change of the boosters runs Refresh, which asks
 * the calculator for the current multiplier, turns it into text and shows or hides the badge by
 * whether that text is empty.
 */
#include "hud/rewardfly/ProfitMultiplierCoinView.h"

#include "economy/boosters/BoosterManager.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "train/stats/GameStatsCalculator.h"
#include "ui/buttons/UIButton.h"
#include "ui/look/UiLook.h"

#include <fmt/format.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Game::Runtime::UI {

ProfitMultiplierCoinView& ProfitMultiplierCoinView::Build(Engine::Ui::RectTransform& parent, glm::vec2 position) {
    auto& holder = UiLook::Rect("ProfitMultiplierCoinView", parent, {0.0f, 1.0f}, {0.5f, 0.5f}, {112.0f, 56.0f}, position);
    auto& view = holder.gameObject().AddComponent<ProfitMultiplierCoinView>();
    auto& badge = UiLook::Fill("ProfitView", holder);
    // The panel and its label take no raycasts, so the badge does not catch taps meant for what
    // lies under it.
    UiLook::AddPanel(badge, UiLook::ButtonSpriteName(static_cast<int>(UIButton::ButtonStyle::Yellow))).RaycastTarget = false;
    auto& text = UiLook::AddLabel(badge, "ProfitValueText", "", UiLook::TextHudValue, {100.0f, 50.0f});
    text.Settings.AutoSize = true;
    text.Settings.MaxSize = 40.0f;
    text.RaycastTarget = false;
    view._profitView = &badge.gameObject();
    view._profitValueText = &text;
    // Only the badge is switched off; the holder with the component stays active.
    badge.gameObject().SetActive(false);
    return view;
}

void ProfitMultiplierCoinView::InjectDependencies(Engine::Di::Container& container) {
    auto* boosters = container.TryResolve<Services::Economy::BoosterManager>();
    auto* calculator = container.TryResolve<Services::Calculations::GameStatsCalculator>();
    // Both services are needed. If either is not registered, there is no subscription and the
    // badge stays as Build left it, hidden.
    if (boosters && calculator) Construct(*boosters, *calculator);
}

void ProfitMultiplierCoinView::Construct(Services::Economy::BoosterManager& boosterManager,
                                         const Services::Calculations::GameStatsCalculator& statsCalculator) {
    _statsCalculator = &statsCalculator;
    _boostersSubscription = boosterManager.ChangeBoosterCollection.Subscribe([this](auto) { Refresh(); });
    // Boosters may already be running, so the badge is brought up to date without waiting for the
    // first change.
    Refresh();
}

// For any value but zero the relative bound is smaller than the value itself, so in effect only
// magnitudes below 8 * FLT_MIN give an empty text. The rest is rounded to a whole number, in the
// default mode with halves going to the even neighbour: 2.4 and 2.5 both give "x2", 3.5 gives
// "x4".
std::string ProfitMultiplierCoinView::Text(float multiplier) {
    // Nothing runs when the sum is zero up to float noise.
    if (std::fabs(multiplier) < std::max(1e-6f * std::fabs(multiplier), 8.0f * FLT_MIN)) return {};
    return fmt::format("x{}", static_cast<long>(std::nearbyint(multiplier)));
}

void ProfitMultiplierCoinView::Refresh() {
    const std::string text = _statsCalculator ? Text(_statsCalculator->CalculateProfitMultiplier()) : std::string();
    if (_profitView) _profitView->SetActive(!text.empty());
    // The label keeps its old text while the badge is hidden and is rewritten when a multiplier is
    // back.
    if (_profitValueText && !text.empty()) _profitValueText->SetText(text);
}

// Dropping the subscription keeps a later booster change from calling Refresh on a destroyed
// component.
void ProfitMultiplierCoinView::OnDestroy() { _boostersSubscription = {}; }

}  // namespace Game::Runtime::UI
