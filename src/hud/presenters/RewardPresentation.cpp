/*
 * Each method counts the flight, asks the screen for its reward provider and returns the
 * provider's task. When the screen has no provider, PayAtOnce calls onApply with the full amount
 * instead, so a reward is not lost for want of an animation. The resource methods also ask the
 * stats panel to show the resource's row before the flight starts.
 */
#include "hud/presenters/RewardPresentation.h"

#include "hud/GameplayScreen.h"
#include "hud/ResourcesStatsViewPanel.h"
#include "ui/rewardfly/RewardAnimationProvider.h"

namespace Game::Runtime::UI {

namespace {
// Without the HUD's flights the caller is paid at once.
Engine::Task<void> PayAtOnce(int32_t amount, RewardPresentation::OnApply onApply) {
    // An empty callback is skipped, and so is an amount of zero or less: 50 calls onApply(50)
    // once, 0 calls nothing.
    if (onApply && amount > 0) onApply(amount);
    co_return;
}
}  // namespace

Engine::Task<void> RewardPresentation::PlayCurrencyFly(int32_t amount, glm::vec3 from, OnApply onApply) {
    // Counted before the provider is looked up, so a reward paid without animation counts as well.
    ++_flightsStarted;
    auto* provider = _screen.RewardProvider();
    if (!provider) return PayAtOnce(amount, std::move(onApply));
    return provider->PlayFlyRewardAsync(amount, Data::CurrencyType::Soft, from, std::move(onApply));
}

Engine::Task<void> RewardPresentation::PlayGemsFly(int32_t amount, glm::vec3 from, OnApply onApply) {
    ++_flightsStarted;
    auto* provider = _screen.RewardProvider();
    if (!provider) return PayAtOnce(amount, std::move(onApply));
    return provider->PlayFlyRewardAsync(amount, Data::CurrencyType::Hard, from, std::move(onApply));
}

Engine::Task<void> RewardPresentation::PlayResourcesFly(Data::Configs::ResourceCost cost, glm::vec3 from, OnApply onApply) {
    ++_flightsStarted;
    auto* provider = _screen.RewardProvider();
    if (!provider) return PayAtOnce(cost.Amount, std::move(onApply));
    // Done before the flight so that the row is there for the icons to land on. A missing panel
    // does not stop the flight.
    if (auto* panel = _screen.ResourcesStatsViewPanel()) panel->EnsureResourceIsVisible(cost.Type);
    return provider->PlayFlyResourcesAsync(cost.Amount, cost.Type, from, std::move(onApply));
}

Engine::Task<void> RewardPresentation::PlayResourceFly(Data::Configs::ResourceCost cost, glm::vec3 from, OnApply onApply) {
    ++_flightsStarted;
    auto* provider = _screen.RewardProvider();
    if (!provider) return PayAtOnce(cost.Amount, std::move(onApply));
    if (auto* panel = _screen.ResourcesStatsViewPanel()) panel->EnsureResourceIsVisible(cost.Type);
    // The one difference from PlayResourcesFly is this provider call, which sends a single icon.
    return provider->PlayFlyResourceAsync(cost.Amount, cost.Type, from, std::move(onApply));
}

}  // namespace Game::Runtime::UI
