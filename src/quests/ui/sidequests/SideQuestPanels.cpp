/*
 * Fills and toggles three side-quest panels: an offer to accept or reject, an order under way, and
 * a wait with a line of text. The two cards share Fill and the reward text, which passes the base
 * coins through the income modifier when there is one. The offer alone holds subscriptions and
 * callbacks: Show sets them, and an answer runs the caller's callback, drops them and hides the
 * card shortly after. The panels decide nothing about the quest; their caller does.
 */
#include "quests/ui/sidequests/SideQuestPanels.h"

#include "economy/boosters/BoosterManager.h"
#include "platform/async/Async.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shared/input/InputHandler.h"
#include "shared/texts/SumExtensions.h"
#include "train/stats/TrainStatsModifierSystem.h"
#include "ui/buttons/UIButton.h"

namespace Game::Runtime::UI {

namespace {

// Without the modifier system the base sum is shown as it is.
std::string RewardText(Systems::Train::TrainStatsModifierSystem* modifiers, int32_t coins) {
    return Util::Extensions::SumExtensions::GetPriceCoins(modifiers ? modifiers->GetModifiedAllIncome(coins) : coins);
}

// Each part of the card is optional, and a missing one is skipped.
void Fill(SideQuestCard& card, const Data::Configs::SideQuestData& data, const std::string& reward) {
    if (card._title) card._title->SetText(data.Title);
    if (card._description) card._description->SetText(data.Description);
    if (card._rewardCoins) card._rewardCoins->SetText(reward);
    if (card._characterIcon) {
        // Each character has its own colour on the portrait.
        static constexpr glm::vec4 Colors[] = {{0.95f, 0.6f, 0.15f, 1}, {0.2f, 0.45f, 0.85f, 1}, {0.55f, 0.35f, 0.8f, 1},
                                               {0.9f, 0.3f, 0.35f, 1},  {0.95f, 0.8f, 0.2f, 1},  {0.4f, 0.6f, 0.3f, 1},
                                               {0.85f, 0.25f, 0.15f, 1}, {0.15f, 0.3f, 0.6f, 1}, {0.3f, 0.7f, 0.75f, 1}};
        const auto index = static_cast<size_t>(data.Character);
        // The table has nine colours, so indexes 0 to 8 find one and anything beyond is drawn
        // grey. A new character needs an entry here to get its own colour.
        card._characterIcon->Color = index < std::size(Colors) ? Colors[index] : glm::vec4(0.6f, 0.6f, 0.6f, 1.0f);
        if (auto* initial = card._characterIcon->gameObject().GetComponentInChildren<Engine::Ui::Text>())
            initial->SetText(QuestCharacterIcon(data.Character));
    }
}

Engine::Task<void> HideLater(Engine::GameObject* root, Engine::CancellationToken token) {
    // Leaves the card on screen for 0.3 s after the answer. The root is a plain pointer, so the
    // wait depends on the caller's token to end it when the panel goes away.
    co_await Engine::Async::Delay(0.3f, token);
    if (root) root->SetActive(false);
}

}  // namespace

std::string QuestCharacterIcon(Data::QuestChaaracterType character) {
    const std::string name = Engine::EnumName(character);
    // The first letter of the enumerator's name stands in for a portrait; a value without a name
    // gives a question mark.
    return name.empty() ? std::string("?") : name.substr(0, 1);
}

// ---- Acceptance ----

void SideQuestAcceptancePanel::InjectDependencies(Engine::Di::Container& container) {
    _input = container.TryResolve<Inputs::InputHandler>();
    _boosterManager = container.TryResolve<Services::Economy::BoosterManager>();
    _modifierSystem = container.TryResolve<Systems::Train::TrainStatsModifierSystem>();
}

void SideQuestAcceptancePanel::Show(const Data::Configs::SideQuestData& data, int32_t mainReward,
                                    std::function<void()> onAccept, std::function<void()> onReject) {
    // Must come before the callbacks are stored, since it empties them too. It also keeps a second
    // Show from leaving two handlers on one button.
    Unsubscribe();
    if (_card._root) _card._root->SetActive(true);
    _mainReward = mainReward;
    _onAccept = std::move(onAccept);
    _onReject = std::move(onReject);
    Fill(_card, data, RewardText(_modifierSystem, mainReward));
    if (_acceptButton)
        _shown += _acceptButton->PressButtonEvent.Subscribe([this] {
            // Called through a copy, because the callback may lead back to Unsubscribe, which
            // would empty the stored function while it is running.
            auto accept = _onAccept;
            if (accept) accept();
            OnClose();
        });
    if (_rejectButton)
        _shown += _rejectButton->PressButtonEvent.Subscribe([this] {
            auto reject = _onReject;
            if (reject) reject();
            OnClose();
        });
    if (_boosterManager)
        _shown += _boosterManager->ChangeBoosterCollection.Subscribe([this](Data::BoosterType type) {
            // Starts again from the stored base reward, so repeated booster changes do not build
            // on one another.
            if (type == Data::BoosterType::AllIncomeMultiplier) SetMainReward(_mainReward);
        });
}

void SideQuestAcceptancePanel::SetMainReward(int32_t coins) {
    if (_card._rewardCoins) _card._rewardCoins->SetText(RewardText(_modifierSystem, coins));
}

void SideQuestAcceptancePanel::OnClose() {
    // Dropped at once while the card stays up a little longer, so a second press in that time does
    // nothing.
    Unsubscribe();
    HideLater(_card._root, Engine::Async::LifetimeToken(*this)).Forget();
}

void SideQuestAcceptancePanel::Unsubscribe() {
    _shown.Clear();
    _onAccept = {};
    _onReject = {};
}

void SideQuestAcceptancePanel::Hide() {
    // Hides at once and keeps the subscriptions and callbacks, unlike OnClose. SetPanelEnable
    // works the same way, so a card turned off and on again can still be answered.
    if (_card._root) _card._root->SetActive(false);
}

void SideQuestAcceptancePanel::SetPanelEnable(bool enabled) {
    if (_card._root) _card._root->SetActive(enabled);
}

// ---- Execute ----

void SideQuestExecutePanel::InjectDependencies(Engine::Di::Container& container) {
    _modifierSystem = container.TryResolve<Systems::Train::TrainStatsModifierSystem>();
}

void SideQuestExecutePanel::Show(const Data::Configs::SideQuestData& data, int32_t reward) {
    // Nothing is subscribed here: when the income modifier changes, the caller has to refresh the
    // sum through SetMainReward.
    Fill(_card, data, RewardText(_modifierSystem, reward));
    if (_card._root) _card._root->SetActive(true);
}

void SideQuestExecutePanel::SetMainReward(int32_t coins) {
    // Expects the base sum; the modifier is applied here, and a sum already modified would be
    // raised twice.
    if (_card._rewardCoins) _card._rewardCoins->SetText(RewardText(_modifierSystem, coins));
}

void SideQuestExecutePanel::Hide() {
    if (_card._root) _card._root->SetActive(false);
}

void SideQuestExecutePanel::SetPanelEnable(bool enabled) {
    if (_card._root) _card._root->SetActive(enabled);
}

// ---- Prepare ----

void SideQuestPreparePanel::Show() {
    if (_root) _root->SetActive(true);
}

void SideQuestPreparePanel::Hide() {
    if (_root) _root->SetActive(false);
}

void SideQuestPreparePanel::SetPanelEnable(bool enabled) {
    if (_root) _root->SetActive(enabled);
}

void SideQuestPreparePanel::UpdateTime(const std::string& text) {
    // Takes finished text, as the panel neither counts nor formats time. It may be set while the
    // panel is hidden.
    if (_description) _description->SetText(text);
}

}  // namespace Game::Runtime::UI
