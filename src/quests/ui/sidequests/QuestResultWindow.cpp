/*
 * Builds the result window of an order and turns the player's choice into a reward multiplier.
 * PostInit fills the window and picks one of two button layouts: the ad button with a late
 * refusal, or a single close button. Both ways out lead to Close, whose event sets the closed flag
 * that WaitCloseAsync waits for. A fill counter ties the delayed tasks to the filling that started
 * them, and the subscriptions of a filling are dropped on close or on the next PostInit.
 */
#include "quests/ui/sidequests/QuestResultWindow.h"

#include "economy/features/PlayerFeatures.h"
#include "economy/ads/AdsService.h"
#include "economy/boosters/BoosterManager.h"
#include "platform/async/Async.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/texts/SumExtensions.h"
#include "train/stats/TrainStatsModifierSystem.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/buttons/UIButton.h"
#include "ui/look/UiLook.h"
#include "ui/windows/WindowLayout.h"
#include "world/audio/AudioManager.h"

#include <functional>

namespace Game::Runtime::UI {

namespace {
constexpr glm::vec4 Ink{0.27f, 0.2f, 0.14f, 1.0f};
constexpr glm::vec4 Gold{0.98f, 0.78f, 0.2f, 1.0f};

// The component must sit on an object that has a RectTransform, as the result is dereferenced
// without a check.
Engine::Ui::RectTransform& RectOf(Engine::Component& component) {
    return *component.gameObject().GetComponent<Engine::Ui::RectTransform>();
}
}  // namespace

// Creates all parts for both outcomes at once; PostInit later decides which of them are visible.
void QuestResultWindow::BuildTemplate(Engine::GameObject& root) {
    // No round close button: this window's close is the wide button at its foot.
    const WindowFrame frame = WindowLayout::Build(root, "", {Width, SuccessHeight}, false);
    auto& window = root.AddComponent<QuestResultWindow>();
    window._bg = frame.Container;
    window._title = frame.Title;
    auto& body = *frame.Body;

    window._windowMsg = &UiLook::AddLabel(body, "Message", "", UiLook::TextWindowBody, {780.0f, 200.0f}, {0.0f, -40.0f},
                                          {0.5f, 1.0f});
    window._windowMsg->Color = Ink;
    window._windowMsg->Settings.AutoSize = true;
    // The style's own size is the upper limit, so a long message shrinks to fit and a short one
    // does not grow.
    window._windowMsg->Settings.MaxSize = UiLook::Look(UiLook::TextWindowBody).Size;

    auto& reward = UiLook::Rect("RewardBlock", body, {0.5f, 1.0f}, {560.0f, 150.0f}, {0.0f, -270.0f});
    UiLook::AddPanel(reward, UiLook::PanelInset, {1.0f, 0.95f, 0.8f, 1.0f}).RaycastTarget = false;
    auto& glow = UiLook::Rect("Sparkles", reward, {0.5f, 0.5f}, {600.0f, 190.0f});
    auto& glowImage = glow.gameObject().AddComponent<Engine::Ui::Image>();
    glowImage.Color = {Gold.r, Gold.g, Gold.b, 0.25f};
    glowImage.RaycastTarget = false;
    // First among the row's children, so it is drawn before the reward label and lies behind it.
    glow.transform().SetAsFirstSibling();
    window._successParticles = &glow.gameObject();
    window._rewardText = &UiLook::AddLabel(reward, "Reward", "", UiLook::TextWindowTitle, {520.0f, 120.0f});
    window._rewardText->Color = Ink;
    window._rewardBlock = &reward.gameObject();

    ButtonSpec ad;
    ad.Style = UIButton::ButtonStyle::Green;
    ad.Size = {520.0f, 130.0f};
    ad.Anchor = {0.5f, 0.0f};
    ad.Position = {0.0f, 150.0f};
    ad.Text = "<sprite=7> x2";
    window._adButton = &ButtonBuilder::Create(body, "AdButton", ad);
    auto& loader = UiLook::Rect("AdsLoader", RectOf(*window._adButton), {1.0f, 0.5f}, {70.0f, 70.0f}, {-50.0f, 0.0f});
    UiLook::AddIcon(loader, UiLook::Badge).RaycastTarget = false;
    window._adsLoader = &loader.gameObject();

    ButtonSpec noThanks;
    noThanks.Style = UIButton::ButtonStyle::Gray;
    noThanks.Size = {360.0f, 100.0f};
    noThanks.Anchor = {0.5f, 0.0f};
    noThanks.Position = {0.0f, 20.0f};
    noThanks.Text = "No, thanks";
    window._noThanksButton = &ButtonBuilder::Create(body, "NoThanksButton", noThanks);

    // Stands at the foot of the panel like the two buttons above; PostInit shows either this one
    // or that pair.
    ButtonSpec close;
    close.Style = UIButton::ButtonStyle::Green;
    close.Size = {420.0f, 130.0f};
    close.Anchor = {0.5f, 0.0f};
    close.Position = {0.0f, 40.0f};
    close.Text = "Close";
    auto& closeButton = ButtonBuilder::Create(body, "CloseButton", close);
    window._closeButtonText = closeButton.Label();
    window.SetParts(*frame.Container, &closeButton);

    // The ribbon is the object that holds the title label. A frame without a title gives null,
    // which PlayPopIn skips.
    auto* ribbon = frame.Title ? frame.Title->gameObject().transform().Parent()->gameObject().GetComponent<Engine::Ui::RectTransform>()
                               : nullptr;
    // The order here is the order in which the elements pop in.
    window._showElements = {ribbon, &RectOf(*window._windowMsg), &reward, &RectOf(*window._adButton),
                            &RectOf(*window._noThanksButton), &RectOf(closeButton)};
}

void QuestResultWindow::OnInit() {
    // Each of these services may be absent. Without ads or player features the window has no ad
    // offer, without the modifiers it shows the plain sum, and without boosters the sum is not
    // refreshed.
    _adsService = _diContainer->TryResolve<Services::Economy::AdsService>();
    _features = _diContainer->TryResolve<Services::Economy::PlayerFeatures>();
    _boosterManager = _diContainer->TryResolve<Services::Economy::BoosterManager>();
    _modifierSystem = _diContainer->TryResolve<Systems::Train::TrainStatsModifierSystem>();
}

void QuestResultWindow::PostInit(const std::string& title, const std::string& msg, bool isSuccess, int32_t coinsReward) {
    // Makes the delayed tasks of an earlier filling stale: they compare their own number with this
    // one before they act.
    ++_fill;
    // Without this a window filled twice would answer one press twice.
    _filled.Clear();
    _rewardMultiplier = 1;
    _coinsReward = coinsReward;
    if (_title) _title->SetText(title);
    if (_windowMsg) _windowMsg->SetText(msg);
    if (_rewardBlock) _rewardBlock->SetActive(isSuccess);
    SetRewardText(coinsReward);
    if (_adsLoader) _adsLoader->SetActive(false);

    // The reward shown includes the income multiplier, so it is worked out again when that booster
    // changes while the window is open.
    if (_boosterManager)
        _filled += _boosterManager->ChangeBoosterCollection.Subscribe([this](Data::BoosterType type) {
            if (type == Data::BoosterType::AllIncomeMultiplier) OnUpdateRewardView();
        });
    if (_adsService)
        _filled += _adsService->OnRewardedAvailabilityChanged.Subscribe([this](bool available) { OnChangeAdState(available); });
    if (_adButton) _filled += _adButton->PressButtonEvent.Subscribe([this] { OnPressAdButton(); });
    if (_noThanksButton) _filled += _noThanksButton->PressButtonEvent.Subscribe([this] { DefaultCollect(); });
    _filled += OnCloseEvent.Subscribe([this](BaseUIWindow&) { OnClose(); });

    if (_bg) _bg->SetSize({Width, isSuccess ? SuccessHeight : FailureHeight});
    if (_successParticles) _successParticles->SetActive(isSuccess);

    auto* audio = _diContainer ? _diContainer->TryResolve<Gameplay::Audio::AudioManager>() : nullptr;
    if (isSuccess) {
        if (CloseButton()) CloseButton()->gameObject().SetActive(false);
        if (IsAdsActive()) {
            if (_adButton) _adButton->gameObject().SetActive(true);
            if (_noThanksButton) _noThanksButton->gameObject().SetActive(false);
            // The event reports only changes, so the state at opening has to be read once. The
            // service exists here because IsAdsActive has checked it.
            OnChangeAdState(_adsService->IsRewardedAvailable());
            ShowNoThanksLater(Engine::Handle<QuestResultWindow>(this), _fill, Engine::Async::LifetimeToken(*this)).Forget();
        } else {
            // With no ad to offer there is nothing to refuse, and one button takes the reward.
            ShowCloseButtonForm("Claim");
        }
        if (audio) audio->PlayMissionCompleteSound();
    } else {
        ShowCloseButtonForm("Close");
        if (audio) audio->PlayMissionFailSound();
    }
    PlayPopIn(isSuccess);
}

// The layout with one button, used for a failure and for a success without ads. It hides the other
// two, which may still be on from an earlier filling.
void QuestResultWindow::ShowCloseButtonForm(const std::string& text) {
    if (_closeButtonText) _closeButtonText->SetText(text);
    if (_adButton) _adButton->gameObject().SetActive(false);
    if (_noThanksButton) _noThanksButton->gameObject().SetActive(false);
    if (CloseButton()) CloseButton()->gameObject().SetActive(true);
}

Engine::Task<void> QuestResultWindow::ShowNoThanksLater(Engine::Handle<QuestResultWindow> self, int32_t fill,
                                                        Engine::CancellationToken token) {
    co_await Engine::Async::Delay(NoThanksDelay, token);
    // Three things can happen during the wait: the window is destroyed, filled again or closed. If
    // filling 3 is replaced by 4 after one second, the timer of 3 finds a different number and
    // leaves the button of 4 to its own timer.
    if (self && self->_fill == fill && !self->_isWindowClosed && self->_noThanksButton)
        self->_noThanksButton->gameObject().SetActive(true);
}

void QuestResultWindow::PlayPopIn(bool isSuccess) {
    (void)isSuccess;
    if (_popIn) _popIn->Kill();
    auto sequence = Engine::Tween::NewSequence();
    float at = 0.0f;
    for (auto* element : _showElements) {
        if (!element) continue;
        // Shrunk at once, not when its turn comes, so that no element is seen at full size before
        // it pops in.
        element->transform().SetLocalScale(glm::vec3(0.0f));
        sequence->Insert(at, Engine::TweenShortcuts::Scale(element->transform(), 1.0f, 0.2f)->SetEase(Engine::Ease::OutBack));
        // The starts are 0.1 s apart. Six elements begin at 0 to 0.5 s, and with 0.2 s each and
        // the 0.1 s delay the last is done after 0.8 s. Hidden buttons take a place too; null
        // entries do not.
        at += 0.1f;
    }
    sequence->SetDelay(0.1f);
    // Runs on unscaled time, so the window still opens while the game's time is slowed or stopped.
    sequence->SetUnscaled(true);
    sequence->SetLink(*this);
    _popIn = sequence;
}

void QuestResultWindow::SetRewardText(int32_t coins) {
    // The modifier goes into the text alone. The stored reward stays unmodified, so each refresh
    // starts from the base sum and does not multiply twice.
    const int32_t shown = _modifierSystem ? _modifierSystem->GetModifiedAllIncome(coins) : coins;
    if (_rewardText) _rewardText->SetText(Util::Extensions::SumExtensions::GetPriceCoins(shown) + " ");
}

void QuestResultWindow::OnUpdateRewardView() { SetRewardText(_coinsReward); }

void QuestResultWindow::OnChangeAdState(bool available) {
    if (_adButton) _adButton->SetInteractable(available);
    if (_adsLoader) _adsLoader->SetActive(!available);
}

// A missing service counts as ads being off, which leads to the single-button layout.
bool QuestResultWindow::IsAdsActive() const { return _adsService && _features && !_features->NoAds(); }

void QuestResultWindow::OnPressAdButton() {
    // Availability is asked again at the press, as it may have changed since the button was last
    // updated.
    if (!_adsService || !_adsService->IsRewardedAvailable()) return;
    ShowAdAsync(Engine::Handle<QuestResultWindow>(this), _fill).Forget();
}

Engine::Task<void> QuestResultWindow::ShowAdAsync(Engine::Handle<QuestResultWindow> self, int32_t fill) {
    // The window can be gone when the ad ends, so this is a static task with a handle, and the
    // handle is used again only after the check below. An ad not watched to its end closes the
    // window with the plain reward.
    const bool watched = co_await self->_adsService->ShowRewarded(Placement);
    // A window closed or filled anew meanwhile takes no late answer.
    if (!self || self->_fill != fill) co_return;
    if (watched)
        self->CompleteShowAd();
    else
        self->DefaultCollect();
}

void QuestResultWindow::CompleteShowAd() {
    if (_isWindowClosed) return;
    // Set before Close, because closing wakes WaitCloseAsync, which returns this value.
    _rewardMultiplier = 2;
    Close(true);
}

void QuestResultWindow::DefaultCollect() {
    // Keeps a press on a window already closing from closing it again. The multiplier remains 1
    // from PostInit.
    if (_isWindowClosed) return;
    Close(true);
}

void QuestResultWindow::OnClose() {
    _filled.Clear();
    // Reached through the close event, so it also covers a close by the single button.
    // WaitCloseAsync polls this flag.
    _isWindowClosed = true;
}

Engine::Task<int32_t> QuestResultWindow::WaitCloseAsync(Engine::CancellationToken token) {
    Engine::Handle<QuestResultWindow> self(this);
    // A named predicate: g++ 12 destroys a capturing lambda temporary of a co_await expression a
    // second time, and the handle it holds would release the window's life token twice.
    std::function<bool()> closed = [self] { return !self || self->_isWindowClosed; };
    co_await Engine::Async::WaitUntil(closed, token);
    co_await Engine::Async::Delay(CloseDuration, token);
    // A window destroyed while this waited gives 1, the plain reward.
    if (!self) co_return 1;
    // Cleared here and not in PostInit, so a window that is to be filled again needs this wait to
    // have run to its end.
    self->_isWindowClosed = false;
    co_return self->_rewardMultiplier;
}

}  // namespace Game::Runtime::UI
